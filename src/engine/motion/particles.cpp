/*
 * Emits, moves and draws particles. Begin only sets flags and wakes the component; Advance then
 * spawns the burst, runs any prewarming and calls Send for the frame. Send flies the live
 * particles, spawns those that have fallen due and removes those past their life, and Draw reads
 * the list that this leaves. Particles are kept in world space, or in the object's own space if
 * `local` is set.
 */
#include "engine/motion/particles.h"

#include <utility>

#include "engine/render/codecs.h"

namespace talvoro {
namespace {

constexpr float kPrewarmStep = 0.25f;

template <class T>
T OverLife(const std::vector<T>& values, float share, T otherwise) {
    if (values.empty()) return otherwise;
    // With the values 0, 1 and 0.5, a share of 0.75 falls at place 1.5 and gives 0.75. At share 1
    // the index is already the last, so the next one is held to it.
    const float place = Clamp01(share) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)],
                place - static_cast<float>(index));
}

// A slow swell from -1 to 1 that no two particles share.
float Swell(const Particle& particle, float rate) {
    return std::sin(particle.age * rate * (0.7f + particle.seed * 0.6f) +
                    particle.seed * rate * 40);
}

}  // namespace

void Particles::Describe(Schema<Particles>& schema) {
    schema.Extends<Renderer>();
    schema.Field("picture", &Particles::picture);
    schema.Field("autoPlay", &Particles::autoPlay);
    schema.Field("burst", &Particles::burst);
    schema.Field("rate", &Particles::rate);
    schema.Field("duration", &Particles::duration);
    schema.Field("prewarm", &Particles::prewarm);
    schema.Field("emitting", &Particles::emitting);
    schema.Field("limit", &Particles::limit);
    schema.Field("area", &Particles::area);
    schema.Field("radius", &Particles::radius);
    schema.Field("direction", &Particles::direction);
    schema.Field("spread", &Particles::spread);
    schema.Field("speed", &Particles::speed);
    schema.Field("life", &Particles::life);
    schema.Field("size", &Particles::size);
    schema.Field("angle", &Particles::angle);
    schema.Field("spin", &Particles::spin);
    schema.Field("aligned", &Particles::aligned);
    schema.Field("local", &Particles::local);
    schema.Field("gravity", &Particles::gravity);
    schema.Field("drag", &Particles::drag);
    schema.Field("wander", &Particles::wander);
    schema.Field("sizes", &Particles::sizes);
    schema.Field("alphas", &Particles::alphas);
    schema.Field("colors", &Particles::colors);
    schema.Field("twinkle", &Particles::twinkle);
    schema.Field("realTime", &Particles::realTime);
    schema.Action("Play", &Particles::Play);
    schema.Action("Stop", &Particles::Stop);
    schema.Action("Emit", &Particles::Emit);
}

void Particles::Play() {
    for (const Ref<Particles>& emitter : Owner().GetAllInChildren<Particles>()) emitter->Begin();
}

void Particles::Stop() {
    for (const Ref<Particles>& emitter : Owner().GetAllInChildren<Particles>()) {
        // Only the sending ends; particles in the air live out their time. Clear is what removes
        // them.
        emitter->sending_ = emitter->fresh_ = false;
    }
}

void Particles::Clear() {
    for (const Ref<Particles>& emitter : Owner().GetAllInChildren<Particles>()) {
        emitter->live_.clear();
    }
}

void Particles::Emit(int count) {
    // Spawns at once, whether or not the emitter is sending; only `limit` can hold particles back.
    for (int i = 0; i < count; ++i) Spawn(Position(), 0);
    Wake(*this);
}

void Particles::OnEnable() {
    Renderer::OnEnable();
    // After a suspension the emitter goes on with the particles and flags it had, instead of
    // beginning anew.
    if (!std::exchange(suspended_, false) && autoPlay) Begin();
    Wake(*this);
}

