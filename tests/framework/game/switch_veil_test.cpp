/*
 * Draws the world switch and compares the pixels read back from the screen. Shown loads a scene
 * with a striped world under the switch's material, sets the material's progress, centre and old
 * picture, and returns one drawn frame. The first test compares SwitchVeil with a sprite that
 * fills the whole view, which serves as the reference. The second asks SwitchVeil::Passed for the
 * polygon already passed, paints a hole there into the old picture and expects the screen to stay
 * the same.
 */
#include "framework/game/switch_veil.h"

#include <gtest/gtest.h>

#include "engine/device/surface.h"
#include "engine/frame.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "support/stage.h"

namespace talvoro {
namespace {

class Veil : public Stage {
protected:
    // A checked picture of the world being left, so that where it shows can be told apart.
    static TextureRef OldWorld() {
        static constexpr int kSide = 8;
        // Made on first use and then shared by later calls, since the default argument of Shown
        // asks for it again and again.
        static const TextureRef texture = [] {
            auto made = std::make_shared<Texture>(kSide, kSide);
            std::vector<std::uint8_t> pixels;
            for (int i = 0; i < kSide * kSide; ++i) {
                // Column plus row decides the shade, so neighbours differ: pixel 0 gives 0 and is
                // dark, pixel 1 gives 1 and is light, and pixel 8, the first of the second row,
                // gives 1 and is light.
                const bool dark = (i % kSide + i / kSide) % 2 == 0;
                pixels.insert(pixels.end(), {std::uint8_t(dark ? 40 : 220), 90,
                                             std::uint8_t(dark ? 200 : 30), 255});
            }
            made->Write({0, 0, kSide, kSide}, pixels);
            return made;
        }();
        return texture;
    }

    // The screen with the world switch's material over a striped world, through `renderer`.
    std::vector<std::uint8_t> Shown(const std::string& renderer, float amount, Vec2 centre,
                                    TextureRef old = OldWorld()) {
        const std::string paint = "material: worldSwitch, order: 800";
        Load(R"([{name: Eye, at: [0, 0, -40], Camera: {}},
                 {at: [-3, 0], Sprite: {size: [6, 20], color: [0.2, 0.6, 0.3]}},
                 {at: [3, 0], Sprite: {size: [6, 20], color: [0.9, 0.8, 0.1]}},
                 {name: Veil, )" +
             (renderer == "Sprite" ? "Sprite: {fullView: true, " : renderer + ": {") + paint +
             "}}]");
        Step();
        // Fetched anew after each Load, because the previous scene's veil is gone.
        const Ref<Renderer> veil = At("Veil").Get<Renderer>();
        veil->material->SetFloat("_DissAmount", amount);
        veil->material->SetVector("_Centre", {centre, 0, 0});
        veil->material->SetTexture("_BackTex", old);
        DrawFrame();
        return Surface::ReadPixels();
    }
};

TEST_F(Veil, LooksAsTheMaterialOverTheWholeViewDoesAlongTheSwitch) {
    for (const float amount : {0.f, 0.4f, 1.2f, 2.f, 2.8f, 3.2f}) {
        for (const Vec2 centre : {Vec2(0.5f), Vec2(0.1f, 0.8f)}) {
            const std::vector<std::uint8_t> whole = Shown("Sprite", amount, centre);
            const std::vector<std::uint8_t> veiled = Shown("SwitchVeil", amount, centre);
            ASSERT_EQ(whole.size(), veiled.size());
            std::size_t apart = 0;
            int worst = 0;
            for (std::size_t i = 0; i < whole.size(); ++i) {
                // Bytes are promoted to int before the subtraction, so 10 - 20 gives -10 and
                // doesn't wrap round.
                const int difference = std::abs(whole[i] - veiled[i]);
                worst = std::max(worst, difference);
                apart += difference > 2;
            }
            // Two limits work together: a single byte may be off by up to 40, as can happen along
            // an edge, but fewer than one in a thousand may be off by more than 2.
            EXPECT_LE(worst, 40) << amount;
            EXPECT_LT(apart, whole.size() / 1000) << amount;
        }
    }
}

// The old world's camera leaves out what lies within the passed polygon; whatever its picture
// holds there must not show.
TEST_F(Veil, NothingOfTheOldWorldShowsWhereTheRingHasPassed) {
    constexpr int kWide = 160;
    constexpr int kHigh = 90;
    // True if the point is on the left of every edge or on it, so the polygon must be convex and
    // wound counter-clockwise with y up. For the edge (0, 0) to (1, 0), the point (0.5, 0.5) gives
    // 0.5 and passes, while (0.5, -0.5) gives -0.5 and is outside. An empty polygon holds no
    // point.
    const auto inside = [](const std::vector<Vec2>& polygon, Vec2 point) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i];
            const Vec2 b = polygon[(i + 1) % polygon.size()];
            if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < 0) return false;
        }
        return !polygon.empty();
    };
    for (const float amount : {0.4f, 1.2f, 2.f, 2.8f}) {
        for (const Vec2 centre : {Vec2(0.5f), Vec2(0.1f, 0.8f)}) {
            Shown("Sprite", amount, centre);
            // Belongs to the scene that Shown has just loaded, so it is used up before the next
            // call of Shown replaces that scene.
            const Material& material = *At<Renderer>("Veil").material;
            const std::vector<Vec2> passed =
                SwitchVeil::Passed(material, {At<Camera>("Eye").Aspect(), 1});
            // With an empty polygon the two pictures would be equal, and the comparison below
            // would pass without testing anything.
            ASSERT_FALSE(passed.empty()) << amount;

            // Stripes, and the same with a bright hole where the polygon is.
            std::vector<std::uint8_t> plain;
            std::vector<std::uint8_t> holed;
            for (int y = 0; y < kHigh; ++y) {
                for (int x = 0; x < kWide; ++x) {
                    const std::uint8_t stripe = x % 6 < 3 ? 30 : 200;
                    plain.insert(plain.end(), {stripe, 120, 60, 255});
                    // Takes the pixel's middle and turns y round: row 0 gives 1 - 0.5 / 90, about
                    // 0.994, and row 89 about 0.006.
                    const Vec2 at{(x + 0.5f) / kWide, 1 - (y + 0.5f) / kHigh};  // rows top down
                    const bool hole = inside(passed, at);
                    // Green falls from 120 to 0 in the hole, whichever stripe it covers, so the
                    // two pictures differ at each pixel there.
                    holed.insert(holed.end(), {hole ? std::uint8_t(255) : stripe,
                                               std::uint8_t(hole ? 0 : 120), 60, 255});
                }
            }
            const auto texture = [&](const std::vector<std::uint8_t>& pixels) {
                auto made = std::make_shared<Texture>(kWide, kHigh);
                made->Write({0, 0, kWide, kHigh}, pixels);
                return made;
            };
            const std::vector<std::uint8_t> whole = Shown("Sprite", amount, centre, texture(plain));
            const std::vector<std::uint8_t> left = Shown("Sprite", amount, centre, texture(holed));
            int worst = 0;
            for (std::size_t i = 0; i < whole.size(); ++i) {
                worst = std::max(worst, std::abs(whole[i] - left[i]));
            }
            // One step is left for rounding; a hole that showed through would differ by far more.
            EXPECT_LE(worst, 1) << amount << " at " << centre.x;
        }
    }
}

}  // namespace
}  // namespace talvoro
