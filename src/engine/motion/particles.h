#pragma once

#include <span>

#include "engine/core/random.h"
#include "engine/motion/paced.h"
#include "engine/render/renderer.h"

namespace talvoro {

struct Picture;

struct Particle {
    Vec3 position{};  // in the world, or in the emitter's space if it is `local`
    Vec2 velocity{};
    float age = 0;
    float life = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
    float seed = 0;  // 0 to 1; keeps particles out of step with each other

    float RemainingLife() const { return life - age; }
};

// Sends out small pictures. A field written [least, most] is picked anew for each particle.
class Particles : public Renderer, public Paced {
public:
    const Picture* picture = nullptr;

    bool autoPlay = true;  // whenever it is enabled
    int burst = 0;         // sent out at once when it starts
    float rate = 0;        // a second; may be changed while it plays
    float duration = 0;    // of sending at that rate; 0 for ever
    bool prewarm = false;  // ambient: starts as if it had long been playing, and rests off screen
    bool emitting = true;  // off: it plays on but sends nothing out
    int limit = 1000;

    Vec2 area{};           // they start in a box of this size,
    float radius = 0;      // and this far along their way
    float direction = 90;  // degrees, turned with the object
    float spread = 360;
    Vec2 speed{};
    Vec2 life{1, 1};
    Vec2 size{0.3f, 0.3f};  // width in units
    Vec2 angle{};
    Vec2 spin{};           // degrees a second
    bool aligned = false;  // the picture's +x points along the flight
    bool local = false;    // they move with the object

    Vec2 gravity{};
    float drag = 0;    // share of speed lost a second
    float wander = 0;  // speed of an aimless drift

    std::vector<float> sizes;   // factors, evenly spread over a life
    std::vector<float> alphas;  // likewise
    std::vector<Color> colors;  // likewise
    float twinkle = 0;          // share of alpha that comes and goes

    static void Describe(Schema<Particles>& schema);

    // These three also work on the emitters below. Playing while it still sends changes nothing.
    void Play();
    void Stop();  // what is in the air lives on
    void Clear();
    void Emit(int count);

    bool IsPlaying() const { return sending_ || !live_.empty(); }
    bool IsStopped() const { return !IsPlaying(); }
    std::span<Particle> Live() { return live_; }  // may be written to

    Bounds LocalBounds() const override;
    void Draw(Painter& painter) override;
    void Prepare() const override;
    bool InWorldSpace() const override { return !local; }
    void OnEnable() override;
    void OnDisable() override;
    void OnVisible() override { Wake(*this); }

private:
    Pace Advance(float seconds) override;
    void Begin();
    void Send(float seconds);
    void Spawn(Vec3 origin, float age);
    void Fly(Particle& particle, float seconds) const;
    float Pick(Vec2 range) { return random_.Range(range.x, range.y); }
    Color ColorOf(const Particle& particle) const;

    std::vector<Particle> live_;
    Random random_{GetHandle().index};
    float fan_ = random_.Value();  // where in the spread the last one went, from 0 to 1
    Vec3 lastOrigin_{};
    float sentFor_ = 0;
    float owed_ = 0;  // the part of a particle not yet sent
    bool sending_ = false;
    bool suspended_ = false;
    bool fresh_ = false;  // told to play, and not advanced since
};

}  // namespace talvoro
