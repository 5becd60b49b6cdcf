/*
 * Runs the particle service through its free functions: a test registers a particle type by name,
 * creates a named emitter, attaches the type to it, starts it and then steps time by hand. What
 * came of it is read from the list and count of live particles, which the stars share across
 * emitters. Types, emitters and stars live in the service itself, not in the fixture, so the setup
 * empties it before a test. The last test goes further, drawing the stage and reading pixels back
 * to see where stars lie among the groups.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/particles.h"
#include "platform/src/core.h"
#include "services_support.h"

namespace {

namespace pt = plat::particles;

// One star's course by these numbers: alpha climbs from 0.5 to 0.6 in the first 100 ms, then falls
// by 0.75 a second to 0.3 at 500 ms. Scale falls by 1 a second from 1 ms on, to about 0.5. So a
// star reaches its lifetime while still visible, and it is the lifetime that removes it.
pt::TypeProps starTable() {
    pt::TypeProps p;
    p.pictures = {"hvezda1.png", "hvezda2.png", "hvezda3.png", "hvezda4.png", "hvezda5.png", "hvezda6.png"};
    p.imageW = p.imageH = 70;
    p.velocityStart = 300;
    p.velocityChange = -0.5;
    p.killOutsideScreen = false;
    p.lifeTime = 500;
    p.alphaStart = 0.5;
    p.fadeInSpeed = 1;
    p.fadeOutDelay = 100;
    p.fadeOutSpeed = -0.75;
    p.scaleStart = 1;
    p.scaleOutDelay = 1;
    p.scaleOutSpeed = -1;
    p.emissionShape = 3;
    p.emissionRadius = 5;
    p.faceEmitter = true;
    return p;
}

// Long-lived particles, so every one ever emitted is still counted.
pt::TypeProps longLived() {
    pt::TypeProps p = starTable();
    p.lifeTime = 100000;
    return p;
}

// Steps at 60 frames a second and shortens the last step to land on ms: 510 ms is 30 full steps
// and one of 10 ms. The 1e-9 keeps rounding in the summed t from adding a further, almost empty
// step.
void advance(double ms) {
    for (double t = 0; t + 1e-9 < ms; t += 1000.0 / 60) pt::update(std::min(1000.0 / 60, ms - t));
}

// The fixed seed makes the random draws repeat from run to run. The clean-up frees names such as
// "E" and "T", which several tests use and which would otherwise be refused as duplicates.
class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::randomSeed(7);
        pt::cleanUp();
    }
    plat::Harness harness;
};

TEST_F(ParticlesTest, BurstEmitsAtItsRateAndTheEmitterDeletesItselfWhileStarsLiveOn) {
    ASSERT_TRUE(pt::createEmitter("E0", 300, 200, 0, false, false, true));
    ASSERT_TRUE(pt::createParticleType("Test1", starTable()));
    pt::attachParticleType("E0", "Test1", 20, 1500, 0);
    // Were it counted twice, 1000 ms would leave about 20 stars where the check below wants 10.
    pt::attachParticleType("E0", "Test1", 20, 1500, 0);  // already attached: nothing more
    pt::startEmitter("E0");
    advance(1000);
    EXPECT_TRUE(pt::emitterExists("E0"));
    // Stars live 500 ms: those of the last half second, at 20 a second.
    EXPECT_NEAR(10, double(pt::liveParticleCount()), 1);
    // 1510 ms in, the 1500 ms emission is over and the emitter, created with its last flag true,
    // is gone. Its latest stars are not yet 500 ms old.
    advance(510);
    EXPECT_FALSE(pt::emitterExists("E0"));
    EXPECT_GT(pt::liveParticleCount(), 5u);
    // 2020 ms in, even a star born at 1500 ms has outlived its 500 ms.
    advance(510);
    EXPECT_EQ(0u, pt::liveParticleCount());
    EXPECT_TRUE(pt::typeExists("Test1"));
}

TEST_F(ParticlesTest, NamesAreUniqueAndTypesKeepTheirOwnCopy) {
    pt::TypeProps props = longLived();
    ASSERT_TRUE(pt::createParticleType("T", props));
    props.imageW = 5;  // the type took a copy
    pt::TypeProps other = longLived();
    other.imageW = 999;
    EXPECT_FALSE(pt::createParticleType("T", other));
    ASSERT_TRUE(pt::createEmitter("E", 100, 100, 0, false, false, false));
    EXPECT_FALSE(pt::createEmitter("E", 900, 500, 0, false, false, false));
    pt::attachParticleType("E", "T", 20, 1500, 0);
    pt::startEmitter("E");
    // 20 a second for 1500 ms gives 30; the extra 100 ms shows that emission stops there.
    advance(1600);
    ASSERT_EQ(30u, pt::liveParticleCount());
    // A star covers at most 600 * (1 - e^(-0.8)), about 330, in 1.6 s, plus the radius of 5, so
    // 400 is a roomy bound. The refused emitter's place is about 894 away, too far for its stars
    // to pass.
    for (const auto& p : pt::liveParticles()) {
        EXPECT_EQ(70, p.w);
        // Emitted at the first emitter's place, not the refused one's.
        EXPECT_LT(std::hypot(p.x - 100, p.y - 100), 400);
    }
}

// The restart drops the rest of the first run: 20 stars from its first 1000 ms and 30 from a full
// second run make 50. Had both runs gone on side by side there would be 60.
TEST_F(ParticlesTest, StartingARunningEmitterStartsItsEmissionAgainWhereItStands) {
    pt::createParticleType("T", longLived());
    pt::createEmitter("E", 500, 300, 0, false, false, true);
    pt::attachParticleType("E", "T", 20, 1500, 0);
    pt::startEmitter("E");
    advance(1000);
    EXPECT_EQ(20u, pt::liveParticleCount());
    pt::startEmitter("E");
    advance(1400);
    EXPECT_TRUE(pt::emitterExists("E"));  // 2400 ms in: alive only because it started again
    // The second run ends at 1000 + 1500 = 2500 ms; this step goes from 2400 to 2600, across that
    // end.
    advance(200);
    EXPECT_FALSE(pt::emitterExists("E"));
    EXPECT_EQ(50u, pt::liveParticleCount());
}

TEST_F(ParticlesTest, LoopingDelayedAndUnknownAttachments) {
    pt::createParticleType("T", longLived());
    pt::createEmitter("L", 500, 300, 0, false, true, true);
    // A round is 500 ms of waiting and 1000 ms of emission. The wait comes back in the second
    // round: without it a third round would have begun by 3010 ms and the last count would be
    // above 20.
    pt::attachParticleType("L", "T", 10, 1000, 500);
    // Neither an unknown type nor an unknown emitter adds stars; an attachment without delay would
    // show in the count at 490 ms.
    pt::attachParticleType("L", "missing", 10, 1000, 0);
    pt::attachParticleType("nobody", "T", 10, 1000, 0);
    pt::startEmitter("L");
    advance(490);
    EXPECT_EQ(0u, pt::liveParticleCount());
    advance(1020);  // 1510 ms: one round of 10
    EXPECT_EQ(10u, pt::liveParticleCount());
    advance(1500);  // looping: a second round
    EXPECT_EQ(20u, pt::liveParticleCount());
    EXPECT_TRUE(pt::emitterExists("L"));
}

TEST_F(ParticlesTest, StarsFlyOutwardSlowingFadingAndShrinkingByTheTable) {
    pt::createParticleType("Test1", starTable());
    pt::createEmitter("E", 400, 300, 0, false, false, true);
    pt::attachParticleType("E", "Test1", 1000, 1, 0);  // exactly one star
    pt::startEmitter("E");
    // The star is born in this step with its start values untouched, so its age counts from here:
    // 400 ms after the next two updates.
    pt::update(1);
    ASSERT_EQ(1u, pt::liveParticleCount());
    auto born = pt::liveParticles()[0];
    EXPECT_LE(std::hypot(born.x - 400, born.y - 300), 5 + 1e-9);  // inside the emission circle
    EXPECT_DOUBLE_EQ(0.5, born.alpha);
    EXPECT_DOUBLE_EQ(1, born.scale);
    EXPECT_EQ(70, born.w);

    // The two steps meet at 100 ms, where the fade turns from in to out. The shrinking starts
    // inside the first step, at 1 ms, and must still count just the remaining 99 ms of it.
    pt::update(100);
    pt::update(300);
    ASSERT_EQ(1u, pt::liveParticleCount());
    auto p = pt::liveParticles()[0];
    // Proportional slow-down: the distance is 300 * (1 - e^(-0.5 t)) / 0.5.
    double travelled = 300 * (1 - std::exp(-0.5 * 0.4)) / 0.5;
    double startR = std::hypot(born.x - 400, born.y - 300);
    // The star leaves along the line from the emitter through its birthplace, so its starting
    // distance simply adds to the way flown: about 108.8 in 0.4 s, against 120 without slowing.
    EXPECT_NEAR(startR + travelled, std::hypot(p.x - 400, p.y - 300), 1e-6);
    // Facing away from the emitter, along its flight.
    double heading = std::atan2(p.y - 300, p.x - 400) * 180 / M_PI;
    // The remainder folds the difference into -180 to 180, so headings a full turn apart count as
    // equal.
    EXPECT_NEAR(0, std::remainder(heading - p.rotation, 360), 1e-6);
    EXPECT_NEAR(0.5 + 0.1 - 0.75 * 0.3, p.alpha, 1e-9);  // fade in for 100 ms, then out
    EXPECT_NEAR(1 - 0.399, p.scale, 1e-9);                // shrinking from 1 ms on
    pt::update(100);
    EXPECT_EQ(0u, pt::liveParticleCount());  // 501 ms old
}

TEST_F(ParticlesTest, PicturesAreDrawnAtRandomAndOffScreenStarsLiveUnlessKilled) {
    pt::createParticleType("Test1", starTable());
    pt::TypeProps killed = starTable();
    killed.killOutsideScreen = true;
    pt::createParticleType("K", killed);
    pt::createEmitter("off", -1060, 0, 0, false, false, true);
    pt::createEmitter("offKilled", -1060, 0, 0, false, false, true);
    pt::attachParticleType("off", "Test1", 20, 1500, 0);
    pt::attachParticleType("offKilled", "K", 20, 1500, 0);
    pt::startEmitter("off");
    pt::startEmitter("offKilled");
    // Collected over the whole run, since a star is gone after 500 ms and one look at the end
    // would miss the earlier pictures.
    std::set<std::string> seen;
    for (int i = 0; i < 90; ++i) {
        pt::update(1000.0 / 60);
        for (const auto& p : pt::liveParticles()) {
            seen.insert(p.picture);
            EXPECT_LT(p.x, -500);  // only the unkilled type's stars are left
        }
    }
    EXPECT_GT(pt::liveParticleCount(), 0u);
    // About 30 stars draw from six pictures; asking for four leaves room for an uneven draw.
    EXPECT_GE(seen.size(), 4u);
    for (const auto& s : seen) EXPECT_EQ(0u, s.rfind("hvezda", 0)) << s;
}

TEST_F(ParticlesTest, CleanUpRemovesEverythingAndDiagnosticsCanBeSilenced) {
    pt::createParticleType("T", starTable());
    pt::createEmitter("E", 1, 1, 0, false, false, false);
    pt::attachParticleType("E", "T", 20, 1500, 0);
    pt::startEmitter("E");
    advance(200);
    pt::cleanUp();
    EXPECT_FALSE(pt::emitterExists("E"));
    EXPECT_FALSE(pt::typeExists("T"));
    EXPECT_EQ(0u, pt::liveParticleCount());
    EXPECT_TRUE(pt::createEmitter("E", 1, 1, 0, false, false, false));  // the name is free again

    // "E" exists again by now, so both creations below are refused; only the switch decides
    // whether the refusal reaches the console.
    pt::setConsoleDiagnostics(false);
    pt::createEmitter("E", 1, 1, 0, false, false, false);
    EXPECT_FALSE(svc::consoleMentions("exists already"));
    pt::setConsoleDiagnostics(true);
    pt::createEmitter("E", 1, 1, 0, false, false, false);
    EXPECT_TRUE(svc::consoleMentions("exists already"));
}

TEST_F(ParticlesTest, StarsDrawAboveEveryGroup) {
    svc::TempDir assets;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_SaveBMP(s, assets.file("dot.bmp").c_str());
    SDL_FreeSurface(s);
    plat::Harness h(svc::optionsWithAssets(assets.path()));
    auto top = plat::newGroup(plat::stage());
    auto cover = plat::newRect(top, 0, 0, 1024, 600);
    cover->fill = {0, 1, 0, 1};
    // Speed, fading and scaling stay at their defaults. The pixel check needs a star that rests at
    // the emitter and is fully opaque.
    pt::TypeProps still;
    still.pictures = {"dot.bmp"};
    still.imageW = still.imageH = 20;
    still.lifeTime = 5000;
    pt::createParticleType("still", still);
    pt::createEmitter("E", 200, 150, 0, false, false, false);
    // 1000 a second for 1 ms is a single star.
    pt::attachParticleType("E", "still", 1000, 1, 0);
    pt::startEmitter("E");
    pt::update(1);
    auto& r = plat::internal::activeRenderer();
    plat::internal::drawStage(r);
    Uint32 px[2] = {};
    // The second point lies 100 to the right, well outside the 20 wide star, and shows that the
    // green cover really was drawn.
    SDL_Rect at{200, 150, 1, 1}, beside{300, 150, 1, 1};
    SDL_RenderReadPixels(r.sdl, &at, SDL_PIXELFORMAT_RGBA32, &px[0], 4);
    SDL_RenderReadPixels(r.sdl, &beside, SDL_PIXELFORMAT_RGBA32, &px[1], 4);
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on any machine, so they can be
    // read by index.
    auto* a = reinterpret_cast<unsigned char*>(&px[0]);
    auto* b = reinterpret_cast<unsigned char*>(&px[1]);
    EXPECT_EQ(255, a[0]);
    EXPECT_EQ(0, a[1]);
    EXPECT_EQ(255, b[1]);
}

}  // namespace
