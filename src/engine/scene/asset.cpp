#include "engine/scene/asset.h"

#include <fmt/core.h>

#include <typeindex>

#include "engine/scene/description.h"

namespace talvoro {
namespace {

// Never freed: at exit, the devices that assets live on may be gone already.
auto& Cache() {
    using Key = std::pair<std::type_index, std::string>;
    static auto& cache = *new std::map<Key, std::shared_ptr<const void>>;
    return cache;
}

}  // namespace

std::shared_ptr<const void>& CachedAsset(const std::type_info& type, const std::string& name) {
    return Cache()[{type, name}];
}

void DropUnusedAssets() {
    // One asset may be all that holds another.
    while (std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() < 2; })) {
    }
}

void FailOnMissingAsset(const Node& name, const std::type_info& type) {
    name.Fail(fmt::format("there is no {} \"{}\"", ClassName(type), name.Text()));
}

}  // namespace talvoro
