#pragma once

#include <string_view>

// Numbers by key, kept in one file in the data directory. A value is on disk once it is set.
// A damaged file reads as empty.
namespace talvoro::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);  // always finite
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

}  // namespace talvoro::Preferences
