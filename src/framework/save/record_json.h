#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/save/collection_config.h"
#include "framework/save/save_records.h"

// The JSON form of the save records; record_json.cpp lists those that have one.
namespace talvoro {

// Compact and ASCII only, with the fields in the order of their declaration.
template <class Record>
std::string ToJson(const Record& record);

// A save file is outside input. Text that is not JSON, or has a value of the wrong type, gives
// nothing. A field that is missing, or whose value the game could never have written, keeps its
// default.
template <class Record>
std::optional<Record> FromJson(std::string_view text);

// The collection record in a save file, read against `known`, the record of a player who has
// nothing yet: scene by scene and item by item, what is well formed keeps its stored state, and
// what is missing, unknown, repeated or of the wrong type keeps its state in `known`.
CollectionConfig ReadCollection(std::string_view text, CollectionConfig known);

}  // namespace talvoro
