#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace talvoro {

// Shared read-only data with a name. T either has
//   static std::shared_ptr<const T> Load(const std::string& name);   // null when missing
// or is a described record with `static constexpr auto kFolder = "data";`, which is read from
// content/FOLDER/NAME.yaml and, as a field, can also be written in place.
// `LoadAsset<T>(name)` is in "schema.h".
template <class T>
using Asset = std::shared_ptr<const T>;

// The place in the cache for that asset; null until it is loaded.
std::shared_ptr<const void>& CachedAsset(const std::type_info& type, const std::string& name);

// Lets go of the assets that nothing uses any more. Done after every change of scene.
void DropUnusedAssets();

}  // namespace talvoro
