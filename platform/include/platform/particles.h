// Particle system: named emitters and particle types. Particles draw above every group.
#pragma once

#include <string>
#include <vector>

namespace plat::particles {

struct TypeProps {
    std::vector<std::string> pictures;  // one drawn at random per particle
    double imageW = 0, imageH = 0;
    double velocityStart = 0;           // units per second
    double velocityChange = 0;          // proportional change per second
    bool killOutsideScreen = false;
    double lifeTime = 1000;             // ms
    double alphaStart = 1;
    double fadeInSpeed = 0;             // alpha per second until fadeOutDelay
    double fadeOutDelay = 0;            // ms
    double fadeOutSpeed = 0;            // alpha per second after fadeOutDelay
    double scaleStart = 1;
    double scaleOutDelay = 0;           // ms
    double scaleOutSpeed = 0;           // scale per second after scaleOutDelay
    int emissionShape = 0;              // 0 point, 3 random point inside a circle
    double emissionRadius = 0;
    bool faceEmitter = false;           // turned away from the emitter, flying outward
};

// Names are unique: creating under a name in use creates nothing and returns false.
bool createEmitter(const std::string& name, double x, double y, double rotation, bool visible,
                   bool loop, bool autoDestroy);
bool createParticleType(const std::string& name, const TypeProps& props);  // copies props
// Attaching a type that is already attached to the emitter does nothing.
void attachParticleType(const std::string& emitter, const std::string& type, double ratePerSecond,
                        double durationMs, double delayMs);
// Starting a running emitter starts its emission again where it stands.
void startEmitter(const std::string& emitter);
void update(double elapsedMs);
void cleanUp();  // removes every emitter, type and particle
void setConsoleDiagnostics(bool on);

bool emitterExists(const std::string& name);
bool typeExists(const std::string& name);
size_t liveParticleCount();
struct ParticleView {
    std::string picture;
    double x, y, w, h, rotation, alpha, scale;
};
std::vector<ParticleView> liveParticles();

}  // namespace plat::particles
