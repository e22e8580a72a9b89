/*
 * Draws small scenes and compares the pixels that come out, and checks the steps before them:
 * cutting pictures into patches, packing and block coding, mipmap levels, visibility and the
 * outline of the ground. Show loads a scene around the camera Eye and steps it once. Seen and
 * SeenAlong draw a frame and read back what lies over a point of the world, so each call to them
 * is also one more frame. Where two images are compared for likeness, a second check on brightness
 * often makes sure that they aren't alike merely because both are black. Cases that must work with
 * no display step the scene without drawing it.
 */
#include "engine/render/drawing.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/content.h"
#include "engine/core/random.h"
#include "engine/device/surface.h"
#include "engine/frame.h"
#include "engine/render/blocks.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/render/codecs.h"
#include "engine/render/color_effects.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/picture_cut.h"
#include "engine/render/sprite.h"
#include "engine/render/terrain.h"
#include "engine/render/terrain_chunk.h"
#include "engine/render/texture.h"
#include "support/stage.h"

namespace talvoro {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The distance is taken over all three channels together: 2 off in each is about 3.5 and passes, 3
// off in each is about 5.2 and doesn't.
MATCHER_P3(IsRgb, r, g, b, "") {
    return glm::distance(arg, Vec3(r, g, b)) < 4;
}

class Drawing : public Stage {
protected:
    // The effects are written into the camera's own object, as further components beside Camera.
    // The step afterwards lets the scene take its places before anything is looked at.
    void Show(const std::string& objects, const std::string& effects = "") {
        Load("[{name: Eye, at: [0, 0, -40], Camera: {}, " + effects + "}, " + objects + "]");
        Step();
    }

    // What the screen shows over that point of the world.
    static Vec3 Seen(Vec2 point, float z = 0) { return SeenAlong({point}, z).front(); }

    // One frame and one reading serve all the points, which matters for the cases that probe
    // hundreds of them. The colours come back in the order of the points.
    static std::vector<Vec3> SeenAlong(const std::vector<Vec2>& points, float z = 0) {
        DrawFrame();
        const auto [width, height] = Display::Resolution();
        const std::vector<std::uint8_t> pixels = Surface::ReadPixels();
        std::vector<Vec3> seen;
        for (const Vec2 point : points) {
            const glm::ivec2 at = Camera::Main()->WorldToScreen({point, z});
            // Points on the screen and the pixels read back count their rows from opposite ends,
            // so the row is turned over: at a height of 540, row 0 becomes 539. There are three
            // bytes to a pixel.
            const std::size_t i = ((height - 1 - at.y) * width + at.x) * 3;
            seen.emplace_back(pixels.at(i), pixels.at(i + 1), pixels.at(i + 2));
        }
        return seen;
    }
};

class Watcher : public Component {
public:
    std::string heard;
    bool diesWhenSeen = false;

