/*
 * Wakes a floating area when the cat comes and puts it to sleep when it leaves. Raise moves the
 * parts after a delay and Drop puts them back, while StepFade runs the fade each tick and the
 * derived class paints its effects until the goal is reached. The touched side also sets show on
 * its partner, so both fade together, but it moves only its own parts. NoteParts must have run
 * before the first Raise.
 */
#include "cat/controller/fly_control.h"

#include "cat/controller/floating_trigger_show.h"
#include "engine/audio/sound_source.h"
#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/tag_name.h"

namespace talvoro {
namespace {

constexpr auto kAppear = "FloatingAreaAppear";
constexpr float kHearing = 24;

struct Airflow {
    const char* path;
    float rising;  // its full alpha while it fades in,
    float dying;   // and out
};
constexpr Airflow kAirflows[] = {
    {"Effect_Scene_AirflowForChange/airflow01", 0.14f, 0.1f},
    {"Effect_Scene_AirflowForChange/airflow02", 0.236f, 0.196f},
    {"Effect_Scene_AirflowForChange/airflow03", 0.06f, 0.02f},
};

template <class T>
Ref<T> Piece(const Object& effect, const std::string& path) {
    const Ref<Object> child = effect.Child(path);
    const Ref<T> piece = child ? child->Get<T>() : nullptr;
    // A missing child and a missing component are treated alike: the fault is logged and the
    // caller skips that piece, so the rest of the effect still fades.
    if (!piece) LogError(effect.Path() + " lacks its " + path);
    return piece;
}

void Tint(const Object& effect, const std::string& path, float alpha) {
    if (const Ref<Renderer> mesh = Piece<Renderer>(effect, path)) {
        mesh->OwnMaterial()->SetAlpha("_TintColor", alpha);
    }
}

void Blow(const Object& effect, const std::string& path, bool on) {
    if (const Ref<Particles> particles = Piece<Particles>(effect, path)) {
        on ? particles->Play() : particles->Stop();
    }
}

bool IsOccupied(Ref<FlyControl> area) {
    // An area without a partner counts as having an empty one.
    return area && area->_touched;
}

}  // namespace

void AirControl::Describe(Schema<AirControl>& schema) {
    schema.Field("vec", &AirControl::vec);
    schema.Field("length", &AirControl::length);
    schema.Field("duration", &AirControl::duration);
}

void AirControl::NoteParts(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& part : objects) {
        // Skipped in both lists, since parts and beginPos are matched by index.
        if (!part) continue;
        parts.push_back(part);
        beginPos.push_back(part->Position());
    }
}

void AirControl::Raise() {
    // Started under a name so that Drop can stop just this sequence.
    Run(FloatingAreaAppear(), kAppear);
}

Sequence AirControl::FloatingAreaAppear() {
    co_await Seconds(0.5f);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Worked out from the noted position, not the current one, so repeated visits do not add
        // up: a part noted at height 2 with a shift of 3 goes to 5 each time.
        MoveTo(parts[i], beginPos[i] + vec * length, 0);
        if (parts[i]) Raised(*parts[i]);
    }
}

void AirControl::Drop() {
    // Must come first: if the cat leaves within the half second, the waiting raise would otherwise
    // lift the parts after they were put back.
    StopSequence(kAppear);
    for (std::size_t i = 0; i < parts.size(); ++i) MoveTo(parts[i], beginPos[i], 0);
}

bool AirControl::StepFade() {
    const float goal = show ? 1 : 0;
    // The tick that reaches the goal still returns true, so the final value is painted; from the
    // next one on, nothing is done.
    if (fade == goal) return false;
    // The clock runs backwards from where it stands, so a fade can turn midway. With a duration of
    // 2, a cat that leaves after 0.5 s finds the fade at 0.25, and it takes 0.5 s to go out.
    t += show ? Clock::Delta() : -Clock::Delta();
    // A duration of zero jumps straight to the goal and avoids the division.
    fade = duration > 0 ? Clamp01(t / duration) : goal;
    return true;
}

void AirControl::steamFadeIn(const Object& effect, float alpha) const {
    Tint(effect, "steam", alpha * fade);
}

void AirControl::distortFadeIn(const Object& effect) const {
    if (const Ref<Renderer> sprite = Piece<Renderer>(effect, "distortion")) {
        sprite->OwnMaterial()->SetFloat("_BumpWaves", -fade);
    }
}

void AirControl::backlightFadeIn(const Object& effect) const {
    if (const Ref<Renderer> sprite = Piece<Renderer>(effect, "backlight")) {
        sprite->color.a = 0.5f * fade;
    }
}

void FlyControl::Describe(Schema<FlyControl>& schema) {
    schema.Extends<AirControl>();
    schema.Field("_floatingArea", &FlyControl::_floatingArea);
    schema.Field("_floatingEffect", &FlyControl::_floatingEffect);
    schema.Field("runes", &FlyControl::runes);
    schema.Field("_other", &FlyControl::_other);
    schema.Field("canDisappear", &FlyControl::canDisappear);
    schema.Action("ShowFloating", &FlyControl::ShowFloating);
}

