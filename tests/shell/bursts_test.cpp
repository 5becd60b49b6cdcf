// Star bursts: the star type, emitter names, the counter and the win celebration.
#include <cmath>
#include <set>

#include "shell/bursts.h"
#include "shell/state.h"
#include "shell_support.h"

namespace wordnauts::testing {
namespace {

namespace particles = plat::particles;

class BurstsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startModule();
        plat::addEnterFrame(obnovujParticles);
    }
    // Advances until a star shows and returns where the first one is (a fresh burst's stars
    // start within the emission radius of its point); nullopt when none came within maxMs.
    std::optional<std::pair<double, double>> firstStar(double maxMs) {
        if (!h->advanceUntil([] { return particles::liveParticleCount() > 0; }, maxMs))
            return std::nullopt;
        const auto p = particles::liveParticles().front();
        return std::make_pair(p.x, p.y);
    }
    static bool anyStarNear(double x, double y, double r) {
        for (const auto& p : particles::liveParticles())
            if (std::hypot(p.x - x, p.y - y) < r) return true;
        return false;
    }
};

constexpr double kNear = 12;  // emission radius and one frame of flight

TEST_F(BurstsTest, ABurstNamesItsEmitterAfterTheCounterAndSpraysStars) {
    EXPECT_FALSE(particles::typeExists("Test1"));
    nastavEfekt(300, 200);
    EXPECT_EQ(pocitadlo, 1);
    EXPECT_TRUE(particles::emitterExists("E0"));
    EXPECT_TRUE(particles::typeExists("Test1"));
    nastavEfekt(700, 400);
    EXPECT_EQ(pocitadlo, 2);
    EXPECT_TRUE(particles::emitterExists("E1"));

    const std::set<std::string> pictures{"hvezda1.png", "hvezda2.png", "hvezda3.png",
                                         "hvezda4.png", "hvezda5.png", "hvezda6.png"};
    std::set<std::string> seen;
    size_t most = 0;
    for (int i = 0; i < 90; ++i) {
        h->advance(1000.0 / 60);
        for (const auto& p : particles::liveParticles()) {
            seen.insert(p.picture);
            EXPECT_EQ(p.w, 70);
            EXPECT_EQ(p.h, 70);
            EXPECT_LE(p.alpha, 0.62);
            EXPECT_LE(p.scale, 1.0);
            // Each star flies straight out of its burst's point.
            const double d = std::min(std::hypot(p.x - 300, p.y - 200), std::hypot(p.x - 700, p.y - 400));
            EXPECT_LT(d, 160);
        }
        most = std::max(most, particles::liveParticleCount());
    }
    EXPECT_EQ(seen, pictures);
    EXPECT_GE(most, 10u);  // 20 a second for 1.5 s, each star living 0.5 s
    h->advance(700);
    EXPECT_FALSE(particles::emitterExists("E0"));
    EXPECT_FALSE(particles::emitterExists("E1"));
    EXPECT_EQ(particles::liveParticleCount(), 0u);
    EXPECT_TRUE(particles::typeExists("Test1"));  // one type serves every burst

    const auto& p = efektParametry;
    EXPECT_EQ(p.pictures, std::vector<std::string>(pictures.begin(), pictures.end()));
    EXPECT_EQ(p.velocityStart, 300);
    EXPECT_EQ(p.velocityChange, -0.5);
    EXPECT_FALSE(p.killOutsideScreen);
    EXPECT_EQ(p.lifeTime, 500);
    EXPECT_EQ(p.alphaStart, 0.5);
    EXPECT_EQ(p.fadeInSpeed, 1);
    EXPECT_EQ(p.fadeOutDelay, 100);
    EXPECT_EQ(p.fadeOutSpeed, -0.75);
    EXPECT_EQ(p.scaleStart, 1);
    EXPECT_EQ(p.scaleOutDelay, 1);
    EXPECT_EQ(p.scaleOutSpeed, -1);
    EXPECT_EQ(p.emissionShape, 3);
    EXPECT_EQ(p.emissionRadius, 5);
    EXPECT_TRUE(p.faceEmitter);
}