    void OnVisible() override {
        heard += '+';
        // Destroys the object from inside its own callback, so whoever tells the objects must cope
        // with one that goes away meanwhile.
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
    // Red is 5 further back than green, but its order of 1 puts it on top.
    EXPECT_THAT(Seen({-4, 0}), IsRgb(255, 0, 0));
    // Blue at half strength over the green behind it: 127 of each.
    EXPECT_THAT(Seen({0, 0}), IsRgb(0, 127, 127));
    // The green of 9 is held to 1 before its alpha of 0.5 counts, so it adds 127 and not more, and
    // the red below keeps its full 255.
    EXPECT_THAT(Seen({4, 0}), IsRgb(255, 127, 0));
    EXPECT_THAT(Seen({8, 0}), IsRgb(0, 0, 0));
}

TEST_F(Drawing, ProjectsWhereTheCameraSaysUnderRollAndEitherLens) {
    Show("{at: [6, 3, 12], Sprite: {size: 0.3}}");
    // With the sprite off centre, deep in the scene and just 0.3 wide, a small error in roll or
    // lens would make the probe miss it.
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
         {"picture: loading/valley/skyLeft, size: [12, 13]",
          "picture: loading/valley/hillLeft, flipX: true, color: [1, 1, 0, 0.8]",
          "picture: loading/valley/hillLeft, color: [255, 255, 255, 1]",
          "picture: level/ember, size: [40, 9], fill: Tiled"}) {
        std::vector<std::uint8_t> pixels[2];
        for (const int whole : {0, 1}) {
            // Over a colour, so that a part drawn opaque where it is not would show.
            Show("{Sprite: {" + look + (whole ? ", material: {}}}" : "}}") +
                 ", {at: [0, 0, 5], Sprite: {fullView: true, color: [0.2, 0.5, 0.9]}}");
            DrawFrame();
            pixels[whole] = Surface::ReadPixels();
        }
        int worst = 0;
        for (std::size_t i = 0; i < pixels[0].size(); ++i) {
            worst = std::max(worst, std::abs(pixels[0][i] - pixels[1][i]));
        }
        // Plain patches are drawn as the colours they are, the whole picture as its blocks hold it.
        EXPECT_LE(worst, 8) << look;
        // Two black images would be alike as well.
        EXPECT_GT(std::ranges::max(pixels[0]), 30) << look;
    }
}

// Only what is opaque as far as the filter reaches may be drawn over what is behind unblended.
TEST(PictureCut, TexturedPartsCoverOnlyWhereNothingWithinTheFilterShowsThrough) {
    Image image{64, 64, {}};
    Random random;
    for (int i = 0; i < 64 * 64; ++i) {
        // Noise keeps the cells from being one plain colour, which would be cut into another kind
        // of patch.
        const auto grey = static_cast<std::uint8_t>(random.Range(0, 256));
        image.pixels.insert(image.pixels.end(), {grey, grey, grey, 255});
    }
    image.pixels[(10 * 64 + 18) * 4 + 3] =
        254;  // in the second cell of the top row, 2 from the first
    const auto kindAt = [](const std::vector<PicturePatch>& patches, Vec2 point) {
        for (const PicturePatch& patch : patches) {
            if (patch.area.Contains(point)) return patch.kind;
        }
        // No check below expects a Wash, so a point that lies in no patch fails there.
        return PicturePatch::Kind::Wash;
    };
    using Kind = PicturePatch::Kind;
    const std::vector<PicturePatch> tight = CutIntoPatches(image, 1);
    const std::vector<PicturePatch> wide = CutIntoPatches(image, 6);
    const Vec2 first{0.1f, 0.9f};
    const Vec2 second{0.375f, 0.9f};
    const Vec2 last{0.9f, 0.1f};
    // The clear pixel is in column 18, and the first cell ends at 16. A reach of 1 from that cell
    // stops short of it and a reach of 6 doesn't, so the same cell covers in the one cut and not
    // in the other.
    EXPECT_EQ(kindAt(tight, first), Kind::Covering);
    EXPECT_EQ(kindAt(tight, second), Kind::Textured);
    EXPECT_EQ(kindAt(wide, first), Kind::Textured);
    EXPECT_EQ(kindAt(wide, last), Kind::Covering);
}

// Packed, each textured patch keeps its pixels and the rim that the filter reads around them,
// which past the picture's edge repeats the edge as the device would.
TEST(PictureCut, PackingKeepsWhatTheFilterOfEachTexturedPatchReads) {
    Image image{96, 64, std::vector<std::uint8_t>(std::size_t{96} * 64 * 4)};
    Random random;
    const auto paint = [&](PixelRect area) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                for (int c = 0; c < 4; ++c) {
                    image.pixels[((y * 96 + x) * 4) + c] =
                        static_cast<std::uint8_t>(random.Range(0, 256));
                }
            }
        }
    };
    paint({0, 0, 16, 16});   // in a corner
    paint({40, 30, 21, 5});  // across four cells
    for (const int grid : {1, 4}) {
        std::vector<PicturePatch> patches = CutIntoPatches(image, 1);
        const Image packed = PackPatches(image, patches, 1, grid);
        ASSERT_GT(packed.width, 0);
        EXPECT_EQ(packed.width % grid, 0);
        EXPECT_EQ(packed.height % grid, 0);

        int textured = 0;
        for (const PicturePatch& patch : patches) {
            // The kinds are compared by their order: those below Textured have no pixels of their
            // own to look up.
            if (patch.kind < PicturePatch::Kind::Textured) continue;
            ++textured;
            // Patches count their height from the bottom and images count rows from the top, so
            // the upper edge of a patch gives its first row.
            const glm::ivec2 from =
                glm::round(Vec2(patch.area.min.x, 1 - patch.area.max.y) * Vec2(96, 64));
            const glm::ivec2 to = glm::round(Vec2(patch.texels.min.x, 1 - patch.texels.max.y) *
                                             Vec2(packed.width, packed.height));
            const glm::ivec2 size = glm::round(patch.area.Size() * Vec2(96, 64));
            EXPECT_EQ(size, glm::ivec2(glm::round(patch.texels.Size() *
                                                  Vec2(packed.width, packed.height))));
            // From -1 up to and including the size, which takes in the rim of one pixel on each
            // side that the reach of 1 asks for.
            for (int y = -1; y <= size.y; ++y) {
                for (int x = -1; x <= size.x; ++x) {
                    // Held within the picture, so past its edge the nearest edge pixel is the one
                    // expected.
                    const std::uint8_t* want =
                        image.At(std::clamp(from.x + x, 0, 95), std::clamp(from.y + y, 0, 63));
                    ASSERT_EQ(std::memcmp(packed.At(to.x + x, to.y + y), want, 4), 0)
                        << x << ", " << y << " of the patch at " << from.x << ", " << from.y;
                }
            }
            // The same squares of the grid, counted from the bottom left of each.
            EXPECT_EQ((from.x - to.x) % grid, 0);
            EXPECT_EQ(((64 - from.y) - (packed.height - to.y)) % grid, 0);
        }
        EXPECT_GE(textured, 2);
    }

    paint({0, 0, 96, 64});  // nothing left to leave out
    std::vector<PicturePatch> patches = CutIntoPatches(image, 1);
    const std::vector<PicturePatch> before = patches;
    // A width of 0 says that packing wasn't worth it, and the patches must then still point into
    // the picture as it was.
    EXPECT_EQ(PackPatches(image, patches, 1).width, 0);
    EXPECT_EQ(patches.front().texels.max, before.front().texels.max);
}

