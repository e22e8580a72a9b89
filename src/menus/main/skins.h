#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace talvoro {

class Material;

// The cat's skins, and the player's choice among them.
struct SkinListConfig {
    static constexpr auto kFolder = "data";

    std::shared_ptr<Material> mat;
    std::vector<std::string> texList;  // by name, so that only the chosen sheet is ever read

    static void Describe(Schema<SkinListConfig>& schema);

    // Puts it on the cat and stores the choice; does nothing for a skin that doesn't exist.
    void SetSkin(int index) const;
    // The stored choice, or 0 when there is none or it is out of range.
    int GetSkin() const;

private:
    bool Has(int index) const { return index >= 0 && index < std::ssize(texList); }
};

// Dresses the cats of its scene in the stored skin.
class SkinSelect : public Component {
public:
    Asset<SkinListConfig> skinConfig;

    static void Describe(Schema<SkinSelect>& schema);

    void OnStart() override { skinConfig->SetSkin(skinConfig->GetSkin()); }
};

}  // namespace talvoro
