/*
 * Checks the scenery that moves with the camera, drifts by itself or fills the view. The Parallax
 * fixture switches the camera's own control off and shifts it by hand, one frame for each move, so
 * the distance a layer should cover is known exactly. The Backdrop test needs no camera: it asks
 * each band for its area in a given view.
 */
#include "cat/camera/parallax.h"

#include "cat/camera/backdrop.h"
#include "cat/camera/camera_controller.h"
#include "cat/camera/scrolling.h"
#include "cat/controller/move_process.h"
#include "engine/render/picture.h"
#include "support/level.h"

namespace talvoro {
namespace {

class Parallax : public Level {
protected:
    // With a camera that only the test moves.
    void OpenWith(const std::string& objects) {
        Open("{use: level/worlds, children: [{use: level/checkpoint, at: [20, 0]}]}, " + objects);
        // Otherwise the controller would draw the camera back to the cat between moves.
        At<CameraController>("Camera").SetEnabled(false);
        Step();
    }

    void MoveCamera(float x, float y = 0) {
        At("Camera").Translate({x, y, 0});
        Step();
    }

    static Vec2 Place(const std::string& name) { return At(name).Position(); }
};

TEST_F(Parallax, LayersTakeTheirShareAndCatchUpOnWhatTheyMissed) {
    OpenWith(R"({name: with, ParallaxLayer: {speedX: 0.5, speedY: 0.25}},
                {name: against, ParallaxLayer: {speedX: 0.5, moveInOppositeDirection: true}},
                {name: within, ParallaxLayer: {speedX: 1, InOutside: false}})");
    const Vec2 start = Place("Camera");
    MoveCamera(8, 4);
    // Shares of 0.5 and 0.25 turn a move of (8, 4) into (4, 1). The opposite layer goes to -4, and
    // the one barred from the outside stays put.
    EXPECT_LT(glm::distance(Place("with"), start + Vec2(4, 1)), 1e-3f);
    EXPECT_LT(glm::distance(Place("against"), start + Vec2(-4, 0)), 1e-3f);
    EXPECT_EQ(Place("within"), start);

    Hub().BGFollow = false;
    MoveCamera(2);
    // The move of 2 is held back while BGFollow is off. When it is on again the layer makes up its
    // share of 1, going from 4 to 5.
    EXPECT_NEAR(Place("with").x, start.x + 4, 1e-3f);
    Hub().BGFollow = true;
    Step();
    EXPECT_NEAR(Place("with").x, start.x + 5, 1e-3f);

    At<ParallaxOption>("Camera").moveParallax = true;
    // At a share of 0.5 this move would otherwise carry the layer 50 further.
    MoveCamera(100);
    EXPECT_NEAR(Place("with").x, start.x + 5, 1e-3f) << "measured afresh, without a jump";
}

TEST_F(Parallax, LayersStartAtTheCameraOnlyUpToSavePoint15) {
    for (const int saved : {15, 16}) {
        // Saved before the level opens, as the layer takes its place while starting. Save point 15
        // puts it at the camera, 16 leaves it at (700, 3).
        StorageLoadAndSave::SaveCheckPointData({.currentSaveID = saved});
        OpenWith("{name: layer, at: [700, 3], ParallaxLayer: {}}");
        EXPECT_EQ(Place("layer"), saved == 15 ? Place("Camera") : Vec2(700, 3));
    }
}

TEST_F(Parallax, ASmallZoneKeepsItsPlaceAndMovesOnlyInView) {
    OpenWith(R"({name: zone, at: [100, 3], Sprite: {size: 2}, ParallaxLayer_SmallZone: {},
                 ParallaxLayer: {speedX: 0.5}})");
    while (Place("Camera").x < 80) MoveCamera(1);
    EXPECT_EQ(Place("zone"), Vec2(100, 3));
    while (Place("Camera").x < 100) MoveCamera(1);
    // The zone comes into view when the camera is near 87, and half of the remaining 13 moves it
    // about 6.5.
    EXPECT_NEAR(Place("zone").x, 106.5f, 1.5f);
    while (Place("Camera").x < 200) MoveCamera(1);
    // Had it kept moving until the camera reached 200, it would be near 156.
    EXPECT_NEAR(Place("zone").x, 126.5f, 2.5f) << "it stopped on leaving the view";
}

TEST_F(Parallax, TheSkyAndTheAirStopOnTheWayOutAndComeBack) {
    OpenWith(R"({use: scenery/backdrop}, {use: scenery/sky_stop, at: [40, 0]},
                {use: scenery/air_stop, at: [40, 0], set: {world: outside}})");
    for (const bool back : {false, true}) {
        PutCat(40);
        // The cat is placed, not walked, so its facing is set by hand for each direction.
        Cat().moveProc->faceLeft = back;
        PutCat(back ? 35 : 45);
        EXPECT_EQ(Hub().BGFollow, back);
        EXPECT_EQ(At("/Backdrop/inside/stars").IsActive(), back);
        EXPECT_EQ(At("/Backdrop/outside/air").IsActive(), back);
    }
}

TEST_F(Parallax, ALoopingStripKeepsTheViewCoveredInItsOwnWorldOnly) {
    // The parts are listed out of order, so the loop cannot rely on their order as children.
    OpenWith(R"({name: strip, ScrollingScript: {speed: 10, isLooping: true}, children: [
                  {each: [[40, 3], [0, 3], [20, 3]], Sprite: {size: [20, 2]}}]})");
    Play(20);
    std::vector<float> xs;
    for (const Object* part : At("strip").ChildList()) xs.push_back(part->Position().x);
    std::ranges::sort(xs);
    // Three parts, each 20 wide, leave neither gap nor overlap when the outer centres are 40
    // apart.
    EXPECT_NEAR(xs[2] - xs[0], 40, 0.01f);
    // A part reaches 10 to each side of its centre, and the strip has to cover at least 12 to each
    // side of the camera.
    EXPECT_LT(xs[0] - 10, Place("Camera").x - 12);
    EXPECT_GT(xs[2] + 10, Place("Camera").x + 12);

    Hub().IsOutside = false;
    const Vec2 before = Place("strip");
    Step(5);
    EXPECT_EQ(Place("strip"), before);
}