// Blocks keep a picture close, with what is wholly clear or wholly opaque as it was, also in
// part blocks at the edges.
TEST(Blocks, HoldAPictureCloseAndItsClearAndOpaquePartsExactly) {
    constexpr int kWidth = 37;
    constexpr int kHeight = 18;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // A clear part, an opaque part and a part that fades by rows. The borders at 12 and 24
            // are multiples of 4, so no block mixes two parts, and the exact alphas can be asked
            // for.
            const auto alpha = static_cast<std::uint8_t>(x < 12 ? 0 : x < 24 ? 255 : 10 * y);
            // Scaled by alpha, so clear pixels are black too. The largest value, 303 * 170 / 255 =
            // 202, still fits into a byte.
            const auto shade = static_cast<std::uint8_t>((x * 7 + y * 3) * alpha / 255);
            pixels.insert(pixels.end(), {shade, static_cast<std::uint8_t>(alpha / 2), 0, alpha});
        }
    }
    const std::vector<std::uint8_t> blocks = ToBlocks(pixels, kWidth, kHeight);
    EXPECT_EQ(blocks.size(), BlockBytes(kWidth, kHeight));
    // Blocks are 4 by 4 pixels and 16 bytes long. A width of 37 needs 10 of them and a height of
    // 18 needs 5, with the last ones filled in part.
    EXPECT_EQ(blocks.size(), std::size_t{10} * 5 * 16);
    const std::vector<std::uint8_t> back = FromBlocks(blocks, kWidth, kHeight);
    ASSERT_EQ(back.size(), pixels.size());
    double error = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const int difference = std::abs(back[i] - pixels[i]);
        error += difference;
        EXPECT_LE(difference, 24) << "byte " << i;
        // Each fourth byte is an alpha. Colours may be off by a little, but 0 and 255 must come
        // back exactly, or clear parts would leave a haze and opaque ones would let something
        // through.
        if (i % 4 == 3 && (pixels[i] == 0 || pixels[i] == 255)) {
            EXPECT_EQ(back[i], pixels[i]) << "alpha of pixel " << i / 4;
        }
    }
    EXPECT_LT(error / static_cast<double>(pixels.size()), 2.0);
}

TEST_F(Drawing, AFittedFillEndsOnAWholeTile) {
    for (const std::string fill : {"Fitted", "Tiled"}) {
        // 2.6 embers wide: three a little wider than their own, or two and a part.
        Show("{scale: 10, Sprite: {picture: level/ember, size: [1.768, 0], fill: " + fill + "}}");
        const float tile = 17.68f / 3;
        std::vector<Vec2> firstAndLast;
        // Points come in pairs, at the same share of the first and of the last third of the
        // sprite. At a share of 0.5 these are x = -5.89 and x = 5.89. If whole tiles fill the
        // width, both show the same spot of the picture.
        for (float share = 0.05f; share < 1; share += 0.05f) {
            firstAndLast.emplace_back(-8.84f + share * tile, 1);
            firstAndLast.emplace_back(-8.84f + (2 + share) * tile, 1);
        }
        const std::vector<Vec3> seen = SeenAlong(firstAndLast);
        float worst = 0;
        for (std::size_t i = 0; i < seen.size(); i += 2) {
            const Vec3 change = glm::abs(seen[i] - seen[i + 1]);
            worst = std::max({worst, change.x, change.y, change.z});
        }
        // Only the soft edges of the flame may fall on other pixels.
        if (fill == "Fitted") {
            EXPECT_LT(worst, 60);
        } else {
            // With a part tile at the end the thirds don't match the tiles, so the pairs must
            // differ clearly. This also shows that the points would catch a bad fit.
            EXPECT_GT(worst, 150);
        }
    }
}

// A picture's texture. Written as an image, it comes with its smaller levels, made as it is read;
// written in parts, the device makes them.
class Mipmapped : public Texture {
public:
    Mipmapped(int width, int height) : Texture(width, height) { mipmapped_ = true; }
};

TEST_F(Drawing, SmallerLevelsOfAPictureAreThoseTheDeviceWouldMake) {
    // The second size has odd sides, where a level can't be exactly half of the one above it.
    for (const auto& [width, height] : {std::pair{256, 128}, std::pair{203, 77}}) {
        Random random;
        std::vector<std::uint8_t> pixels(std::size_t{4} * width * height);
        for (std::uint8_t& byte : pixels) byte = static_cast<std::uint8_t>(random.Range(0, 255));
        Mipmapped whole(width, height);
        Mipmapped halves(width, height);
        whole.Write(Image{width, height, pixels});
        const int cut = height / 2;
        // Both textures hold the same pixels at full size. They differ in how they were written,
        // and so in who made the smaller levels.
        halves.Write({0, 0, width, cut}, pixels);
        halves.Write({0, cut, width, height - cut},
                     std::span(pixels).subspan(std::size_t{4} * width * cut));

        std::vector<std::uint8_t> shown[2];
        for (Texture* texture : {&whole, &halves}) {
            DrawOnScreen([&](Painter& painter) {
                const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
                for (const float scale : {0.6f, 0.3f, 0.12f}) {
                    // The three sizes call for different levels. Their left edges, at 360, 180 and
                    // 72, keep them clear of one another.
                    const Vec2 at{600 * scale, 40};
                    painter.DrawQuad({at, at + size * scale}, {{0, 0}, {1, 1}}, {},
                                     {texture, nullptr, Blend::Opaque});
                }
            });
            FinishDrawing();
            // The comparison serves as the index: 0 for the texture written whole, 1 for the one
            // written in halves.
            shown[texture == &halves] = Surface::ReadPixels();
        }
        int worst = 0;
        for (std::size_t i = 0; i < shown[0].size(); ++i) {
            worst = std::max(worst, std::abs(shown[0][i] - shown[1][i]));
        }
        EXPECT_LE(worst, 3) << width << " by " << height;
        EXPECT_GT(std::ranges::max(shown[0]), 100);
    }
}

