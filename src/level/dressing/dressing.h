#pragma once

#include <map>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "level/dressing/scatter.h"

namespace talvoro {

struct DressingRules {
    static constexpr auto kFolder = "data";

    std::vector<ScatterRule> rules;

    static void Describe(Schema<DressingRules>& schema);
};

// Scatters a chapter's plants and props over the fixed ground of its scene, in both worlds, and
// clear of everything else that is drawn in the play layer. With a DynamicLoading beside it, it
// makes nothing itself: the build has written the pieces into the section files.
class Dressing : public Component {
public:
    Asset<DressingRules> rules;
    std::string chapter;
    int seed = 1;
    float density = 1;
    std::vector<Vec2> clear;  // stretches of x that stay bare

    static void Describe(Schema<Dressing>& schema);
    void OnStart() override;

    // The text of every section of the DynamicLoading beside it, by its name in the streaming
    // folder. Call it before the scene's first frame, while both difficulties are there.
    std::map<std::string, std::string> Sections() const;

private:
    std::vector<Piece> Plan() const;
    std::string Written(const std::string& name, std::span<const Piece> pieces) const;
};

// Keeps the dressing off the ground on and below its object: for ground that comes and goes.
class Undressed : public Component {};

}  // namespace talvoro
