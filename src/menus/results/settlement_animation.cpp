// What happens on the results screen once it is laid out: icons light up, sparks fly and spirits
// gather.
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/area.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/time_util.h"
#include "framework/records/time_record.h"
#include "menus/results/settlement_toggle_group.h"
#include "menus/results/spirit_state.h"

namespace talvoro {
namespace {

constexpr float kBeat = 0.2f;  // between two icons or two sparks
constexpr float kSparkWait = 0.5f;
constexpr int kCompleteSound = 2;

// Gives `show` the share of `time` that has passed, on every frame up to 1.
Sequence Ramp(float time, std::function<void(float)> show) {
    // Time is added before showing, so the last value is exactly 1: with `time` 1 and frames of
    // 0.4 s, `show` gets 0.4, 0.8 and 1. A `time` of 0 never calls it. `show` is taken by value
    // because the coroutine outlives the call that made it.
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Clock::Delta();
        show(std::min(1.f, elapsed / time));
        co_await NextFrame();
    }
}

Tween Fly(Ref<Object> spark, Vec3 target) {
    return MoveTo(spark, target, 1).Ease(Ease::InOutCirc);
}

void Wobble(Ref<Object> particle) {
    // Moves the child within the spark, so the sway adds to the flight instead of fighting its
    // tween.
    LocalMoveXTo(particle, Dice().Range(-0.5f, 0.5f), 0.5f)
        .Relative()
        .Ease(Ease::InOutCubic)
        .Loops(Tween::kForever, Loop::Yoyo);
}

// The first clip of a group of that size: those of all smaller groups come before it.
int GetHead(int count) {
    // Groups of 1, 2, 3 and 4 start at clips 0, 1, 3 and 6.
    return count * (count - 1) / 2;
}

}  // namespace

Sequence SettlementToggleGroup::SettlementAnimation(bool firstFinish) {
    if (canvasGroup->alpha < 0.5f) Run(ShowSettlementUI(1));
    co_await Seconds(1);
    // Lights only what is new: with 12 collected and 3 of them new, icons 9, 10 and 11. The list
    // can be shorter than the count, as icons that couldn't be made aren't in it.
    for (int i = FirstNewElement(); i < currentLevelElementNum && i < std::ssize(elementList);
         ++i) {
        elementList[i]->SetActive(true);
        co_await Seconds(kBeat);
    }
    co_await CelebrateIfComplete();

    if (isBox) {
        if (firstFinish) co_await SendSparksToRewards();
        if (timeRecord && timeRecord->time < timeRecord->bestTime) {
            Run(ChangeBestTime(timeRecord->bestTime, timeRecord->time, 2));
        }
    } else {
        if (showSkin) Run(ChangeAlpha(skinText, 1));
        co_await SendSparksToSpirits();
    }
    // Doesn't wait for the last spark, which is still on its way: it needs 0.5 s of waiting and 1
    // s of flight, while the loop pauses 0.2 s after launching it.
    Run(ChangeAlpha(rankImage, 0.5f));
}

Sequence SettlementToggleGroup::CelebrateIfComplete() {
    if (currentLevelElementNum < maxLevelElementNum) {
        reward->SetActive(false);
        co_return;
    }
    co_await Seconds(1);
    if (const Ref<Animator> banner = reward->Get<Animator>()) banner->Play("SettlementShow");
    AudioManager::Instance().PlayClearanceSounds(Owner(), kCompleteSound);
}

Ref<Object> SettlementToggleGroup::CreateSpark(Vec3 position, Object& parent) {
    // Kept in `sparks` so that `ClearEntry` can destroy those still flying.
    return sparks.emplace_back(elementParticle.Make({parent, position}));
}

Sequence SettlementToggleGroup::SendSparksToSpirits() {
    // A count of its own, ahead of `currentElement`, which grows only as sparks land. From 8, at 5
    // elements a spirit, the next three sparks head for spirits 1, 1 and 2.
    int count = currentElement;
    for (int i = FirstNewElement(); i < currentLevelElementNum && i < std::ssize(elementList);
         ++i) {
        const Ref<Object> spark = CreateSpark(elementList[i]->Position(), *elementPos);
        const int target = count++ / elementToSpirit;
        const auto fly = [this, spark, target] {
            // With every spirit's place taken, the spark just vanishes after its wait.
            if (target >= std::ssize(spirits)) return spark->Destroy();
            Fly(spark, spirits[target]->Position()).OnComplete([=, this] {
                SettlementSpirlt(spark);
            });
        };
        if (spark) Run(DelayAction(fly, kSparkWait));
        co_await Seconds(kBeat);
    }
}