// A picture with mipmaps keeps only the levels that the screen shows: at 540 lines its largest
// is finer than the screen, and what it looks like doesn't change for leaving it out. When a
// larger screen or a closer camera shows the picture larger, the level comes back while it is
// drawn, and stays.
TEST_F(Drawing, APictureKeepsOnlyTheLevelsThatTheScreenShows) {
    struct Case {
        const char* picture;
        PixelSize screen;
        float eye;
    };
    // The first case enlarges the picture with a larger screen, the second by bringing the camera
    // closer on the same screen.
    for (const auto& [name, screen, eye] : {Case{"quests/turtle/shell", {1920, 1080}, -40},
                                            Case{"story/kiln_room/bubble", {960, 540}, -25}}) {
        const Picture& picture = *Picture::Find(name);
        const Texture& texture = *picture.GetTexture();
        const int whole = texture.Width();
        // Set before the scene loads, so that the picture is first shown at the small size.
        Display::SetResolution({960, 540});
        Show(fmt::format("{{Sprite: {{picture: {}}}}}", name));
        DrawFrame();
        const std::vector<std::uint8_t> spared = Surface::ReadPixels();
        EXPECT_EQ(texture.Width(), whole / 2) << name;

        Display::SetResolution(screen);
        At("Eye").SetPosition({0, 0, eye});
        // The level is fetched while frames go on, so this draws and waits in turn, for up to 100
        // frames with 10 ms before each. It stops as soon as the full width is back.
        for (int frame = 0; frame < 100 && texture.Width() != whole; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            DrawFrame();
        }
        EXPECT_EQ(texture.Width(), whole) << name;

        Display::SetResolution({960, 540});
        At("Eye").SetPosition({0, 0, -40});
        DrawFrame();
        // Back at the small size, the level isn't dropped again. The frame just drawn with it can
        // therefore be held against the one drawn without it.
        EXPECT_EQ(texture.Width(), whole) << name;
        const std::vector<std::uint8_t> full = Surface::ReadPixels();
        ASSERT_EQ(full.size(), spared.size());
        int worst = 0;
        for (std::size_t i = 0; i < full.size(); ++i) {
            worst = std::max(worst, std::abs(full[i] - spared[i]));
        }
        EXPECT_LE(worst, 3) << name;
        EXPECT_GT(std::ranges::max(full), 100) << name;
    }
}

TEST_F(Drawing, EveryShaderCompiles) {
    for (const std::string& name : content::List("shaders", ".glsl")) {
        if (name.starts_with('_')) continue;
        Show("{Sprite: {size: 1, material: {shader: " + name + "}}}");
        // An unknown shader already stops the load, but what is wrong within a shader shows when
        // it is put to use, so the drawing is what is watched here.
        EXPECT_NO_THROW(DrawFrame()) << name;
    }
}

// Fades and haze are properties of the one sprite shader, which by default draws as no material
// does, and with no picture too.
TEST_F(Drawing, ASpritesMaterialFadesAndHazesItAndItsDefaultsChangeNothing) {
    // Expected values start from a red of 255. _Alpha and _Transparent multiply, 0.5 * 0.5 * 255 =
    // 64. A haze of a quarter leaves 191 of the red and adds 64 of blue. A full haze replaces the
    // colour but not the alpha, so half a blue is left over the black behind.
    const std::pair<const char*, Vec3> cases[] = {
        {"", {255, 0, 0}},
        {", material: {shader: sprite}", {255, 0, 0}},
        {", material: {shader: sprite, _TintColor: [1, 1, 1, 0.5]}", {128, 0, 0}},
        {", material: {shader: sprite, _EmissionColor: [0.5, 1, 1]}", {128, 0, 0}},
        {", material: {shader: sprite, _Alpha: 0.5, _Transparent: 0.5}", {64, 0, 0}},
        {", material: {shader: sprite, _Haze: [0, 0, 1, 0.25]}", {191, 0, 64}},
        {", material: {shader: sprite, _Haze: [0, 0, 1, 1], _Alpha: 0.5}", {0, 0, 128}}};
    for (const auto& [material, seen] : cases) {
        Show(fmt::format("{{Sprite: {{size: 2, color: [1, 0, 0]{}}}}}", material));
        EXPECT_THAT(Seen({0, 0}), IsRgb(seen.r, seen.g, seen.b)) << material;
    }
}

TEST_F(Drawing, EffectsChainAndRestWhenTheyHaveNothingToDo) {
    Show("{Sprite: {size: 2, color: [1, 0.5, 0]}}",
         "Bloom: {intensity: 0}, ToneMapping: {}, ColorGrading: {}");
    // With an intensity of 0 or untouched settings an effect must say that it has no work, so that
    // it costs nothing.
    for (const Ref<ImageEffect>& effect : At("Eye").GetAll<ImageEffect>())
        EXPECT_FALSE(effect->HasWork());

    // A straight line from 0 to 0.5, which halves each channel: 255 and 128 become 127 and 64.
    At<ToneMapping>("Eye").remapCurve = {.second = {1, 0.5f}, .slopes = {0.5f, 0.5f}};
    EXPECT_THAT(Seen({0, 0}), IsRgb(127, 64, 0));
    At<ColorGrading>("Eye").saturation = 0;
    // Grey by the usual weights for brightness: 0.299 * 127 + 0.587 * 64 is about 76.
    EXPECT_THAT(Seen({0, 0}), IsRgb(76, 76, 76));
    EXPECT_THAT(Seen({1.2f, 0}), IsRgb(0, 0, 0));
    At<Bloom>("Eye").intensity = 2;
    // The sprite ends at x = 1, so the light at 1.2, where it was black a moment ago, comes from
    // the bloom. At 6 it must have faded out.
    EXPECT_GT(Seen({1.2f, 0}).r, 10);
    EXPECT_THAT(Seen({6, 0}), IsRgb(0, 0, 0));
    EXPECT_LT(Seen({0, 0}).r, 130);  // the curve still holds
}

