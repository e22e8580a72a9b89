#pragma once

#include <map>

#include "engine/motion/clip_player.h"
#include "engine/motion/paced.h"

namespace talvoro {

// A state machine of clips, steered by named parameters. Any name can be set and read back; a
// trigger stays set until a transition uses it. Deactivating its object starts it afresh.
class Animator : public Component, public Paced {
public:
    static constexpr int kOrder = kEngineOrder;

    // What a looping state does while no camera sees it.
    enum class Unseen { Coarse, Animate, Freeze };
    friend constexpr std::string_view EnumNames(Unseen) { return "Coarse, Animate, Freeze"; }

    Asset<Animation> graph;
    std::string start;                    // in place of the graph's first state
    std::map<std::string, float> values;  // in place of the parameters' starting values
    float speed = 1;
    Unseen unseen = Unseen::Coarse;

    static void Describe(Schema<Animator>& schema);

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void Set(const std::string& nameAndValue);  // for events: "pace 0.5"
    void SetTrigger(const std::string& name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    // From the state's start. An unknown state is logged and changes nothing.
    void Play(const std::string& state) { CrossFade(state, 0); }
    // Blends over that share of the new state's length.
    void CrossFade(const std::string& state, float share);

    bool HasState(std::string_view state) const;
    float Length(std::string_view state) const;  // seconds; 0 for an unknown one
    std::string_view State() const;
    float StateShare() const;  // how much of it has played; above 1 in later laps

    void OnCreate() override { Prepare(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        std::string name;
        float value = 0;
        bool trigger = false;
    };

    Pace Advance(float seconds) override;
    bool Prepare();
    void Reset();
    Parameter& Find(std::string_view name);
    bool TakeTransition();

    ClipPlayer player_;
    Sighting sighting_;
    std::vector<Parameter> parameters_;  // the graph's, in its order, then any others
    bool justPlayed_ = false;
};

}  // namespace talvoro
