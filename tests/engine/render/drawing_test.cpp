#include "engine/render/drawing.h"

#include <gmock/gmock.h>

#include "engine/core/content.h"
#include "engine/core/random.h"
#include "engine/device/surface.h"
#include "engine/frame.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/render/codecs.h"
#include "engine/render/color_effects.h"
#include "engine/render/sprite.h"
#include "support/stage.h"

namespace talvoro {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

MATCHER_P3(IsRgb, r, g, b, "") {
    return glm::distance(arg, Vec3(r, g, b)) < 4;
}

class Drawing : public Stage {
protected:
    void Show(const std::string& objects, const std::string& effects = "") {
        Load("[{name: Eye, at: [0, 0, -40], Camera: {}, " + effects + "}, " + objects + "]");
        Step();
    }

    // What the screen shows over that point of the world.
    static Vec3 Seen(Vec2 point, float z = 0) {
        DrawFrame();
        const glm::ivec2 at = Camera::Main()->WorldToScreen({point, z});
        const auto [width, height] = Display::Resolution();
        const std::vector<std::uint8_t> pixels = Surface::ReadPixels();
        const std::size_t i = ((height - 1 - at.y) * width + at.x) * 3;
        return {pixels.at(i), pixels.at(i + 1), pixels.at(i + 2)};
    }
};

class Watcher : public Component {
public:
    std::string heard;
    bool diesWhenSeen = false;