// Far from every camera for a while, a picture gives its pixels back, and reads them again when it
// comes into view.
TEST_F(Drawing, APictureLongOutOfViewShowsAgainWhenItComesBack) {
    Show("{Sprite: {picture: loading/valley/hillLeft}}");
    const Vec3 before = Seen({-2, 0});
    At("Eye").SetPosition({1000, 0, -40});
    // Drawn as well as stepped, so that both the scene and the renderer see the time go by.
    for (int frame = 0; frame < 700; ++frame) {
        Step();
        DrawFrame();
    }
    At("Eye").SetPosition({0, 0, -40});
    Step();
    // Seen draws a single frame, so the pixels have to be back in the first frame that shows the
    // picture again.
    EXPECT_THAT(Seen({-2, 0}), IsRgb(before.r, before.g, before.b));
    EXPECT_GT(before.r + before.g + before.b, 30);
}

// A gate's teeth look the same in every chapter, so the bake keeps one file for them.
TEST_F(Drawing, PicturesThatPalettesDrawAlikeShareTheirPixels) {
    const Picture* first = Picture::Find("works/gates/teeth@wood_outside");
    const Picture* twin = Picture::Find("works/gates/teeth@marsh_outside");
    ASSERT_TRUE(first && twin);
    // Each picture keeps its own name; what they share is the texture and the place in it.
    EXPECT_EQ(twin->name, "works/gates/teeth@marsh_outside");
    EXPECT_EQ(twin->GetTexture().get(), first->GetTexture().get());
    EXPECT_EQ(twin->area.min, first->area.min);
    EXPECT_EQ(twin->area.max, first->area.max);
    Show("{Sprite: {picture: works/gates/teeth@marsh_outside, size: [25, 14]}}");
    EXPECT_GT(glm::length(Seen({0, 0})), 30);
}

TEST_F(Drawing, ACameraDrawsIntoATextureThatAMaterialShows) {
    Show(R"({name: Far, at: [0, 500, -40], Camera: {background: [0, 0, 1]}},
            {at: [0, 505], Sprite: {size: [40, 10], color: [1, 0, 0]}},
            {name: Window, Sprite: {fullView: true}})");
    // One texture is both what Far draws into and what Window shows. Its 64 by 36 has the shape of
    // a wide screen.
    At<Sprite>("Window").OwnMaterial()->mainTexture = At<Camera>("Far").target =
        std::make_shared<RenderTexture>(64, 36);
    // The red sprite reaches from y = 500 to 510 and fills the upper half of Far's view. Red above
    // and blue below also shows that the image isn't upside down.
    EXPECT_THAT(Seen({11, 5}), IsRgb(255, 0, 0));
    EXPECT_THAT(Seen({-11, -5}), IsRgb(0, 0, 255));
}

// What only comes into view in play, or is drawn only into the other world's texture, was drawn
// with as the scene opened: a software renderer builds each way of drawing at its first draw.
TEST_F(Drawing, AScenesWaysOfDrawingAreAllDrawnBeforePlay) {
    Show(R"({name: Far, at: [0, 500, -40], Camera: {}},
            {at: [0, 505], Sprite: {picture: loading/valley/hillLeft, additive: true}},
            {at: [300, 0], Sprite: {picture: loading/valley/hillLeft, fill: Tiled, size: 30}},
            {at: [300, 0], Sprite: {size: 2, color: [1, 0, 0, 0.5], additive: true}},
            {at: [300, 0], Sprite: {size: 2, material: {shader: water}}},
            {name: Window, Sprite: {fullView: true}})");
    Camera& far = At<Camera>("Far");
    // Off while the scene opens, as a camera that play switches on later would be. Its sprite, and
    // those at x = 300, are thus out of sight of whatever draws in the first frames.
    far.SetEnabled(false);
    far.target = std::make_shared<RenderTexture>(48, 27);
    At<Sprite>("Window").OwnMaterial()->mainTexture = far.target;
    DrawFrame();
    DrawFrame();
    // A copy, because the list goes on growing as frames are drawn.
    const std::vector<DrawState> opened = Painter::StatesDrawn();

    far.SetEnabled(true);
    At("Eye").SetPosition({300, 0, -40});
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        DrawFrame();
    }
    const std::vector<DrawState>& played = Painter::StatesDrawn();
    EXPECT_GT(played.size(), 4u);
    // New states go to the end of the list, so whatever stands past the old length was first drawn
    // in play.
    for (std::size_t i = opened.size(); i < played.size(); ++i) {
        ADD_FAILURE() << "Blending " << static_cast<int>(played[i].blend)
                      << (played[i].toTexture ? " into a texture" : " on the screen")
                      << " was first drawn in play";
    }
}

TEST_F(Drawing, ALaggingTargetShowsTheDrawingBeforeOnceItIsDrawnInARow) {
    Show(R"({name: Far, at: [0, 500, -40], Camera: {}},
            {name: Back, at: [0, 500], Sprite: {size: [40, 20], color: [1, 0, 0]}},
            {name: Window, Sprite: {fullView: true}})");
    const auto target = std::make_shared<RenderTexture>(64, 36);
    target->lags = true;
    At<Sprite>("Window").OwnMaterial()->mainTexture = At<Camera>("Far").target = target;
    // Each Seen below is one frame, so a colour set before it is drawn into the target in that
    // frame, and the check tells whether the window shows it already or still shows the drawing
    // before.
    const auto paint = [&](Color color) { At<Sprite>("Back").color = color; };
    EXPECT_THAT(Seen({}), IsRgb(255, 0, 0));  // drawn afresh, it shows at once
    paint({0, 1, 0, 1});
    // Second frame in a row: green is drawn, red is shown.
    EXPECT_THAT(Seen({}), IsRgb(255, 0, 0));
    EXPECT_THAT(Seen({}), IsRgb(0, 255, 0));
    paint({0, 0, 1, 1});
    EXPECT_THAT(Seen({}), IsRgb(0, 255, 0));
    At("Far").SetActive(false);
    EXPECT_THAT(Seen({}), IsRgb(0, 255, 0));  // undrawn, it keeps what it showed
    paint({1, 1, 1, 1});
    At("Far").SetActive(true);
    // After a pause the old drawing would be out of date, so the target starts afresh and shows
    // white at once.
    EXPECT_THAT(Seen({}), IsRgb(255, 255, 255));
    paint({1, 0, 1, 1});
    // Asks for the same fresh start with no pause before it. Without this call the window would
    // show white here.
    target->Afresh();
    EXPECT_THAT(Seen({}), IsRgb(255, 0, 255));
}

