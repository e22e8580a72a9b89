/*
 * Checks plants from the making of their mesh to their movement when the cat touches them. Convert
 * loads a single sprite and returns it once it has been turned into a grid, for tests of vertices,
 * colours and trigger size. OpenWith puts plants into a playable level instead, where the cat is
 * driven by input or dropped, and the bend is read from the mesh's material.
 */
#include "engine/device/input.h"
#include "engine/motion/particles.h"
#include "engine/physics/volumes.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "level/dressing/create_mesh.h"
#include "level/dressing/sway_control.h"
#include "support/level.h"

namespace talvoro {
namespace {

class Plants : public Level {
protected:
    void OpenWith(const std::string& plants) {
        Open("{use: level/worlds, children: [{use: level/checkpoint}, " + plants + "]}");
        PlayUntil(HasInput);
    }

    // A plant of 1.1 by 1.1.
    CreateMesh& Convert(const std::string& fields) {
        Load(
            "[{name: P, Sprite: {picture: dressing/plants/blades@wood_outside, order: 7, "
            "flipX: true}, SwayControl: {}, CreateMesh: {" +
            fields + "}}]");
        return At<CreateMesh>("P");
    }
};

TEST_F(Plants, ASpriteBecomesAGridThatIsLoosestFarFromItsAnchor) {
    const struct {
        const char* mode;
        int anchored, tip;
    } cases[] = {{"Bottom", 10, 430}, {"Top", 430, 10}, {"Left", 210, 230}, {"Right", 230, 210}};
    // The grid has 21 vertices a side: 21 * 21 = 441, and 20 * 20 cells of two triangles make 2400
    // indices. Vertices are numbered by row from the bottom, so 10 and 430 are the middles of the
    // bottom and top edges, 210 and 230 those of the left and right, and 220 is the centre.
    for (const auto& [mode, anchored, tip] : cases) {
        Convert(std::string("oscillationY: 2, _mode: ") + mode);
        const Mesh& mesh = At<Mesh>("P");
        ASSERT_EQ(mesh.vertices.size(), 441u);
        EXPECT_EQ(mesh.triangles.size(), 2400u);
        EXPECT_EQ(mesh.vertices[anchored].color.b, 0) << mode;
        EXPECT_FLOAT_EQ(mesh.vertices[220].color.b, 0.05f) << mode;
        EXPECT_FLOAT_EQ(mesh.vertices[tip].color.a, 0.4f) << mode;
    }
    EXPECT_FALSE(At("P").Get<Sprite>());
    EXPECT_EQ(At<Mesh>("P").order, 7);
    EXPECT_EQ(At<Mesh>("P").material->GetFloat("_FlipX"), 1);
}

TEST_F(Plants, TheHeightShareCountsTwiceInTheGridAndOnceInTheTrigger) {
    const CreateMesh& plant = Convert("xSizePercent: 0.5, ySizePercent: 0.5");
    // The height is halved twice, 1.1 * 0.5 * 0.5 = 0.275, and the width once to 0.55, or 0.275 to
    // each side. The trigger's height is halved once, to 0.55.
    EXPECT_NEAR(plant.vertices.front().y, -0.275f, 1e-3);
    EXPECT_NEAR(plant.vertices.back().y, 0, 1e-3);
    EXPECT_NEAR(plant.vertices.back().x, 0.275f, 1e-3);
    EXPECT_NEAR(plant.box->size.y, 0.55f, 1e-3);
}

TEST_F(Plants, OneWithoutATriggerHasOnlyWindAndOneWithoutAPictureIsLeftAlone) {
    Convert("openCollider: false, swayPower: 2");
    EXPECT_FALSE(At("P").Get<BoxVolume>());
    // With no trigger nothing can touch the plant, so its sway is switched off and only the wind
    // settings reach the material.
    EXPECT_FALSE(At<SwayControl>("P").IsEnabled());
    EXPECT_EQ(At<Mesh>("P").material->GetFloat("_BendPower"), 2);

    Load("[{name: P, Sprite: {}, CreateMesh: {}}]");
    Step();
    EXPECT_FALSE(At<CreateMesh>("P").IsEnabled());
    EXPECT_FALSE(At("P").Get<Mesh>());
}

TEST_F(Plants, GrassLeansTheWayTheCatRanAndComesToRest) {
    OpenWith("{use: dressing/grass, name: G, at: [3, 0]}");
    const SwayControl& grass = At<SwayControl>("G/plant");
    // Multiplying by way turns a lean to the left positive, so the same checks serve both
    // directions.
    for (const auto& [key, way] : {std::pair{Control::Right, 1.f}, {Control::Left, -1.f}}) {
        Input::Feed(key, true);
        PlayUntil([&] { return grass.touched; }, 2);
        Play(0.3f);
        const Material& look = *At<Mesh>("G/plant").material;
        const Vec4 force = look.GetVector("_TouchBendingForce");
        EXPECT_GT(force.x * force.w * way, 0.5f);
        // Turning the upright vector by the matrix shows the lean as its x part.
        EXPECT_GT((look.GetMatrix("_RotMatrix") * Vec4(0, 1, 0, 0)).x * way, 0.02f);
        Play(0.3f);
        Input::Feed(key, false);
        // Two waits of 0.3 seconds have passed since the touch, so 0.6 is taken off the full
        // duration.
        EXPECT_NEAR(PlayUntil([&] { return !grass.touched; }), grass.duration - 0.6f, 0.1f);
        EXPECT_NEAR(look.GetVector("_TouchBendingForce").w, 0, 0.02f);
    }
}

TEST_F(Plants, AMushroomBouncesOnlyUnderAFallingCat) {
    OpenWith(
        "{use: dressing/mushroom, name: M, at: [3, 0]}, {use: dressing/mushroom, name: N, at: [6, "
        "0]}");
    PutCat(3);
    // A cat that is merely put down on the mushroom does not count as falling on it.
    EXPECT_FALSE(At<MushRoomSwayControl>("M").touched);

    Cat().SetPosition({3, 3, 0});
    PlayUntil([] { return At<Particles>("M/spores").IsPlaying(); }, 2);
    Play(0.2f);
    EXPECT_GT(At<Mesh>("M").material->GetFloat("_Twist"), 1);
    // The twist must be kept for each mushroom apart, or landing on one would bend every other
    // that uses the material.
    EXPECT_EQ(At<Mesh>("N").material->GetFloat("_Twist"), 0) << "they share a material";
}

}  // namespace

}  // namespace talvoro
