// The icons and the spirits' places on the results screen.
#include <fmt/format.h>

#include "engine/motion/animator.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "menus/results/settlement_toggle_group.h"
#include "menus/results/spirit_state.h"

namespace talvoro {
namespace {

constexpr int kLongestRow = 20;

// Where cell `index` lies, counted in spacings from the middle of the first row.
Vec2 CellOf(int index, int perRow) {
    // In rows of 5, index 0 lies at -2 and index 4 at 2; index 7 lies at 0, one row down. An even
    // row is centred too: 4 cells run from -1.5 to 1.5. `perRow` must not be 0.
    const int row = index / perRow;
    return {static_cast<float>(index % perRow) - static_cast<float>(perRow - 1) / 2,
            -static_cast<float>(row)};
}

}  // namespace

// The places and the sparks go by the spirits under `spiritPos`, the dances by the groups'
// figures: the two must be one order, or the wrong spirits would dance.
void SettlementToggleGroup::CheckFormation() const {
    const std::vector<Ref<Animator>> places = spiritPos->GetAllInChildren<Animator>(Among::All);
    std::size_t place = 0;
    for (const Ref<SpiritGroup>& group : spiritPos->GetAllInChildren<SpiritGroup>(Among::All)) {
        // Counts the figures really standing in the group, so that one left out of its list is
        // noticed.
        const std::size_t standing =
            group->Owner().GetAllInChildren<SpiritState>(Among::All).size();
        if (standing != group->spirits.size()) {
            group->Owner().Fail(fmt::format("the group has {} figures, and {} spirits stand in it",
                                            group->spirits.size(), standing));
        }
        // `place` runs on across the groups: after a group of 3, figure 0 of the next must be
        // spirit 3.
        for (std::size_t j = 0; j < group->spirits.size(); ++j, ++place) {
            const Ref<SpiritState>& figure = group->spirits[j];
            // The first two tests guard the last, which reads through both the figure and the
            // place.
            if (!figure || place == places.size() || &figure->Owner() != &places[place]->Owner()) {
                group->Owner().Fail(fmt::format(
                    "its figure {} is not spirit {} under {}: a group's figures are the spirits "
                    "that stand in it, in order",
                    j, place, spiritPos->Path()));
            }
        }
    }
    // What is left over stands after the last group's figures, where no dance would reach it.
    if (place != places.size()) {
        spiritPos->Fail(fmt::format("{} of its {} spirits are in no group", places.size() - place,
                                    places.size()));
    }
}

// Nothing of an earlier entry stays but its spirits.
void SettlementToggleGroup::ClearEntry() {
    // Comes first, since a sequence still running would go on using the objects destroyed below.
    StopSequences();
    for (Objects* made : {&elementList, &elementGreyList, &rewardElementList,
                          &rewardElementGreyList, &spiritGreyList, &sparks}) {
        // The exchange empties the member before its objects go, so the list never holds destroyed
        // ones. Sparks that landed may be gone already, hence the test.
        for (const Ref<Object>& object : std::exchange(*made, {})) {
            if (object) object->DestroyNow();
        }
    }
    bestTime->SetActive(false);
    totleTime->SetActive(false);
    challengeTime->Owner().SetActive(false);
    rewardTitle->SetActive(isBox);
    // Both start invisible because `SettlementAnimation` fades them in.
    rankImage->color.a = 0;
    skinText->color.a = 0;
    // Its animator starts afresh.
    reward->SetActive(false);
    reward->SetActive(true);
}

void SettlementToggleGroup::CreateIcon(Object& anchor, Vec2 cell, bool lit, Objects& lights,
                                       Objects& greys) const {
    const Placement place{anchor, anchor.ToWorld(Vec3(cell * intervalElement, 0))};
    if (const Ref<Object> light = element.Make(place)) {
        // Only objects that were made enter the lists, so these can be shorter than the number of
        // cells.
        light->SetActive(lit);
        lights.push_back(light);
    }
    if (const Ref<Object> grey = elementGrey.Make(place)) {
        grey->SetSiblingIndex(0);  // behind the lit ones
        greys.push_back(grey);
    }
}

void SettlementToggleGroup::CreateRewardElement(int num, bool active) {
    for (int i = 0; i < num; ++i) {
        // All `num` icons share one centred row, however many there are.
        CreateIcon(*rewardElementPos, CellOf(i, num), active, rewardElementList,
                   rewardElementGreyList);
    }
}

void SettlementToggleGroup::CreateElement() {
    lineNum = std::min(maxLevelElementNum, kLongestRow);
    for (int i = 0; i < maxLevelElementNum; ++i) {
        // Icons from earlier entries are lit at once; the new ones stay dark until
        // `SettlementAnimation` reaches them. A maximum of 45 gives rows of 20, 20 and 5, the last
        // starting at the left edge.
        CreateIcon(*elementPos, CellOf(i, lineNum), i < FirstNewElement(), elementList,
                   elementGreyList);
    }
}

int SettlementToggleGroup::FirstNewElement() const {
    // With 12 collected and 3 of them new, the first new one is 9. The floor of 0 keeps it a valid
    // index when more are new than the level holds.
    return std::max(0, currentLevelElementNum - readySettlementNum);
}

void SettlementToggleGroup::CreateSpirit() {
    for (int k = 0; k < std::ssize(spirits); ++k) {
        if (const Ref<Object> grey = spiritGrey.Make({spiritPos, spirits[k]->Position()})) {
            grey->SetLocalScale(grey->LocalScale() * 2.f);
            grey->SetSiblingIndex(0);
            spiritGreyList.push_back(grey);
        }
        // Comes after the grey figure was added, so that `ShowSpirit` can hide it.
        if (k < currentSpiritNum) ShowSpirit(k);
    }
    // Waits for the whole loop, so that the figures it sets dancing have been made active.
    GetJumpAnimation(currentSpiritNum);
}

void SettlementToggleGroup::ShowSpirit(int index) {
    spirits[index]->Owner().SetActive(true);
    if (index < std::ssize(spiritGreyList)) spiritGreyList[index]->SetActive(false);
}

}  // namespace talvoro