TEST_F(Drawing, ATrailFollowsAndFades) {
    Show("{name: Comet, Trail: {time: 0.5, width: 1, endWidth: 1}}");
    // Ten moves of 0.5 lay the trail from 0 to 5, and the probe at 2.5 is halfway along. Another
    // 0.6 seconds is more than the trail's time of 0.5, so nothing of it may be left.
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
    // Just 0.08 below the surface, within the thin edge. The next probe does the same on the floor
    // of the notch, at -4.
    EXPECT_GT(Seen({-3, -0.08f}).g, 180);  // the bright edge
    EXPECT_GT(Seen({2, -4.08f}).g, 180);
    EXPECT_GT(Seen({-3, -2}).r, 30);
    // Inside the notch, where a fill that spanned it would show.
    EXPECT_THAT(Seen({2, -2}), IsRgb(0, 0, 0));
    // Far along the same ground, in a part that wasn't in view before and has to appear when the
    // camera gets there.
    At("Eye").Translate({800, 0, 0});
    EXPECT_GT(Seen({800, -0.08f}).g, 180);

    Show("{" + notched + ", Terrain: {palette: wood_outside, ghost: true}}");
    EXPECT_LT(Seen({-3, -2}).r, 30);
}

// Drawing every way the scene draws, as it opens, builds none of the ground out of view.
TEST_F(Drawing, OnlyTheGroundNearTheViewIsBuilt) {
    Show(
        "{name: Ground, PolygonCollider: {points: [[-900, 0], [900, 0], [900, -20], [-900, "
        "-20]]}, Terrain: {palette: wood_outside}}");
    for (int frame = 0; frame < 3; ++frame) DrawFrame();
    EXPECT_GT(Seen({-3, -2}).r, 30);
    EXPECT_LT(At<Terrain>("Ground").SquaresBuilt(), 40u);
}

// Two grounds that overlap a little at x = 0. Lookalikes that stay put join without a seam;
// ground of another look, or that might move, keeps its rim and shade there.
TEST_F(Drawing, GroundsThatMeetShowASeamOnlyWhereTheyDiffer) {
    // The ground on the left stays the same and the one on the right changes. A further component
    // such as SoundSource counts as a sign that the ground might move, and joins: true overrules
    // that.
    const struct {
        std::string right;
        bool seam;
    } cases[] = {
        {"Terrain: {palette: wood_outside}", false},
        {"Terrain: {palette: wood_outside, style: stone}", true},
        {"Terrain: {palette: wood_inside}", true},
        {"Terrain: {palette: wood_outside}, SoundSource: {}", true},
        {"Terrain: {palette: wood_outside, joins: true}, SoundSource: {}", false},
    };
    for (const auto& [right, seam] : cases) {
        Show(
            "{PolygonCollider: {points: [[-900, 0], [0.4, 0], [0.4, -20], [-900, -20]]}, Terrain: "
            "{palette: wood_outside}}, {PolygonCollider: {points: [[0, 0], [900, 0], [900, -20], "
            "[0, -20]]}, " +
            right + "}");
        // The sharpest step across the join, deep in the ground where the body is even.
        std::vector<Vec2> row;
        // Points 0.02 apart, so that a thin rim isn't stepped over. A seam shows as a jump between
        // neighbours, while the texture of the ground changes more gently.
        for (float x = -1.5f; x < 1.5f; x += 0.02f) row.emplace_back(x, -6);
        const std::vector<Vec3> seen = SeenAlong(row);
        float step = 0;
        for (std::size_t i = 1; i < seen.size(); ++i) {
            const Vec3 change = glm::abs(seen[i] - seen[i - 1]);
            step = std::max({step, change.x, change.y, change.z});
        }
        if (seam) {
            EXPECT_GT(step, 25) << right;  // a rim and its shadow
        } else {
            EXPECT_LT(step, 18) << right;  // the strata alone
        }
    }
}

TEST_F(Drawing, WhatOpaqueGroundPaintsOverIsLeftOutAndNothingElse) {
    // Far red paper behind a wall of ground that fills the left of the view, with green paper in
    // front of it, and a fading wall on the right that hides nothing.
    Show(R"({at: [0, 0, 20], Sprite: {size: [80, 40], color: [1, 0, 0]}},
            {PolygonCollider: {points: [[-40, -20], [-4, -20], [-4, 20], [-40, 20]]},
             Terrain: {palette: wood_outside, edge: false, order: 5}},
            {at: [-8, 0], Sprite: {size: 2, color: [0, 1, 0], order: 10}},
            {name: Fading, PolygonCollider: {points: [[6, -20], [40, -20], [40, 20], [6, 20]]},
             Terrain: {palette: wood_outside, edge: false, order: 5, color: [1, 1, 1, 0.5]}})");
    // Taken first as the measure for the fading wall: whatever red that wall shows beyond this
    // must come from the paper behind it.
    const Vec3 ground = Seen({-10, 3});
    EXPECT_LT(ground.r, 200);
    // Its order of 10 is above the 5 of the ground, so the ground must not hide it, although it
    // lies within the covered part.
    EXPECT_THAT(Seen({-8, 0}), IsRgb(0, 255, 0));
    EXPECT_THAT(Seen({0, 3}), IsRgb(255, 0, 0));
    EXPECT_GT(Seen({10, 3}).r, ground.r + 40) << "the red shows through";
}

