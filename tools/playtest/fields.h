#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace talvoro {

// What a route can ask about the game, and a trace records. A field is null where it doesn't apply.
using FieldValue = std::variant<std::monostate, bool, double, std::string>;

bool IsField(std::string_view name);
FieldValue ReadField(std::string_view name);

// Every field, as one line of JSON.
std::string FieldsAsJson();

}  // namespace talvoro