void Particles::OnDisable() {
    Renderer::OnDisable();
    suspended_ = Owner().IsSuspended();
    if (suspended_) return;
    live_.clear();
    sending_ = fresh_ = false;
}

// The burst waits for the animation phase: whoever plays an effect often places it afterwards.
void Particles::Begin() {
    // Playing an emitter that is still sending changes nothing, so its burst and duration don't
    // start over.
    if (sending_) return;
    sending_ = fresh_ = true;
    sentFor_ = 0;
    Wake(*this);
}

void Particles::Spawn(Vec3 origin, float age) {
    if (std::ssize(live_) >= limit) return;
    // Golden steps fill the fan evenly, where chance would leave a burst lopsided.
    fan_ = std::fmod(fan_ + std::numbers::phi_v<float> + random_.Range(-0.02f, 0.02f), 1.0f);
    // `fan_` stays from 0 up to 1, so a direction of 90 with a spread of 60 gives angles from 60
    // to 120.
    const Vec2 way = Rotated({1, 0}, direction + spread * (fan_ - 0.5f));
    const Vec2 scatter{random_.Value() - 0.5f, random_.Value() - 0.5f};
    Particle particle{Vec3(area * scatter + way * radius, 0),
                      way * Pick(speed),
                      0,
                      Pick(life),
                      Pick(size),
                      Pick(angle),
                      Pick(spin),
                      random_.Value()};
    if (!local) {
        const Mat4& pose = Owner().Matrix();
        // The 0 as fourth component leaves out the matrix's translation; `origin` stands in for
        // it, and may be a point that the emitter passed earlier in the frame.
        particle.position = origin + Vec3(pose * Vec4(particle.position, 0));
        particle.velocity = pose * Vec4(particle.velocity, 0, 0);
        particle.size *= glm::length(Vec3(pose[1]));
    }
    Fly(particle, age);
    live_.push_back(particle);
}

void Particles::Fly(Particle& particle, float seconds) const {
    // Half the gravity gives the mean velocity of the step: from standstill, a gravity of -10 over
    // one second moves by -5 and leaves a velocity of -10.
    Vec2 step = (particle.velocity + gravity * (seconds / 2)) * seconds;
    if (wander != 0)
        step += Vec2(Swell(particle, 1.3f), Swell(particle, 1.9f)) * (wander * seconds);
    particle.position += Vec3(step, 0);
    // Dividing keeps strong drag from turning the velocity round: a drag of 2 over one second
    // leaves a third of it.
    particle.velocity = (particle.velocity + gravity * seconds) / (1 + drag * seconds);
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

// Moves what is in the air, and spreads the new ones over the time and the way that have passed.
void Particles::Send(float seconds) {
    // Done before spawning, as Spawn flies each new particle by its own age and it would otherwise
    // move twice.
    for (Particle& particle : live_) Fly(particle, seconds);
    if (sending_) {
        // The last step counts only the time up to the end of the duration, so a long frame
        // doesn't send too many.
        const float span = duration > 0 ? std::min(seconds, duration - sentFor_) : seconds;
        if (emitting) owed_ += rate * span;
        const int count = static_cast<int>(owed_);
        // The fraction is carried over: at a rate of 30 and steps of 0.05 seconds, 1.5 are owed,
        // one is sent, and the next step owes 2.
        owed_ -= static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            // With four to send, `back` is 0, 0.25, 0.5 and 0.75. The third starts halfway back to
            // the last origin and is already half a step old.
            const float back = static_cast<float>(i) / static_cast<float>(count);
            Spawn(Lerp(Position(), lastOrigin_, back), seconds * back);
        }
        sentFor_ += seconds;
        // Without a duration, an emitter with a burst and no rate is done after one step; others
        // send until they are stopped.
        if (duration > 0 ? sentFor_ >= duration : burst > 0 && rate == 0) sending_ = false;
    }
    lastOrigin_ = Position();
    std::erase_if(live_, [](const Particle& particle) { return particle.age >= particle.life; });
}

