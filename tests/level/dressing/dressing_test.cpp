/*
 * Dresses a small level in two worlds and checks where the scenery lands, that streamed sections
 * give the same result as dressing on the spot, and that each listed chapter has its full set of
 * pictures. OpenWith supplies the ground and adds the dressing under test. Pieces then reads the
 * outcome back from the sprites in the scene as a set of places, so two ways of dressing can be
 * compared directly.
 */
#include "level/dressing/dressing.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/content.h"
#include "engine/render/sprite.h"
#include "framework/game/dynamic_loading.h"
#include "support/level.h"

namespace talvoro {
namespace {

class Dressed : public Level {
protected:
    // The thorns cover x from 20 to 30. The first isle spans 30 to 50 in the inside world only,
    // and the second spans 60 to 80 and is marked as undressed.
    void OpenWith(const std::string& dressing) {
        Open(R"({use: level/worlds, children: [
                  {use: level/checkpoint, at: [10, 0]},
                  {use: level/normal, children: [{use: level/thorns, at: [20, 0], with: {length: 10}}]},
                  {use: level/isle, at: [40, 20], with: {width: 20, in: inside}},
                  {use: level/isle, at: [70, 20], with: {width: 20}, Undressed: {}}]}, )" +
             dressing);
    }

    // Where the pieces between two x are.
    static std::set<std::pair<float, float>> Pieces(float left, float right) {
        std::set<std::pair<float, float>> places;
        for (const Ref<Sprite>& sprite : FindAll<Sprite>()) {
            const Vec3 at = sprite->Position();
            // Only wood scenery counts, which keeps the level's own sprites out of the result.
            // Both bounds are exclusive.
            if (sprite->picture && sprite->picture->name.starts_with("scenery/wood/") &&
                at.x > left && at.x < right) {
                places.emplace(at.x, at.y);
            }
        }
        return places;
    }
};

TEST_F(Dressed, OnlyFixedSolidGroundAwayFromWhatIsPlayedIsDressed) {
    OpenWith("{use: scenery/dressing, with: {clear: [[100, 120]]}}");
    Step(2);
    EXPECT_TRUE(Pieces(9.5f, 10.5f).empty()) << "the checkpoint";
    EXPECT_TRUE(Pieces(20, 30).empty()) << "the thorns, whatever the difficulty";
    EXPECT_TRUE(Pieces(100, 120).empty());

    std::set<int> storeys;
    for (const auto& [x, y] : Pieces(30, 100)) {
        // Heights are rounded to the nearest 20, so a piece sunk slightly into the ground still
        // counts for its storey: -479.6 / 20 rounds to -24, which gives -480.
        storeys.insert(std::lround(y / 20) * 20);
        EXPECT_TRUE(x < 60 || y == 0 || y == -500) << "the undressed isle";
    }
    // The inside world lies 500 lower, so -480 is the top of the isle that exists only there. A 20
    // would mean that it was dressed outside too.
    EXPECT_EQ(storeys, (std::set{-500, -480, 0}));
}

TEST_F(Dressed, StreamedSectionsHoldTheSamePiecesAndNoneIsMissing) {
    OpenWith("{use: scenery/dressing}");
    Step(2);
    // Taken as a copy before the next level is opened, to serve as the measure for the streamed
    // one.
    const auto scattered = Pieces(-30, 60);

    OpenWith("{use: scenery/streamed, with: {length: 400}}");
    const auto sections = At<Dressing>("Dressing").Sections();
    EXPECT_EQ(sections.size(), 15u) << "also those past the end of the ground";
    for (const auto& [name, text] : sections) {
        // The sections are written out as files, and their folder is then added as a content root.
        // Both must be done before play goes on, since the streaming looks for them there.
        const std::filesystem::path path = saveFolder + "/streaming/" + name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    content::AddRoot(saveFolder, "cut");
    PlayUntil(DynamicLoading::IsLoadingDone, 2);
    EXPECT_EQ(Pieces(-30, 60), scattered);
    EXPECT_TRUE(Pieces(130, 400).empty());
}

TEST_F(Dressed, EveryChapterHasEveryPieceAndTemplate) {
    for (const std::string chapter : {"wood", "marsh", "deep", "frost", "kiln", "dawn"}) {
        Load("{set: {chapter: " + chapter + R"(}, children: [
               {use: scenery/backdrop}, {use: scenery/dressing},
               {use: level/worlds, children: [
                 {use: level/block, with: {width: 400, height: 2}},
                 {use: scenery/clouds}, {use: scenery/looming}, {use: scenery/air_stop}]}]})");
        Step(2);
        // A set of pictures counts each one once however often it is placed, so a chapter that
        // lacks a single piece falls short of 28.
        std::set<const Picture*> pictures;
        for (const Ref<Sprite>& piece : At("Dressing").GetAllInChildren<Sprite>()) {
            if (piece->picture->name.starts_with("scenery/")) pictures.insert(piece->picture);
        }
        EXPECT_EQ(pictures.size(), 2 * 14u) << chapter;
    }
}

}  // namespace
}  // namespace talvoro
