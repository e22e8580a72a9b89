// Shoots a level's pictures for the menus, as a step of the build: DIR/tabN.jpg at each entry of
// the load screen, or DIR/SCENE.jpg around the middle ember of a box.

#include <fmt/core.h>

#include "engine/core/content.h"
#include "engine/device/display.h"
#include "engine/scene/scenes.h"
#include "framework/game/game_manager.h"
#include "level/collectibles/collection_element.h"
#include "level/collectibles/collection_element_manager.h"
#include "menus/results/settle_account_item.h"
#include "sightseeing.h"

namespace talvoro {
namespace {

constexpr char kUsage[] = "usage: shoot_stills SCENE DIR";

constexpr PixelSize kSize{640, 360};
constexpr Vec2 kViewFromPost{6, 3};
constexpr Vec2 kViewFromEmber{0, -1};
constexpr int kPastAnyOpening = 1;  // a checkpoint

int ShootStills(const PlaytestOptions& options) {
    if (options.operands.size() != 2) throw UsageError(kUsage);
    const std::string& scene = options.operands[0];
    const std::filesystem::path folder = options.operands[1];

    Playthrough play(options);
    Display::SetResolution(kSize);
    Sightseeing tour(play, scene, kPastAnyOpening);
    // Every other picture is of the inside world.
    const auto shoot = [&](const std::string& name, Vec2 at, int number) {
        tour.Look(at, number % 2 == 1);
        play.Shoot(folder / (name + ".jpg"));
    };

    for (const Ref<SettleAccountItem>& point : FindAll<SettleAccountItem>()) {
        if (point->type != eSettleAccountsType::LoadPoint) continue;
        const int tab = point->tabIndex;
        shoot(fmt::format("tab{}", tab), Vec2(point->Position()) + kViewFromPost, tab);
    }
    const Ref<CollectionElementManager> level = GameManager::Instance().collectionElementManager;
    if (level && level->boxNum > 0 && !level->allItem.empty()) {
        const Vec2 ember = level->allItem[level->allItem.size() / 2]->Position();
        shoot(scene, ember + kViewFromEmber, level->boxNum);
    }
    return 0;
}

}  // namespace
}  // namespace talvoro

int main(int argc, char** argv) {
    talvoro::content::ReadUnchecked();
    return talvoro::RunTool({argv + 1, argv + argc}, talvoro::kUsage, talvoro::ShootStills);
}