TEST_F(BurstsTest, AfterACounterResetWithoutCleanUpTheRunningEmitterStartsAgainWhereItStands) {
    nastavEfekt(200, 200);  // E0
    nastavEfekt(600, 150);  // E1
    h->advance(500);
    nulujPocitadlo();
    nastavEfekt(900, 500);  // E0 is still running: no new emitter there
    EXPECT_EQ(pocitadlo, 1);
    for (int i = 0; i < 60; ++i) {
        h->advance(1000.0 / 60);
        EXPECT_FALSE(anyStarNear(900, 500, 200));
    }
    // E0 emits for another 1500 ms from its restart; E1 ends on its first run's time.
    h->advance(200);  // 1700 ms after the first bursts
    EXPECT_TRUE(particles::emitterExists("E0"));
    EXPECT_FALSE(particles::emitterExists("E1"));
    EXPECT_TRUE(anyStarNear(200, 200, 160));
    h->advance(600);
    EXPECT_FALSE(particles::emitterExists("E0"));

    // Once it has ended, the name is free again and the burst lands where it is fired.
    h->advance(600);
    nulujPocitadlo();
    nastavEfekt(900, 500);
    const auto star = firstStar(500);
    ASSERT_TRUE(star);
    EXPECT_LT(std::hypot(star->first - 900, star->second - 500), kNear);
}

TEST_F(BurstsTest, AfterTheParticleCleanUpTheFirstBurstMakesTheTypeAgainAsE0) {
    nastavEfekt(100, 100);
    nastavEfekt(200, 100);
    nastavEfekt(300, 100);
    nulujTimerParticles();
    particles::cleanUp();
    nulujPocitadlo();
    EXPECT_FALSE(particles::typeExists("Test1"));
    nastavEfekt(500, 300);
    EXPECT_TRUE(particles::typeExists("Test1"));
    EXPECT_TRUE(particles::emitterExists("E0"));
    EXPECT_FALSE(particles::emitterExists("E1"));
    const auto star = firstStar(500);
    ASSERT_TRUE(star);
    EXPECT_LT(std::hypot(star->first - 500, star->second - 300), kNear);
}

TEST_F(BurstsTest, ATouchedBackgroundGivesOneBurstWhereTheTouchBegan) {
    int below = 0;
    plat::newRect(g.scena, 0, 0, 1024, 600)->setTouchListener([&below](plat::TouchEvent&) {
        ++below;
        return true;
    });
    plat::newRect(g.avatarTelo, 0, 0, 1024, 600)->setTouchListener(spustParticles);
    h->press(250, 350);
    for (int i = 1; i <= 10; ++i) h->move(250 + i * 40, 350 - i * 10);
    h->release(650, 250);
    EXPECT_EQ(pocitadlo, 1);
    EXPECT_EQ(below, 0);
    h->advance(600);
    EXPECT_TRUE(anyStarNear(250, 350, 160));
    EXPECT_FALSE(anyStarNear(650, 250, 200));
}

TEST_F(BurstsTest, WinCelebrationFiresThirtyBurstsInsideTheScreenMargins) {
    // Each burst is looked at alone: everything before it is cleared, so the first star
    // that shows marks the point of that burst.
    winParticles();
    const double t0 = plat::nowMs();
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE(i);
        particles::cleanUp();
        nulujPocitadlo();
        const auto star = firstStar(600);
        ASSERT_TRUE(star);
        EXPECT_NEAR(plat::nowMs() - t0, 500.0 * i, 60);
        const auto [x, y] = *star;
        EXPECT_GE(x, 100 - kNear);
        EXPECT_LE(x, 924 + kNear);
        EXPECT_GE(y, 100 - kNear);
        EXPECT_LE(y, 500 + kNear);
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // The points spread over the range rather than sitting in one place.
    EXPECT_GT(maxX - minX, 300);
    EXPECT_GT(maxY - minY, 120);
    particles::cleanUp();
    nulujPocitadlo();
    EXPECT_FALSE(firstStar(2000));  // thirty and no more
    EXPECT_FALSE(plat::timerPending(winParticlesTimer));
}

TEST_F(BurstsTest, StoppingTheCelebrationEndsItsBursts) {
    winParticles();
    h->advance(1600);
    EXPECT_EQ(pocitadlo, 3);
    nulujTimerParticles();
    EXPECT_FALSE(winParticlesTimer);
    h->advance(3000);
    EXPECT_EQ(pocitadlo, 3);
    nulujTimerParticles();  // twice is harmless

    winParticles();
    winParticles();  // started again: one celebration, not two
    h->advance(1100);
    EXPECT_EQ(pocitadlo, 5);
}

TEST_F(BurstsTest, BurstPointsFollowTheStagesContentSize) {
    plat::newRect(g.scena, 0, 0, 3000, 600);
    bool beyond = false;
    for (int i = 0; i < 40 && !beyond; ++i) {
        particles::cleanUp();
        nulujPocitadlo();
        winParticlesSpust();
        const auto star = firstStar(200);
        ASSERT_TRUE(star);
        EXPECT_LE(star->first, 2900 + kNear);
        beyond = star->first > 1024;
    }
    EXPECT_TRUE(beyond);
}

}  // namespace
}  // namespace wordnauts::testing