Pace Particles::Advance(float seconds) {
    if (!IsPlaying()) return Pace::Idle;
    const bool fresh = std::exchange(fresh_, false);
    if (fresh) {
        // Without this, the first particles would be spread along the way from wherever the
        // emitter was last advanced.
        lastOrigin_ = Position();
        for (int i = 0; emitting && i < burst; ++i) Spawn(lastOrigin_, 0);
        // Runs through the life range's second value in advance: with 1 there, four steps of 0.25.
        for (float t = 0; prewarm && t < life.y; t += kPrewarmStep) Send(kPrewarmStep);
    }
    Send(seconds);
    Reshaped();
    // An effect that will end keeps its full pace even out of view, so that it runs out on time.
    // Only an endless emitter slows down, and a prewarmed one stops until it is woken.
    if (fresh || IsVisible() || !sending_ || duration > 0) return Pace::Busy;
    return prewarm ? Pace::Idle : Pace::Unseen;
}

Bounds Particles::LocalBounds() const {
    const auto place = [this](Vec2 point) {
        return local ? Vec3(point, 0) : Owner().ToWorld(Vec3(point, 0));
    };
    // The emitting area is the starting point, so there are bounds even with no particle alive.
    const Vec3 a = place(-area / 2.0f);
    const Vec3 b = place(area / 2.0f);
    Bounds bounds{glm::min(a, b), glm::max(a, b)};
    // The largest factor over life stands for every age, so the bounds cover a particle at its
    // widest.
    const float growth = sizes.empty() ? 1 : std::ranges::max(sizes);
    for (const Particle& particle : live_) {
        const Vec3 reach(Vec2(particle.size * growth), 0);
        bounds = {glm::min(bounds.min, particle.position - reach),
                  glm::max(bounds.max, particle.position + reach)};
    }
    return bounds;
}

Color Particles::ColorOf(const Particle& particle) const {
    const float share = particle.age / particle.life;
    Color shade = color * OverLife(colors, share, Color{});
    shade.a *= OverLife(alphas, share, 1.0f);
    // The swell is mapped to 0 to 1 first: a twinkle of 0.5 moves the alpha between its full value
    // and half.
    if (twinkle != 0) shade.a *= 1 - twinkle * (1 + Swell(particle, 5)) / 2;
    return shade;
}

void Particles::Prepare() const {
    if (picture) picture->Expect(Picture::Drawn::Whole);
}

void Particles::Draw(Painter& painter) {
    if (live_.empty()) return;
    static constexpr Index kQuad[]{0, 1, 2, 0, 2, 3};
    static constexpr Vec2 kCorners[]{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Rect shape = picture ? picture->area : Rect{{-1, -1}, {1, 1}};
    const TextureRef texture = picture ? picture->GetTexture() : nullptr;
    const Paint paint{texture.get(), material.get(), GetBlend()};

    for (const Particle& particle : live_) {
        const float width = particle.size * OverLife(sizes, particle.age / particle.life, 1.0f);
        const Vec2 way = aligned ? Normalized(particle.velocity) : Vec2(1, 0);
        // Dividing by the shape's width makes the quad `width` across whatever the picture's area;
        // with the default shape, 2 across, a width of 1 puts the corners at 0.5 either side.
        const Vec2 right = Rotated(way, particle.angle) * (width / shape.Size().x);
        // A quarter turn of `right` at the same length, which keeps the picture's proportions.
        const Vec2 up{-right.y, right.x};
        const Color shade = ColorOf(particle);
        Vertex quad[4];
        for (int i = 0; i < 4; ++i) {
            const Vec2 corner = shape.min + shape.Size() * kCorners[i];
            quad[i] = {particle.position + Vec3(right * corner.x + up * corner.y, 0), kCorners[i],
                       shade};
        }
        painter.Draw(quad, kQuad, paint);
    }
}

}  // namespace talvoro