TEST_F(Parallax, CloudsAreMadeDriftAndEnd) {
    OpenWith(R"({name: empty, CloudMachine: {MakeCloudTime: 1}},
                {at: [0, 9], CloudMachine: {Prewarm: true, MakeCloudTime: 2,
                                            CloudPrefabList: [{CloudObject: {LiveTime: 3}}]}})");
    // Prewarm gives a cloud before the first one is due. A second comes at 2 seconds, and this one
    // ends at its LiveTime of 3.
    const Ref<CloudObject> first = FindFirst<CloudObject>();
    Play(2.5f);
    EXPECT_EQ(FindAll<CloudObject>().size(), 2u);
    EXPECT_NEAR(first->Position().x, 2, 0.05f);
    EXPECT_NEAR(first->Position().y, 9, 2);
    Play(1);
    EXPECT_FALSE(first);
    // A machine with no clouds to make switches itself off.
    EXPECT_FALSE(At<CloudMachine>("empty").StartUp);
}

using Backdrop = Stage;

TEST_F(Backdrop, TheSkyFillsEveryViewAndChainsNeverShowTheirTops) {
    Load("{set: {chapter: kiln}, children: [{use: scenery/backdrop}]}");
    for (const Vec2 eye : {Vec2(-50, -40), Vec2(333, 0), Vec2(1000, 70)}) {
        for (const float height : {8.0f, 14.0f, 21.5f}) {
            // Half the size of a 21:9 view, so a height of 21.5 is about 50 wide.
            const Vec2 half = Vec2(21.0f / 9, 1) * height / 2.0f;
            const Rect view{eye - half, eye + half};
            const Rect sky = At<BackdropBand>("outside/sky").AreaIn(view);
            // A rectangle that holds both corners holds the whole view.
            EXPECT_TRUE(sky.Contains(view.min) && sky.Contains(view.max));
            EXPECT_GT(At<BackdropBand>("outside/air/chains").AreaIn(view).max.y, view.max.y);
            const Rect hills = At<BackdropBand>("outside/mid").AreaIn(view);
            // The hills need not fill the view, only reach across its middle.
            EXPECT_TRUE(hills.Overlaps(view) && hills.min.x <= eye.x && hills.max.x >= eye.x);
        }
    }
}

}  // namespace
}  // namespace talvoro