TEST_F(Drawing, TellsObjectsWhenTheyComeIntoViewWithNoDisplay) {
    Show(
        "{name: Cart, at: [100, 0], children: [{name: Box, Sprite: {size: 2}}]}, {name: Moth, at: "
        "[100, 0], Sprite: {size: 1}}");
    const Ref<Watcher> box = At("Box").Add<Watcher>();
    // Set as the component is added, before the moth can be seen for the first time.
    const Ref<Watcher> moth = At("Moth").Add<Watcher>([](Watcher& it) { it.diesWhenSeen = true; });
    // The steps build on one another, and heard is the whole history so far. With the eye at 90
    // the cart is 10 off and in view; at 104 it is 14 off and out of view. Switching the sprite
    // off counts as going out of view.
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
    // The reference empties when its object is destroyed, so the moth was told and is gone, and
    // the box went on being told.
    EXPECT_FALSE(moth);
    // Nothing above has drawn a frame, so what is in view was worked out without a surface.
    EXPECT_FALSE(Surface::HasContext());
}

TEST_F(Drawing, PicturesInViewAreReadWithNoDisplaySoThatTheFirstFrameWaitsForNone) {
    Load(R"(
- {name: Eye, at: [0, 0, -40], Camera: {}}
- {name: Near, Sprite: {picture: menu/logo}}
- {name: Far, at: [500, 0], Sprite: {picture: results/meadow}}
)");
    ReadAheadInView();
    const Picture::Drawn drawn = Painter::DrawnIn({});
    const Picture& near = *At<Sprite>("Near").picture;
    // It is read on another thread, in real time.
    for (int wait = 0; wait < 2000 && !near.Ready(drawn); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(near.Ready(drawn));
    // Out of view, so it isn't read ahead.
    EXPECT_FALSE(At<Sprite>("Far").picture->Ready(drawn));
    EXPECT_FALSE(Surface::HasContext());

    const int before = Picture::LateReads();
    Step();
    DrawFrame();
    // The count rises when a frame needs a picture that hasn't been read. It stays as it was
    // through the first step and frame.
    EXPECT_EQ(Picture::LateReads(), before);
}

TEST_F(Drawing, TheIndexFindsExactlyWhatTheCameraSees) {
    Show("{name: Crowd, children: [{repeat: 1500, Sprite: {size: 1}}]}");
    Random random;
    // The fourth power makes small values common and large ones rare: 0.5 gives a sixteenth of the
    // most. Most sprites are near and small, and a few are far off or very wide, which is hard on
    // an index.
    const auto spread = [&](float most) { return most * std::pow(random.Value(), 4.f); };
    int seen = 0;
    for (int round = 0; round < 20; ++round) {
        for (const Ref<Object>& each : At("Crowd").Children()) {
            // After the first round about four in five stay as they are, so the index must keep
            // the old entries right while others move.
            if (round > 0 && random.Value() < 0.8f) continue;
            each->SetPosition(
                {random.Range(-300.f, 300.f), random.Range(-60.f, 60.f), spread(2500) - 45});
            each->SetLocalScale({spread(1500), spread(30), 1});
            each->SetActive(random.Value() < 0.9f);
        }
        At("Eye").SetPosition({random.Range(-300.f, 300.f), random.Range(-60.f, 60.f), -40});
        Step();
        for (const Ref<Sprite>& sprite : FindAll<Sprite>()) {
            // Visibility comes from the index, and asking the camera about each sprite is the slow
            // but plain answer. They must agree both ways, with none missed and none too many.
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
    // Set through s0 and read through s2, which shows that both use one material.
    At<Sprite>("s0").material->SetFloat("_SaturationAmount", 2);
    EXPECT_EQ(saturation("s2"), 2);
    // From here s1 has a material of its own, so its 3 doesn't reach the others.
    At<Sprite>("s1").OwnMaterial()->SetFloat("_SaturationAmount", 3);
    // A clip writes through a binding like this one. It too must give s2 its own material first,
    // or s0 would change to 4.
    Binding::To(At("s2"), "Sprite.material._SaturationAmount").Set(Vec4(4));
    EXPECT_EQ(Vec3(saturation("s0"), saturation("s1"), saturation("s2")), Vec3(2, 3, 4));
}

TEST_F(Drawing, MistakesInContentStopTheLoad) {
    // The misspelled _Alhpa is meant. The mesh has one vertex, but its triangle asks for numbers
    // 0, 1 and 2.
    const std::pair<const char*, const char*> cases[] = {
        {"Sprite: {picture: no/such}", "no picture \"no/such\""},
        {"Sprite: {material: nosuch}", "no material"},
        {"Sprite: {material: {shader: nosuch}}", "no shader"},
        {"Sprite: {material: {shader: sprite, _Alhpa: 1}}", "no property \"_Alhpa\""},
        {"Mesh: {vertices: [{at: [0, 0]}], triangles: [0, 1, 2]}", "don't fit"},
        {"Terrain: {palette: wood_outside}", "needs a PolygonCollider"}};
    for (const auto& [text, cause] : cases) {
        const std::string object = "{" + std::string(text) + "}";
        // The message must name the cause, so that whoever wrote the content can find it.
        EXPECT_THAT([&] { Show(object); }, ThrowsMessage<ContentError>(HasSubstr(cause)));
    }
}

// A block of ground whose right side meets other ground, which covers everything right of x = 0.
const std::vector<Vec2> kBlock{{-10, 0}, {0, 0}, {0, -10}, {-10, -10}};
bool RightOfTheJoint(Vec2 point) {
    // Points on the joint itself, at x = 0, don't count as covered.
    return point.x > 0;
}

// Where the block's triangles of one layer are.
std::vector<Vec2> Drawn(const CoveredFn& covered, TerrainChunk::Layer layer) {
    // Static, so that the pictures the look points to stay the same from call to call.
    static const Picture fill{.name = "fill", .area = {{0, 0}, {4, 4}}};
    static const Picture top{.name = "top", .area = {{0, -0.3f}, {2, 0.1f}}};
    static const Picture end{.name = "end", .area = {{-0.4f, -0.3f}, {0.6f, 0.1f}}};
    const TerrainLook look{
        .fill = &fill, .top = &top, .end = &end, .rim = {1, 1, 1}, .shadow = {0, 0, 0}};
    const std::vector<TerrainCorner> outline = CutOutline(kBlock, 0.4f, covered);
    std::vector<Vec2> drawn;
    // Three squares of 8 each way, from -16 to 8, take in the whole block with room around it.
    // Their vertices are put together, so it makes no difference where one square ends.
    for (float x = -16; x <= 0; x += 8) {
        for (float y = -16; y <= 0; y += 8) {
            const TerrainChunk chunk(outline, look, {{x, y}, {x + 8, y + 8}});
            for (const Vertex& vertex : chunk.layers[layer].vertices) {
                drawn.push_back(Vec2(vertex.position));
            }
        }
    }
    return drawn;
}

// The lit rim of the block's sides, away from its top and bottom.
std::vector<Vec2> RimDown(const CoveredFn& covered) {
    std::vector<Vec2> rim = Drawn(covered, TerrainChunk::Rim);
    // Keeps heights between -9 and -1.
    std::erase_if(rim, [](Vec2 at) { return std::abs(at.y + 5) >= 4; });
    return rim;
}

TEST(TerrainJoin, TheSideUnderOtherGroundIsStraightAndUndrawn) {
    const std::vector<TerrainCorner> outline = CutOutline(kBlock, 0.4f, RightOfTheJoint);
    int buried = 0;
    bool leftIsRough = false;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const TerrainCorner& corner = outline[i];
        // A corner stands for the edge from it to the next one, so an edge is on the joint when
        // both ends are. That is also why the loop stops one short of the end.
        const bool onTheJoint = corner.at.x == 0 && outline[i + 1].at.x == 0;
        EXPECT_EQ(corner.buried, onTheJoint) << "at " << corner.at.x << ", " << corner.at.y;
        buried += corner.buried;
        // Looks for a corner on the left side that has been moved off x = -10. Free sides are
        // roughened, while the one on the joint must stay straight to meet its neighbour.
        leftIsRough = leftIsRough || (corner.at.x != -10 && corner.at.y < 0 && corner.at.y > -10 &&
                                      corner.at.x < -5);
    }
    EXPECT_GT(buried, 3);
    EXPECT_TRUE(leftIsRough);

    const auto nearTheJoint = [](Vec2 at) { return at.x > -1; };
    // With no other ground the rim does run down this side, so its absence in the next line is
    // owed to the joint.
    EXPECT_TRUE(std::ranges::any_of(RimDown({}), nearTheJoint));
    EXPECT_FALSE(std::ranges::any_of(RimDown(RightOfTheJoint), nearTheJoint));
    EXPECT_TRUE(std::ranges::any_of(RimDown(RightOfTheJoint), [](Vec2 at) { return at.x < -9; }));
}

TEST(TerrainJoin, TheTopRunsOnIntoOtherGroundWithNoEndThere) {
    const auto right = [](Vec2 at) { return at.x > -1; };
    const auto left = [](Vec2 at) { return at.x < -9; };
    EXPECT_TRUE(std::ranges::any_of(Drawn({}, TerrainChunk::Ends), right));
    EXPECT_FALSE(std::ranges::any_of(Drawn(RightOfTheJoint, TerrainChunk::Ends), right));
    EXPECT_TRUE(std::ranges::any_of(Drawn(RightOfTheJoint, TerrainChunk::Ends), left));
    const auto toTheJoint = [](Vec2 at) { return at.x > -0.2f; };
    // On its own the top strip stops short of the corner, where the end piece takes over. With
    // ground beyond there is no end piece, so the strip has to run all the way or leave a gap.
    EXPECT_FALSE(std::ranges::any_of(Drawn({}, TerrainChunk::Top), toTheJoint));
    EXPECT_TRUE(std::ranges::any_of(Drawn(RightOfTheJoint, TerrainChunk::Top), toTheJoint));
}

TEST(TerrainJoin, EnclosesFollowsTheOutline) {
    // A U with legs from 0 to 1 and from 3 to 4 and a floor 1 high. The point (2, 3) is between
    // the legs: inside the bounding box, but outside the outline.
    const std::vector<Vec2> notched{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}};
    EXPECT_TRUE(Encloses(notched, {0.5f, 3}));
    EXPECT_TRUE(Encloses(notched, {2, 0.5f}));
    EXPECT_FALSE(Encloses(notched, {2, 3}));
    EXPECT_FALSE(Encloses(notched, {5, 0.5f}));
}

}  // namespace
}  // namespace talvoro
