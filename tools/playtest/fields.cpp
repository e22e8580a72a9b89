#include "fields.h"

#include <fmt/core.h>

#include "cat/camera/camera_controller.h"
#include "engine/scene/description.h"
#include "framework/game/check_point.h"
#include "framework/game/game_manager.h"
#include "framework/input/input_mgr.h"
#include "framework/ui/ui_input_manager.h"
#include "level/collectibles/collection_element_manager.h"

namespace talvoro {
namespace {

FieldValue Number(auto value) {
    return static_cast<double>(value);
}

// Looking must make no service, or a trace would change the run.
FieldValue TopPanel() {
    UIInputManager* stack = UIInputManager::Existing();
    const Ref<Component> top = stack ? stack->Peek().As<Component>() : nullptr;
    return top ? FieldValue(top->Type().Name()) : FieldValue();
}

FieldValue Paused() {
    const GameManager* hub = GameManager::Existing();
    return hub && hub->Paused;
}

struct Field {
    std::string_view name;
    FieldValue (*read)();
};

constexpr Field kFields[] = {
    {"frame", [] { return Number(Clock::Frame()); }},
    {"time", [] { return Number(Clock::RealNow()); }},
    {"scene", [] { return FieldValue(ActiveScene().Name()); }},
    {"objects", [] { return Number(Object::LiveCount()); }},
    {"panel", TopPanel},
    {"paused", Paused},
};

const Field* Find(std::string_view name) {
    const Field* field = std::ranges::find(kFields, name, &Field::name);
    return field == std::end(kFields) ? nullptr : field;
}

struct JsonWriter {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(const std::string& name) const { return '"' + name + '"'; }
    std::string operator()(double number) const {
        if (!std::isfinite(number)) return fmt::format("\"{}\"", number);
        return fmt::format("{}", std::round(number * 1e5) / 1e5 + 0.0);
    }
};

}  // namespace

bool IsField(std::string_view name) {
    return Find(name) != nullptr;
}

FieldValue ReadField(std::string_view name) {
    return Find(name)->read();
}

std::string FieldsAsJson() {
    std::string json;
    for (const Field& field : kFields) {
        json += fmt::format("{}\"{}\":{}", json.empty() ? "{" : ", ", field.name,
                            std::visit(JsonWriter{}, field.read()));
    }
    return json + '}';
}

}  // namespace talvoro