Sequence SettlementToggleGroup::SendSparksToRewards() {
    for (const Ref<Object> icon : rewardElementList) {
        const Ref<Object> spark = CreateSpark(rewardCameraPos->Position(), *rewardElementPos);
        const auto fly = [this, spark, icon] {
            Fly(spark, icon->Position()).OnComplete([=, this] { RewardAnimationComplete(spark); });
            Wobble(spark->Child("particle"));
        };
        if (spark) Run(DelayAction(fly, kSparkWait));
        co_await Seconds(kBeat);
    }
}

void SettlementToggleGroup::RewardAnimationComplete(Ref<Object> go) {
    go->Destroy();
    // Lights the first icon that is still dark, whichever one the spark was aimed at, so the row
    // fills from the front.
    const auto unlit = std::ranges::find_if(rewardElementList,
                                            [](Ref<Object> icon) { return !icon->IsSelfActive(); });
    if (unlit != rewardElementList.end()) (*unlit)->SetActive(true);
}

void SettlementToggleGroup::SettlementSpirlt(Ref<Object> go) {
    go->Destroy();
    // At 5 elements a spirit, the spark that raises the count from 9 to 10 earns the second
    // spirit, at index 1. Sparks in between leave `earned` unchanged and stop below, as do those
    // beyond the last spirit.
    const int earned = ++currentElement / elementToSpirit;
    if (currentSpiritNum >= earned || earned > std::ssize(spirits)) return;
    currentSpiritNum = earned;
    ShowSpirit(earned - 1);
    WelcomeSpirit(earned - 1);
}

// A newcomer sets its group dancing, or jumps by itself if it is the first there.
void SettlementToggleGroup::WelcomeSpirit(int index) {
    // In a group of 3, starting from `spiritIndex` 0, the first newcomer jumps alone, the second
    // restarts the group as a dance of 2 and the third as a dance of 3. The fourth finds it full,
    // moves on to the next group and jumps alone there. Past the last group, each jumps alone.
    if (groupIndex < std::ssize(spiritGroup)) {
        const SpiritGroup& group = *spiritGroup[groupIndex];
        if (spiritIndex >= std::ssize(group.spirits)) {
            ++groupIndex;
            spiritIndex = 0;
        } else if (spiritIndex > 0) {
            return StartFigures(group, ++spiritIndex);
        }
    }
    spirits[index]->Play("Jump");
    ++spiritIndex;
}

void SettlementToggleGroup::GetJumpAnimation(int num) {
    // Groups that filled up on an earlier entry are dancing already.
    for (int i = 0; i < groupIndex && i < std::ssize(spiritGroup); ++i) {
        num -= static_cast<int>(spiritGroup[i]->spirits.size());
    }
    while (num > 0 && groupIndex < std::ssize(spiritGroup)) {
        SpiritGroup& group = *spiritGroup[groupIndex];
        const int size = static_cast<int>(group.spirits.size());
        // With 5 spirits and groups of 3 and 4, the first group dances with 3 figures and the
        // second with 2. Taking off the whole size afterwards leaves -2, which ends the loop.
        StartFigures(group, std::min(num, size));
        if (num >= size) {
            group.isFinish = true;
            ++groupIndex;
        } else if (num > 1) {
            spiritIndex = num - 1;
        }
        num -= size;
    }
}

void SettlementToggleGroup::StartFigures(const SpiritGroup& group, int count) const {
    const auto clips = std::min(std::ssize(jumpClips), std::ssize(idleClips));
    for (int j = 0; j < count; ++j) {
        // Each group size has clips of its own: 3 figures take clips 3, 4 and 5, with the states
        // "Jump 2" to "Jump 4"; a single figure takes clip 0 and plain "Jump". `count` must not
        // exceed the group's size, which both callers see to.
        const int clip = GetHead(count) + j;
        const Ref<SpiritState> figure = group.spirits[j];
        // A missing clip or figure is passed over, and the rest still dance.
        if (clip >= clips || !figure || !figure->_animator) continue;
        const std::string number = count > 1 ? " " + std::to_string(clip - 1) : "";
        figure->PlayJump("Jump" + number, figure->_animator->Length(jumpClips[clip]),
                         "Idle" + number, figure->_animator->Length(idleClips[clip]));
    }
}

Sequence SettlementToggleGroup::ShowSettlementUI(float time) {
    return Ramp(time, [this](float share) { canvasGroup->alpha = share; });
}

Sequence SettlementToggleGroup::ChangeAlpha(Ref<Graphic> graphic, float time) {
    return Ramp(time, [graphic](float share) { graphic->color.a = share; });
}

Sequence SettlementToggleGroup::ChangeBestTime(float begin, float end, float time) {
    // Counts from the old record to the new time: from 90 to 80, half the time shows 85.
    return Ramp(time, [=, this](float share) {
        challengeTime->text = TimeUtil::SecToTime(std::lerp(begin, end, share));
    });
}

Sequence SettlementToggleGroup::DelayAction(std::function<void()> action, float delay) {
    co_await Seconds(delay);
    action();
}

}  // namespace talvoro
