/*
 * Loads the baked collection record and reads a collectible's ID as a number, both through
 * optionals, so the caller decides what to do when there is no result.
 */
#include "framework/save/collection_config.h"

#include "engine/core/content.h"
#include "engine/device/parse_number.h"
#include "framework/save/record_json.h"

namespace talvoro {

std::optional<int> CollectionItem::Number() const {
    return ParseNumber<int>(ID);
}

std::optional<CollectionElementConfigAsset> CollectionElementConfigAsset::Load() {
    const auto text = content::ReadText("CollectionElementConfig.json");
    auto config = FromJson<CollectionConfig>(text.value_or(""));
    if (!config) return std::nullopt;
    return CollectionElementConfigAsset{std::move(*config)};
}

}  // namespace talvoro