    void OnVisible() override {
        heard += '+';
        if (diesWhenSeen) Owner().DestroyNow();
    }
    void OnInvisible() override { heard += '-'; }
};

TEST_F(Drawing, SortsByOrderThenDepthAndBlends) {
    Show(R"({at: [-4, 0, 5], Sprite: {size: 2, color: [1, 0, 0], order: 1}},
            {at: [-4, 0], Sprite: {size: 2, color: [0, 1, 0]}},
            {at: [0, 0], Sprite: {size: 2, color: [0, 0, 1, 0.5]}},
            {at: [0, 0, 5], Sprite: {size: 2, color: [0, 1, 0]}},
            {at: [4, 0], Sprite: {size: 2, color: [1, 0, 0]}},
            {at: [4, 0], Sprite: {size: 2, color: [0, 9, 0, 0.5], additive: true}},
            {at: [8, 0], layer: Water, Sprite: {size: 2}})");
    At<Camera>("Eye").layers = LayerMask::Of({"Default"});
    EXPECT_THAT(Seen({-4, 0}), IsRgb(255, 0, 0));
    EXPECT_THAT(Seen({0, 0}), IsRgb(0, 127, 127));
    EXPECT_THAT(Seen({4, 0}), IsRgb(255, 127, 0));
    EXPECT_THAT(Seen({8, 0}), IsRgb(0, 0, 0));
}

TEST_F(Drawing, ProjectsWhereTheCameraSaysUnderRollAndEitherLens) {
    Show("{at: [6, 3, 12], Sprite: {size: 0.3}}");
    At("Eye").SetAngle(20);
    for (const bool orthographic : {false, true}) {
        Camera& camera = At<Camera>("Eye");
        camera.orthographic = orthographic;
        EXPECT_THAT(Seen({6, 3}, 12), IsRgb(255, 255, 255));
        EXPECT_LT(
            glm::distance(camera.ScreenToWorld(camera.WorldToScreen({6, 3, 12}), 12), {6, 3, 12}),
            1e-3);
    }
}

// A material turns the cutting off, which gives a picture to hold the cut one against.
TEST_F(Drawing, CuttingAPictureIntoPatchesDoesNotShow) {
    for (const std::string look :
         {"picture: loading/valley/sky, size: [24, 13]",
          "picture: loading/valley/hill, flipX: true, color: [1, 1, 0, 0.8]",
          "picture: loading/valley/hill, color: [255, 255, 255, 1]",
          "picture: level/ember, size: [40, 9], fill: Tiled"}) {
        std::vector<std::uint8_t> pixels[2];
        for (const int whole : {0, 1}) {
            Show("{Sprite: {" + look + (whole ? ", material: {}}}" : "}}"));
            DrawFrame();
            pixels[whole] = Surface::ReadPixels();
        }
        int worst = 0;
        for (std::size_t i = 0; i < pixels[0].size(); ++i) {
            worst = std::max(worst, std::abs(pixels[0][i] - pixels[1][i]));
        }
        EXPECT_LE(worst, 6) << look;
        EXPECT_GT(std::ranges::max(pixels[0]), 30) << look;
    }
}

TEST_F(Drawing, EveryShaderCompiles) {
    for (const std::string& name : content::List("shaders", ".glsl")) {
        if (name.starts_with('_')) continue;
        Show("{Sprite: {size: 1, material: {shader: " + name + "}}}");
        EXPECT_NO_THROW(DrawFrame()) << name;
    }
}

TEST_F(Drawing, EffectsChainAndRestWhenTheyHaveNothingToDo) {
    Show("{Sprite: {size: 2, color: [1, 0.5, 0]}}",
         "Bloom: {intensity: 0}, ToneMapping: {}, ColorGrading: {}");
    for (const Ref<ImageEffect>& effect : At("Eye").GetAll<ImageEffect>())
        EXPECT_FALSE(effect->HasWork());

    At<ToneMapping>("Eye").remapCurve = {.second = {1, 0.5f}, .slopes = {0.5f, 0.5f}};
    EXPECT_THAT(Seen({0, 0}), IsRgb(127, 64, 0));
    At<ColorGrading>("Eye").saturation = 0;
    EXPECT_THAT(Seen({0, 0}), IsRgb(76, 76, 76));
    EXPECT_THAT(Seen({1.2f, 0}), IsRgb(0, 0, 0));
    At<Bloom>("Eye").intensity = 2;
    EXPECT_GT(Seen({1.2f, 0}).r, 10);
    EXPECT_THAT(Seen({6, 0}), IsRgb(0, 0, 0));
    EXPECT_LT(Seen({0, 0}).r, 130);  // the curve still holds
}

// Far from every camera for a while, a picture gives its pixels back, and reads them again when it
// comes into view.
TEST_F(Drawing, APictureLongOutOfViewShowsAgainWhenItComesBack) {
    Show("{Sprite: {picture: loading/valley/hill}}");
    const Vec3 before = Seen({0, 0});
    At("Eye").SetPosition({1000, 0, -40});
    for (int frame = 0; frame < 700; ++frame) {
        Step();
        DrawFrame();
    }
    At("Eye").SetPosition({0, 0, -40});
    Step();
    EXPECT_THAT(Seen({0, 0}), IsRgb(before.r, before.g, before.b));
    EXPECT_GT(before.r + before.g + before.b, 30);
}

// The device takes rows from the bottom, and a mipmapped texture's smaller levels average two by
// two, as the device would make them.
TEST(Texture, ArrangesRowsFromTheBottomAndHalvesEachLevel) {
    const Image image{3, 2, {0,  0,  0,  0,  4,  4,  4,  4,  8,   8,   8,   8,
                             12, 12, 12, 12, 16, 16, 16, 16, 200, 200, 200, 200}};
    const Texture::Levels plain = Texture::Arrange(image, false);
    ASSERT_EQ(plain.size(), 1);
    EXPECT_EQ(plain[0][0], 12);
    EXPECT_EQ(plain[0][12], 0);
    const Texture::Levels mipmapped = Texture::Arrange(image, true);
    ASSERT_EQ(mipmapped.size(), 2);
    EXPECT_EQ(mipmapped[1], std::vector<std::uint8_t>(4, 8));  // (12 + 16 + 0 + 4) / 4
}

TEST_F(Drawing, ACameraDrawsIntoATextureThatAMaterialShows) {
    Show(R"({name: Far, at: [0, 500, -40], Camera: {background: [0, 0, 1]}},
            {at: [0, 505], Sprite: {size: [40, 10], color: [1, 0, 0]}},
            {name: Window, Sprite: {fullView: true}})");
    At<Sprite>("Window").OwnMaterial()->mainTexture = At<Camera>("Far").target =
        std::make_shared<RenderTexture>(64, 36);
    EXPECT_THAT(Seen({11, 5}), IsRgb(255, 0, 0));
    EXPECT_THAT(Seen({-11, -5}), IsRgb(0, 0, 255));
}

TEST_F(Drawing, ATrailFollowsAndFades) {
    Show("{name: Comet, Trail: {time: 0.5, width: 1, endWidth: 1}}");
    for (int i = 0; i < 10; ++i) {
        At("Comet").Translate({0.5f, 0, 0});
        Step();
    }
    EXPECT_GT(Seen({2.5f, 0}).r, 150);
    Play(0.6f);
    EXPECT_THAT(Seen({2.5f, 0}), IsRgb(0, 0, 0));
}

TEST_F(Drawing, TerrainFillsItsOutlineAndAGhostOnlyMarksIt) {
    const std::string notched =
        "PolygonCollider: {points: [[-900, 0], [0, 0], [0, -4], [4, -4], [4, 0], [900, 0], [900, "
        "-20], [-900, -20]]}";
    Show("{" + notched + ", Terrain: {palette: wood_outside}}");
    EXPECT_GT(Seen({-3, -0.08f}).g, 180);  // the bright edge
    EXPECT_GT(Seen({2, -4.08f}).g, 180);
    EXPECT_GT(Seen({-3, -2}).r, 30);
    EXPECT_THAT(Seen({2, -2}), IsRgb(0, 0, 0));
    At("Eye").Translate({800, 0, 0});
    EXPECT_GT(Seen({800, -0.08f}).g, 180);

    Show("{" + notched + ", Terrain: {palette: wood_outside, ghost: true}}");
    EXPECT_LT(Seen({-3, -2}).r, 30);
}

TEST_F(Drawing, TellsObjectsWhenTheyComeIntoViewWithNoDisplay) {
    Show(
        "{name: Cart, at: [100, 0], children: [{name: Box, Sprite: {size: 2}}]}, {name: Moth, at: "
        "[100, 0], Sprite: {size: 1}}");
    const Ref<Watcher> box = At("Box").Add<Watcher>();
    const Ref<Watcher> moth = At("Moth").Add<Watcher>([](Watcher& it) { it.diesWhenSeen = true; });
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, ""},
        {[] {
             At("Eye").Translate({90, 0, 0});
         },
         "+"},
        {[] {
             At("Cart").Translate({4, 0, 0});
         },
         "+-"},
        {[] {
             At("Cart").Translate({0, 0, 30});
         },
         "+-+"},  // the view widens with depth
        {[] { At<Sprite>("Box").SetEnabled(false); }, "+-+-"}};
    for (const auto& [change, heard] : steps) {
        change();
        Step(2);
        EXPECT_EQ(box->heard, heard);
    }
    EXPECT_FALSE(moth);
    EXPECT_FALSE(Surface::HasContext());
}

