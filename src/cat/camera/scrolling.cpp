/*
 * Moves scenery: a strip that drifts and may loop endlessly, and a timer that makes drifting
 * clouds. A looping strip gathers its child renderers once at the start; each tick then moves the
 * whole object, and Recycle takes at most one part from the left end round to the right. The cloud
 * maker counts up its own timer and places a random template near itself, and the clouds then move
 * and destroy themselves.
 */
#include "cat/camera/scrolling.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"

namespace talvoro {

void ScrollingScript::Describe(Schema<ScrollingScript>& schema) {
    schema.Field("speed", &ScrollingScript::speed);
    schema.Field("direction", &ScrollingScript::direction);
    schema.Field("isLooping", &ScrollingScript::isLooping);
    schema.Field("InOutside", &ScrollingScript::InOutside);
}

void ScrollingScript::OnStart() {
    movement = speed * direction;
    if (!isLooping) return;
    for (const Object* child : Owner().ChildList()) {
        if (const Ref<Renderer> part = child->Get<Renderer>()) backgroundPart.push_back(part);
    }
    // Recycle takes the front as the leftmost part and the back as the rightmost, so the list must
    // start in x order.
    std::ranges::stable_sort(backgroundPart, {},
                             [](const Ref<Renderer>& part) { return part->Position().x; });
}

void ScrollingScript::OnTick() {
    const GameManager* hub = GameManager::Existing();
    if (hub && InOutside != hub->IsOutside) return;
    Owner().Translate((Owner().Right() * movement.x + Owner().Up() * movement.y) * Clock::Delta());
    Recycle();
}

void ScrollingScript::Recycle() {
    std::erase_if(backgroundPart, [](const Ref<Renderer>& part) { return !part; });
    const Ref<Camera> camera = Camera::Main();
    if (backgroundPart.empty() || !camera) return;
    Renderer& first = *backgroundPart.front();
    const Renderer& last = *backgroundPart.back();
    Vec3 place = first.Position();
    // A part still waiting on the right is out of view too, so a part must also lie left of the
    // camera before it may move.
    if (place.x >= camera->Position().x || camera->Sees(first.WorldBounds())) return;

    Log(first.Owner().name);
    // With the last part at x 20 and 10 wide, the first goes to x 30.
    place.x = last.Position().x + last.WorldBounds().Size().x;
    first.SetPosition(place);
    std::ranges::rotate(backgroundPart, backgroundPart.begin() + 1);
}

void CloudMachine::Describe(Schema<CloudMachine>& schema) {
    schema.Field("StartUp", &CloudMachine::StartUp);
    schema.Field("Prewarm", &CloudMachine::Prewarm);
    schema.Field("MakeCloudTime", &CloudMachine::MakeCloudTime);
    schema.Field("Range", &CloudMachine::Range);
    schema.Field("CloudPrefabList", &CloudMachine::CloudPrefabList);
}

void CloudMachine::OnStart() {
    if (Prewarm) MakeCloud();
}

void CloudMachine::OnTick() {
    if (!StartUp) return;
    if (_curTime >= MakeCloudTime) {
        _curTime = 0;
        MakeCloud();
    }
    _curTime += Clock::Delta();
}

void CloudMachine::MakeCloud() {
    // An empty list switches StartUp off, so OnTick stops trying.
    if (CloudPrefabList.empty()) {
        StartUp = false;
        return;
    }
    const Template& cloud = CloudPrefabList[Dice().Range(0, int(CloudPrefabList.size()))];
    const GameManager* hub = GameManager::Existing();
    cloud.Make({.parent = hub ? hub->temp : Ref<Object>(),
                .position = Position() + Vec3(0, Dice().Range(-Range, Range), 0),
                .angles = Vec3{}});
}

void CloudObject::Describe(Schema<CloudObject>& schema) {
    schema.Field("LiveTime", &CloudObject::LiveTime);
    schema.Field("MoveSpeed", &CloudObject::MoveSpeed);
}

}  // namespace talvoro
