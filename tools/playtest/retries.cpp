#include "retries.h"

#include "cat/controller/cat_triggers.h"
#include "cat/controller/player_control.h"
#include "engine/physics/volumes.h"
#include "engine/scene/scenes.h"
#include "framework/game/change_scene.h"
#include "framework/game/check_point.h"
#include "framework/game/check_point_control.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "menus/results/settle_account_item.h"
#include "story/cutscenes/boss_room_views.h"
#include "story/ending/cut_scene_final.h"

namespace talvoro {
namespace {

constexpr float kFramesAhead = 4;  // the death comes this many frames before the touch
constexpr float kLeap = 2;         // a move this long in one frame is a teleport or a switch
constexpr int kMostDeaths = 48;    // in one stretch

bool Meet(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool MeetsTrigger(const Object& object, const Bounds& reach) {
    for (const Ref<Collider>& collider : object.GetAll<Collider>()) {
        if (collider->isTrigger && collider->IsEnabled() && Meet(reach, collider->WorldBounds()))
            return true;
    }
    return false;
}

}  // namespace

void Retries::BeforeStep(size_t step, const HeldKeys& held) {
    step_ = step;
    heldAtStep_ = held;
    const GameManager* hub = GameManager::Existing();
    outsideAtStep_ = !hub || hub->IsOutside;
}

std::optional<StretchStart> Retries::DueNow() {
    const GameManager* hub = GameManager::Existing();
    if (!hub || !hub->Player || !hub->CurCheckPoint || ActiveScene().Name() != scene_) {
        lastCat_.reset();
        return {};
    }
    count_ = static_cast<int>(hub->checkPointControl->checkPoints().size());
    if (hub->CurCheckPoint->PointIndex != current_) Reached(*hub);
    const Ref<Object> body = hub->Player->Owner().Child("body/collider");
    const Ref<Collider> collider = body ? body->Get<Collider>() : nullptr;
    const bool playing = hub->input && hub->input->inputAvailable && !hub->playerIsDead &&
                         hub->gameState == GameManager::GameState::Running;
    if (!playing || !collider || !collider->IsEnabled()) {
        lastCat_.reset();
        return {};
    }
    if (!noted_) NoteGround(*hub->Player);
    const Bounds cat = collider->WorldBounds();
    const bool due = !retried_.contains(current_) && AboutToLeave(cat);
    lastCat_ = cat;
    if (!due) return {};
    retried_.insert(current_);
    ++deaths_[current_];
    replaying_ = true;
    lastCat_.reset();
    return start_;
}

std::optional<StretchStart> Retries::TryAgain() {
    const GameManager* hub = GameManager::Existing();
    if (current_ < 0 || !hub || ActiveScene().Name() != scene_) return {};
    if (Deaths() >= kMostDeaths) return {};
    ++deaths_[current_];
    replaying_ = true;
    return start_;
}

int Retries::Deaths() const {
    const auto found = deaths_.find(current_);
    return found == deaths_.end() ? 0 : found->second;
}

std::set<int> Retries::Missed() const {
    std::set<int> missed;
    for (int point = 0; point < count_; ++point) {
        if (!retried_.contains(point)) missed.insert(point);
    }
    return missed;
}

void Retries::Reached(const GameManager& hub) {
    current_ = hub.CurCheckPoint->PointIndex;
    replaying_ = false;
    start_ = {step_, heldAtStep_, outsideAtStep_};
    noted_ = false;
}

// Where the cat is once the player has control: a route that reaches a checkpoint before then
// waits for it.
void Retries::NoteGround(const PlayerControl& cat) {
    noted_ = true;
    if (cat.state == RoleState::Grounded) start_.ground = cat.Position().x;
}

// Whether the cat, going on as it goes, would within a few frames touch another checkpoint or what
// ends the level's play: the exit, a chapter's results, the final show.
bool Retries::AboutToLeave(const Bounds& cat) {
    Vec3 move = lastCat_ ? cat.Centre() - lastCat_->Centre() : Vec3{};
    if (std::abs(move.x) > kLeap || std::abs(move.y) > kLeap) move = {};
    Bounds reach = cat;
    for (int axis = 0; axis < 2; ++axis) {
        const float ahead = move[axis] * kFramesAhead;
        reach.min[axis] += std::min(ahead, 0.0f);
        reach.max[axis] += std::max(ahead, 0.0f);
    }
    const GameManager& hub = *GameManager::Existing();
    for (const Ref<CheckPoint>& point : hub.checkPointControl->checkPoints()) {
        if (point && !point->IsActive && point->Owner().IsActive() &&
            MeetsTrigger(point->Owner(), reach))
            return true;
    }
    for (const Ref<ChangeScene>& door : FindAll<ChangeScene>()) {
        if (door->isActive && door->needSettlement && MeetsTrigger(door->Owner(), reach))
            return true;
    }
    // A chapter's results show once in a scene, so the try that meets them must be the last.
    for (const Ref<SettleAccountItem>& results : FindAll<SettleAccountItem>()) {
        if (results->type == eSettleAccountsType::Chapter && !results->isSettlement &&
            MeetsTrigger(results->Owner(), reach))
            return true;
    }
    for (const Ref<CutScene_Final>& show : FindAll<CutScene_Final>()) {
        if (MeetsTrigger(show->Owner(), reach)) return true;
    }
    // Past the last checkpoint, the level may end in a show or in steps the cat takes by itself.
    if (current_ + 1 < std::ssize(hub.checkPointControl->checkPoints())) return false;
    for (const Ref<BossRoomView>& show : FindAll<BossRoomView>()) {
        if (MeetsTrigger(show->Owner(), reach)) return true;
    }
    for (const Ref<FreezePlayer>& freeze : FindAll<FreezePlayer>()) {
        if (MeetsTrigger(freeze->Owner(), reach)) return true;
    }
    return false;
}

}  // namespace talvoro