TEST_F(Drawing, TheIndexFindsExactlyWhatTheCameraSees) {
    Show("{name: Crowd, children: [{repeat: 1500, Sprite: {size: 1}}]}");
    Random random;
    const auto spread = [&](float most) { return most * std::pow(random.Value(), 4.f); };
    int seen = 0;
    for (int round = 0; round < 20; ++round) {
        for (const Ref<Object>& each : At("Crowd").Children()) {
            if (round > 0 && random.Value() < 0.8f) continue;
            each->SetPosition(
                {random.Range(-300.f, 300.f), random.Range(-60.f, 60.f), spread(2500) - 45});
            each->SetLocalScale({spread(1500), spread(30), 1});
            each->SetActive(random.Value() < 0.9f);
        }
        At("Eye").SetPosition({random.Range(-300.f, 300.f), random.Range(-60.f, 60.f), -40});
        Step();
        for (const Ref<Sprite>& sprite : FindAll<Sprite>()) {
            ASSERT_EQ(sprite->IsVisible(), Camera::Main()->Sees(sprite->WorldBounds()));
            seen += sprite->IsVisible();
        }
    }
    EXPECT_GT(seen, 500);
}

TEST_F(Drawing, ANamedMaterialIsSharedUntilARendererOrAClipTakesItsOwn) {
    Show("{repeat: 3, name: s$i, Sprite: {size: 1, material: bossPeek}}");
    const auto saturation = [](const char* name) {
        return At<Sprite>(name).material->GetFloat("_SaturationAmount");
    };
    EXPECT_EQ(saturation("s0"), 1);  // the shader's default
    At<Sprite>("s0").material->SetFloat("_SaturationAmount", 2);
    EXPECT_EQ(saturation("s2"), 2);
    At<Sprite>("s1").OwnMaterial()->SetFloat("_SaturationAmount", 3);
    Binding::To(At("s2"), "Sprite.material._SaturationAmount").Set(Vec4(4));
    EXPECT_EQ(Vec3(saturation("s0"), saturation("s1"), saturation("s2")), Vec3(2, 3, 4));
}

TEST_F(Drawing, MistakesInContentStopTheLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {"Sprite: {picture: no/such}", "no picture \"no/such\""},
        {"Sprite: {material: nosuch}", "no material"},
        {"Sprite: {material: {shader: nosuch}}", "no shader"},
        {"Sprite: {material: {shader: tinted, _Alhpa: 1}}", "no property \"_Alhpa\""},
        {"Mesh: {vertices: [{at: [0, 0]}], triangles: [0, 1, 2]}", "don't fit"},
        {"Terrain: {palette: wood_outside}", "needs a PolygonCollider"}};
    for (const auto& [text, cause] : cases) {
        const std::string object = "{" + std::string(text) + "}";
        EXPECT_THAT([&] { Show(object); }, ThrowsMessage<ContentError>(HasSubstr(cause)));
    }
}

}  // namespace
}  // namespace talvoro
