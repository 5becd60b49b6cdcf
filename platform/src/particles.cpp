// Particle system: named emitters send out particles of named types; particles draw above
// every display group.
#include "platform/particles.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "internal.h"
#include "platform/app.h"
#include "platform/display.h"
#include "render.h"

namespace plat::particles {
namespace {

// Slack for rounding in the emission sums, and the bound below which a rate or distance counts as
// zero.
constexpr double kEpsilon = 1e-9;

struct Attachment {
    std::string type;
    double ratePerSecond = 0;
    double durationMs = 0;  // below 0: without end
    double delayMs = 0;
    // Counted since the emission began and compared with the total due, so fractions of a particle
    // are not lost between frames.
    long long emitted = 0;
};

struct Emitter {
    double x = 0, y = 0, rotation = 0;
    bool visible = true, loop = false, autoDestroy = false;
    bool running = false;
    double elapsedMs = 0;
    std::vector<Attachment> attachments;
};

struct Particle {
    std::string picture;
    double x = 0, y = 0;
    double dirX = 0, dirY = 0;  // unit direction of flight
    double speed = 0;
    double rotation = 0;
    double alpha = 1, scale = 1;
    double ageMs = 0;
    // Shared with the type table and constant, so particles of one type need no copies. It is read
    // without a check and must not be null.
    std::shared_ptr<const TypeProps> props;
};

struct System {
    std::map<std::string, Emitter> emitters;
    std::map<std::string, std::shared_ptr<const TypeProps>> types;
    std::vector<Particle> particles;
    bool diagnostics = true;
};
// Declared ahead because say() and the functions below need it, while its body needs draw().
System& sys();

void say(const std::string& line) {
    if (sys().diagnostics) print("particles: " + line);
}

double randomUnit() { return randomInt(0, 1'000'000) / 1'000'000.0; }

void emitOne(const Emitter& e, const std::shared_ptr<const TypeProps>& props) {
    Particle p;
    p.props = props;
    if (!props->pictures.empty())
        p.picture = props->pictures[size_t(randomInt(0, int(props->pictures.size()) - 1))];
    double angle = randomUnit() * 2 * std::numbers::pi;
    // The square root spreads the starts evenly over the disc: with radius 100, a draw of 0.25
    // gives 50, and the inner half of the radius holds a quarter of the area. Shapes other than 3
    // start at the centre.
    double dist = props->emissionShape == 3 ? props->emissionRadius * std::sqrt(randomUnit()) : 0;
    double offX = std::cos(angle) * dist, offY = std::sin(angle) * dist;
    p.x = e.x + offX;
    p.y = e.y + offY;
    // With faceEmitter the particle flies outward, from the emitter's centre through its own
    // start, and is turned the same way. At the centre itself the random angle serves as the
    // direction.
    double heading = props->faceEmitter ? angle : e.rotation * std::numbers::pi / 180;
    if (props->faceEmitter && dist > kEpsilon) heading = std::atan2(offY, offX);
    p.dirX = std::cos(heading);
    p.dirY = std::sin(heading);
    p.rotation = props->faceEmitter ? heading * 180 / std::numbers::pi : e.rotation;
    p.speed = props->velocityStart;
    p.alpha = std::clamp(props->alphaStart, 0.0, 1.0);
    p.scale = props->scaleStart;
    sys().particles.push_back(std::move(p));
}

bool outsideScreen(const Particle& p) {
    // The margin is half the scaled picture, so a particle counts as outside only once its
    // unturned picture has left the layout.
    double mx = p.props->imageW * p.scale / 2, my = p.props->imageH * p.scale / 2;
    return p.x < -mx || p.y < -my || p.x > layoutWidth() + mx || p.y > layoutHeight() + my;
}

void moveParticles(double elapsedMs) {
    double dt = elapsedMs / 1000;
    auto& ps = sys().particles;
    for (auto& p : ps) {
        const TypeProps& t = *p.props;
        // Speed changes in proportion to itself: the same path whatever the frame rate.
        double before = p.speed;
        p.speed *= std::exp(t.velocityChange * dt);
        // The exact distance under exponential change: from speed 100 with velocityChange -1, one
        // second ends at about 36.8 and covers about 63.2. Near zero the division breaks down, so
        // plain speed times time is used.
        double travelled = std::abs(t.velocityChange) > kEpsilon
                               ? (p.speed - before) / t.velocityChange
                               : before * dt;
        p.x += p.dirX * travelled;
        p.y += p.dirY * travelled;
        // A step that crosses a delay is split there, so the result does not hang on frame times.
        double age = p.ageMs;
        // The part of this step before the delay. With fadeOutDelay 500, age 490 and a step of 20
        // ms, 10 ms fade in and 10 ms fade out. Past the delay it is 0.
        double fadeInMs = std::clamp(t.fadeOutDelay - age, 0.0, elapsedMs);
        p.alpha += (t.fadeInSpeed * fadeInMs + t.fadeOutSpeed * (elapsedMs - fadeInMs)) / 1000;
        p.alpha = std::clamp(p.alpha, 0.0, 1.0);
        // The scale stands still during its delay, so only the time after it counts.
        double shrinkMs = elapsedMs - std::clamp(t.scaleOutDelay - age, 0.0, elapsedMs);
        p.scale = std::max(0.0, p.scale + t.scaleOutSpeed * shrinkMs / 1000);
        p.ageMs += elapsedMs;
    }
    // Tested after the whole step, with the new age, place and scale. A type with lifeTime 0 loses
    // its particles at the first update after they are sent.
    std::erase_if(ps, [](const Particle& p) {
        return p.ageMs >= p.props->lifeTime || (p.props->killOutsideScreen && outsideScreen(p));
    });
}

double emissionEnd(const Emitter& e) {
    double end = 0;
    for (const auto& a : e.attachments) {
        // One endless attachment makes the whole emission endless, so the emitter neither loops
        // nor deletes itself.
        if (a.durationMs < 0) return INFINITY;
        // The latest end decides: a delay of 200 and a duration of 1000 end at 1200. Without
        // attachments the end is 0.
        end = std::max(end, a.delayMs + a.durationMs);
    }
    return end;
}

// Returns false when the emitter's emission ended and it deletes itself.
bool runEmitter(const std::string& name, Emitter& e, double elapsedMs) {
    if (!e.running) return true;
    e.elapsedMs += elapsedMs;
    for (auto& a : e.attachments) {
        auto type = sys().types.find(a.type);
        if (type == sys().types.end()) continue;
        double active = e.elapsedMs - a.delayMs;
        // Time past the duration is cut off, so a long last frame sends no more than the
        // attachment's full number.
        if (a.durationMs >= 0) active = std::min(active, a.durationMs);
        if (active < 0) continue;
        // At 10 per second with a delay of 200, an elapsed time of 550 leaves 350 active and 3
        // due. The epsilon keeps a product that rounding left just below a whole number from
        // losing its particle.
        auto due = (long long)std::floor(a.ratePerSecond * active / 1000 + kEpsilon);
        // Makes up for a long frame by sending several at once, all from where the emitter stands
        // now.
        while (a.emitted < due) {
            emitOne(e, type->second);
            ++a.emitted;
        }
    }
    if (e.elapsedMs + kEpsilon < emissionEnd(e)) return true;
    if (e.loop) {
        // The counters must go back with the time; otherwise the next round would send nothing
        // until it passed the old totals. Time beyond the end is not carried over.
        e.elapsedMs = 0;
        for (auto& a : e.attachments) a.emitted = 0;
        return true;
    }
    // Particles already sent fly on; only the sending stops.
    e.running = false;
    if (e.autoDestroy) {
        say("emitter " + name + " ended and deleted itself");
        // The erasing is left to the caller, which holds the iterator; e and name refer into the
        // map or to the caller's string.
        return false;
    }
    return true;
}

void draw(internal::Renderer& r) {
    using internal::Affine;
    for (const auto& p : sys().particles) {
        double w = p.props->imageW, h = p.props->imageH;
        // Read from right to left: the picture is centred on the origin, scaled, turned and then
        // moved, so x and y are its centre.
        Affine m = Affine::translate(p.x, p.y) * Affine::rotateDegrees(p.rotation) *
                   Affine::scale(p.scale, p.scale) * Affine::translate(-w / 2, -h / 2);
        r.drawNamed(p.picture, w, h, m, p.alpha);
    }
}

System& sys() {
    static System s;
    static bool hooked = false;
    // Registered once, on first use; a second drawer would draw the particles twice.
    if (!hooked) {
        hooked = true;
        internal::addOverlayDrawer(draw);
        internal::addResetHook([] {
            s.emitters.clear();
            s.types.clear();
            s.particles.clear();
            s.diagnostics = true;
        });
    }
    return s;
}

}  // namespace

bool createEmitter(const std::string& name, double x, double y, double rotation, bool visible,
                   bool loop, bool autoDestroy) {
    auto& s = sys();
    if (s.emitters.count(name)) {
        say("emitter " + name + " exists already; nothing created");
        return false;
    }
    Emitter e;
    e.x = x;
    e.y = y;
    e.rotation = rotation;
    e.visible = visible;
    e.loop = loop;
    e.autoDestroy = autoDestroy;
    // The new emitter does not run yet: startEmitter sets it going.
    s.emitters.emplace(name, std::move(e));
    say("emitter " + name + " created");
    return true;
}

bool createParticleType(const std::string& name, const TypeProps& props) {
    auto& s = sys();
    if (s.types.count(name)) {
        say("particle type " + name + " exists already; nothing created");
        return false;
    }
    // A copy is stored, so later changes to the caller's props do not reach the type.
    s.types.emplace(name, std::make_shared<const TypeProps>(props));
    say("particle type " + name + " created");
    return true;
}

void attachParticleType(const std::string& emitter, const std::string& type, double ratePerSecond,
                        double durationMs, double delayMs) {
    auto& s = sys();
    auto e = s.emitters.find(emitter);
    if (e == s.emitters.end() || !s.types.count(type)) {
        say("cannot attach " + type + " to " + emitter + ": no such emitter or type");
        return;
    }
    auto& list = e->second.attachments;
    // A type can be attached only once to each emitter; a second call leaves the first rate,
    // duration and delay in force.
    if (std::any_of(list.begin(), list.end(), [&](const Attachment& a) { return a.type == type; })) {
        say(type + " is attached to " + emitter + " already");
        return;
    }
    // Time counts from the emitter's start, not from here. An endless attachment of 10 per second
    // without delay, added 2000 ms into the run, sends 20 particles at the next update.
    list.push_back({type, ratePerSecond, durationMs, delayMs, 0});
}

void startEmitter(const std::string& emitter) {
    auto& s = sys();
    auto e = s.emitters.find(emitter);
    if (e == s.emitters.end()) {
        say("cannot start " + emitter + ": no such emitter");
        return;
    }
    // Running or not, the emission starts again from where the emitter stands.
    e->second.running = true;
    e->second.elapsedMs = 0;
    for (auto& a : e->second.attachments) a.emitted = 0;
    // With no time elapsed this run sends nothing, but an emission of length 0 ends here, and with
    // autoDestroy the emitter is gone when the call returns.
    if (!runEmitter(emitter, e->second, 0)) s.emitters.erase(e);
}

void update(double elapsedMs) {
    auto& s = sys();
    // Negative time would make particles younger and move them back.
    if (elapsedMs < 0) elapsedMs = 0;
    // Runs before the emitters, so particles sent in this update keep their starting place and
    // values until the next one.
    moveParticles(elapsedMs);
    for (auto it = s.emitters.begin(); it != s.emitters.end();) {
        if (runEmitter(it->first, it->second, elapsedMs))
            ++it;
        else
            it = s.emitters.erase(it);
    }
}

// Unlike an engine reset, this leaves the diagnostics setting as it is.
void cleanUp() {
    auto& s = sys();
    s.emitters.clear();
    s.types.clear();
    s.particles.clear();
}

void setConsoleDiagnostics(bool on) { sys().diagnostics = on; }

bool emitterExists(const std::string& name) { return sys().emitters.count(name) > 0; }
bool typeExists(const std::string& name) { return sys().types.count(name) > 0; }
size_t liveParticleCount() { return sys().particles.size(); }

// A snapshot in order of emission, oldest first: new particles go to the end, and removal keeps
// the order.
std::vector<ParticleView> liveParticles() {
    std::vector<ParticleView> out;
    for (const auto& p : sys().particles)
        out.push_back({p.picture, p.x, p.y, p.props->imageW, p.props->imageH, p.rotation, p.alpha, p.scale});
    return out;
}

}  // namespace plat::particles
