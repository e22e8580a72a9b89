#pragma once

#include <deque>
#include <optional>

#include "engine/motion/clip_player.h"
#include "engine/motion/paced.h"

namespace talvoro {

// A jointed figure whose animations are set and queued by name. Its bones are the objects below
// it. While it is disabled it holds its pose.
class Skeleton : public Component, public Paced {
public:
    static constexpr int kOrder = kEngineOrder;

    Asset<Animation> animations;
    std::string start;  // played from the beginning, looping if its clip does; empty for none
    float speed = 1;
    float fade = 0.1f;  // seconds of blending between animations
    Event onComplete;   // gets the animation's name

    static void Describe(Schema<Skeleton>& schema);

    // Drops what was queued. An unknown name is logged and changes nothing.
    void Set(const std::string& name, bool loop);
    void Play(const std::string& name);  // loops if its clip does
    // Plays `delay` seconds after the animation before it reaches its end.
    void Queue(const std::string& name, bool loop, float delay = 0);
    std::string_view Current() const;

    // Hears the name of each animation that reaches its end, for as long as `owner` lives.
    void ListenForComplete(const Entity& owner, std::function<void(const std::string&)> listener);

    Ref<Object> Bone(std::string_view name) const { return Owner().Descendant(name); }
    Vec3 BonePosition(const Object& bone) const { return Owner().ToLocal(bone.Position()); }

    void OnCreate() override { Prepare(); }
    void OnEnable() override { Wake(*this); }

private:
    struct Queued {
        std::size_t state;
        bool loop;
        float delay;
    };

    Pace Advance(float seconds) override;
    void Prepare();
    std::optional<std::size_t> Find(const std::string& name);
    void Begin(std::size_t state, bool loop);

    ClipPlayer player_;
    Sighting sighting_;
    std::deque<Queued> queue_;
    std::string completed_;
    bool begun_ = false;
    bool ended_ = false;  // the present animation has reached its end at least once
};

}  // namespace talvoro