void FlyControl::ShowFloating() {
    // This wakes only this side; the partner's fade is started by OnBodyEnter.
    Raise();
    show = true;
}

// The wind never stops, so a part gets one only, and it is heard only from nearby.
void FlyControl::Raised(Object& part) {
    if (part.GetInChildren<SoundSource>()) return;
    if (const Ref<SoundSource> wind = AudioManager::Instance().PlayAirFlowSound(part, 1)) {
        wind->spatial = true;
        wind->range = kHearing;
    }
}

void FlyControl::OnTick() {
    if (!StepFade()) return;
    // Runes are painted only on the way in, so they keep their last alpha when the area goes to
    // sleep.
    if (show) runeFadeIn();
    for (const Ref<Object>& effect : _floatingEffect) {
        if (!effect) continue;
        airFlowFadeIn(*effect);
        steamFadeIn(*effect, 0.15f);
        distortFadeIn(*effect);
    }
}

void FlyControl::runeFadeIn() const {
    for (const Ref<Object>& rune : runes) {
        if (const Ref<Renderer> sprite = rune ? rune->Get<Renderer>() : nullptr) {
            sprite->color.a = fade;
        }
    }
}

void FlyControl::airFlowFadeIn(const Object& effect) const {
    for (const Airflow& flow : kAirflows) {
        // Halfway through, airflow01 has 0.14 * 0.5 = 0.07 on the way in, but 0.1 * 0.5 = 0.05 on
        // the way out.
        Tint(effect, flow.path, (show ? flow.rising : flow.dying) * fade);
    }
    Blow(effect, "Effect_Scene_AirflowForChange/dust", show);
    Blow(effect, "Effect_Scene_AirflowForChange/stone", show);
}

void FlyControl::OnBodyEnter(Collider& body) {
    if (!body.HasTag(TagName::Player)) return;
    // If the cat is already in the partner, the area is awake and is not started again from here.
    if (!_touched && !IsOccupied(_other)) {
        ShowFloating();
        if (_other) _other->show = true;
    }
    // True only if the partner has not been touched yet. Its introduction is then marked as
    // played, so it will not start when the cat gets there; the exchange makes this happen once at
    // most.
    if (_other && std::exchange(_other->firstActive, false)) {
        if (const auto intro = _other->Get<FloatingTriggerShow>()) intro->actived = true;
    }
    _touched = true;
    ++touchNum;
    firstActive = false;
}

void FlyControl::OnBodyLeave(Collider& body) {
    if (!body.HasTag(TagName::Player)) return;
    // Counted before the return below, so that an area that stays awake keeps its count right too.
    --touchNum;
    _touched = false;
    // If the cat is in the partner by now, sleeping here would also fade the partner out around
    // it.
    if (!canDisappear || touchNum != 0 || IsOccupied(_other)) return;
    if (_other) {
        Log("Exit");
        _other->show = false;
    }
    show = false;
    Drop();
}

void FlyControlSingle::Describe(Schema<FlyControlSingle>& schema) {
    schema.Extends<AirControl>();
    schema.Field("_item", &FlyControlSingle::_item);
    schema.Field("_floatObj", &FlyControlSingle::_floatObj);
    schema.Field("_other", &FlyControlSingle::_other);
}

void FlyControlSingle::OnTick() {
    if (!StepFade()) return;
    for (const Ref<Object>& holder : _floatObj) {
        if (!holder) continue;
        backlightFadeIn(*holder);
        steamFadeIn(*holder, 0.3f);
        distortFadeIn(*holder);
    }
}

void FlyControlSingle::OnBodyEnter(Collider& body) {
    if (!body.HasTag(TagName::Player)) return;
    // The link runs one way: this reads and sets the partner's state, but a FlyControl can only
    // have another FlyControl as its own partner and never looks at _sit.
    if (!_sit && !IsOccupied(_other)) SetShown(true);
    _sit = true;
    ++sitNum;
}

void FlyControlSingle::OnBodyLeave(Collider& body) {
    if (!body.HasTag(TagName::Player)) return;
    --sitNum;
    _sit = false;
    // Sleep waits until each enter has had its leave and the partner is empty.
    if (sitNum != 0 || IsOccupied(_other)) return;
    if (_other) Log("Exit");
    SetShown(false);
}

void FlyControlSingle::SetShown(bool shown) {
    show = shown;
    if (_other) _other->show = shown;
    // The parts and sparks are switched here once, while the fade follows from the next tick on.
    shown ? Raise() : Drop();
    for (const Ref<Object>& holder : _floatObj) {
        // A leave also comes while the level is taken down, when the sparks may be gone.
        if (holder && holder->IsActive()) Blow(*holder, "floatingSpark", shown);
    }
}

}  // namespace talvoro
