/*
 * Holds one table of named readings of the running game and answers for them singly or all at
 * once. ReadField and FieldsAsJson both fetch the hub that exists at that moment, which may be
 * null, and pass it to Field::Read, which gives null for a field that needs the cat while there is
 * none. The result travels as a FieldValue, which JsonWriter turns into text. Nothing is kept
 * between calls, so a reading shows the game as it is when asked.
 */
#include "fields.h"

#include <fmt/core.h>

#include "cat/camera/camera_controller.h"
#include "cat/controller/player_control.h"
#include "engine/audio/mixer.h"
#include "engine/scene/description.h"
#include "framework/game/check_point.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "framework/localization/localization.h"
#include "framework/save/preference_keys.h"
#include "framework/ui/ui_input_manager.h"
#include "level/collectibles/collection_element_manager.h"

namespace talvoro {
namespace {

using Hub = const GameManager*;

// The variant takes no number that would have to be narrowed, so an int needs this cast to get in
// as a double.
FieldValue Number(auto value) {
    return static_cast<double>(value);
}

// Looking must make no service, or a trace would change the run.
FieldValue TopPanel() {
    UIInputManager* stack = UIInputManager::Existing();
    const Ref<Component> top = stack ? stack->Peek().As<Component>() : nullptr;
    return top ? FieldValue(top->Type().Name()) : FieldValue();
}

FieldValue CatState(Hub hub) {
    // Indexed by the number of the state, so the names must stand in the order of RoleState, and a
    // new state needs a name here.
    constexpr const char* kNames[] = {"Grounded", "Raising", "Falling"};
    return std::string(kNames[static_cast<int>(hub->Player->state)]);
}

FieldValue Checkpoint(Hub hub) {
    return hub->CurCheckPoint ? Number(hub->CurCheckPoint->PointIndex) : FieldValue();
}

FieldValue Collected(Hub hub) {
    const auto& collection = hub->collectionElementManager;
    return collection ? Number(collection->GetAlreadyCollectedElementNum()) : FieldValue();
}

// The axis is a template argument so that CameraAt<0> is a function of the hub alone and fits
// Field::read.
template <int axis>
FieldValue CameraAt(Hub hub) {
    return hub->_cameraController ? Number(hub->_cameraController->Position()[axis]) : FieldValue();
}

struct Field {
    std::string_view name;
    // When true, the reader may follow hub and Player unchecked. When false, the reader is called
    // even with a null hub and must cope with it.
    bool needsCat;
    FieldValue (*read)(Hub);

    FieldValue Read(Hub hub) const {
        return needsCat && !(hub && hub->Player) ? FieldValue() : read(hub);
    }
};

// The order here is the order in the JSON line.
constexpr Field kFields[] = {
    {"frame", false, [](Hub) { return Number(Clock::Frame()); }},
    {"time", false, [](Hub) { return Number(Clock::RealNow()); }},
    {"scene", false, [](Hub) { return FieldValue(ActiveScene().Name()); }},
    {"objects", false, [](Hub) { return Number(Object::LiveCount()); }},
    {"panel", false, [](Hub) { return TopPanel(); }},
    {"paused", false, [](Hub hub) { return FieldValue(hub && hub->Paused); }},
    {"language", false, [](Hub) { return Number(Localization::Instance().GetLanguageCount()); }},
    {"volume", false, [](Hub) { return Number(Mixer::MasterVolume()); }},
    {"vibration", false, [](Hub) { return FieldValue(IsVibrationOn()); }},
    {"x", true, [](Hub hub) { return Number(hub->Player->Position().x); }},
    {"y", true, [](Hub hub) { return Number(hub->Player->Position().y); }},
    {"state", true, CatState},
    {"outside", true, [](Hub hub) { return FieldValue(hub->IsOutside); }},
    {"dead", true, [](Hub hub) { return FieldValue(hub->playerIsDead); }},
    {"input", true, [](Hub hub) { return FieldValue(hub->input && hub->input->inputAvailable); }},
    {"checkpoint", true, Checkpoint},
    {"collected", true, Collected},
    {"cameraX", true, CameraAt<0>},
    {"cameraY", true, CameraAt<1>},
    {"cameraZ", true, CameraAt<2>},
};

const Field* Find(std::string_view name) {
    const Field* field = std::ranges::find(kFields, name, &Field::name);
    return field == std::end(kFields) ? nullptr : field;
}

struct JsonWriter {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    // Nothing is escaped, so the text must hold no quotation mark or backslash.
    std::string operator()(const std::string& name) const { return '"' + name + '"'; }
    std::string operator()(double number) const {
        // JSON has no NaN or infinity, so they go in as strings, such as "nan".
        if (!std::isfinite(number)) return fmt::format("\"{}\"", number);
        // Keeps five decimals: 1.2345678 becomes 1.23457. Adding 0.0 turns the negative zero that
        // rounding makes of -0.000001 into a plain zero.
        return fmt::format("{}", std::round(number * 1e5) / 1e5 + 0.0);
    }
};

}  // namespace

bool IsField(std::string_view name) {
    return Find(name) != nullptr;
}

// The name must be one that IsField accepts, as the null that Find gives for others is followed
// here.
FieldValue ReadField(std::string_view name) {
    return Find(name)->Read(GameManager::Existing());
}

std::string FieldsAsJson() {
    const Hub hub = GameManager::Existing();
    std::string json;
    for (const Field& field : kFields) {
        json += fmt::format("{}\"{}\":{}", json.empty() ? "{" : ", ", field.name,
                            std::visit(JsonWriter{}, field.Read(hub)));
    }
    return json + '}';
}

}  // namespace talvoro
