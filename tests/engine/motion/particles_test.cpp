/*
 * Loads small scenes from text, runs them forward and checks how particle systems start, keep up
 * and end. Step advances by frames and Play by seconds, so the expected counts follow from rate,
 * life and elapsed time.
 */
#include "engine/motion/particles.h"

#include "support/stage.h"

namespace talvoro {
namespace {

using Effects = Stage;

TEST_F(Effects, ABurstComesOnceWhereItWasLastPlacedAndThenStops) {
    Load(R"(
- name: Puff
  active: false
  Particles: {burst: 5, life: 0.5}
  children: [{name: stars, Particles: {autoPlay: false, burst: 2, life: 1}}]
)");
    Particles& puff = At<Particles>("Puff");
    At("Puff").SetActive(true);
    At("Puff").SetPosition({7, 0, 0});
    puff.Play();
    EXPECT_TRUE(puff.IsPlaying());
    Step();
    ASSERT_EQ(puff.Live().size(), 5u);
    EXPECT_EQ(puff.Live()[0].position.x, 7);
    // 0.6 seconds outlast Puff's life of 0.5 but not the 1 of stars. As stars has autoPlay off,
    // its 2 particles also show that playing Puff plays its children.
    Play(0.6f);
    EXPECT_TRUE(puff.IsStopped());
    EXPECT_EQ(At<Particles>("stars").Live().size(), 2u);
}

TEST_F(Effects, AStreamKeepsItsRateOffScreenAndDiesOutWhenStopped) {
    Load("[{name: Jet, Particles: {rate: 20, life: 1, gravity: [0, -2]}}]");
    Particles& jet = At<Particles>("Jet");
    Play(3);
    // 20 a second, each living 1 second, makes 20 alive at once.
    EXPECT_NEAR(jet.Live().size(), 20, 1);
    EXPECT_NEAR(jet.WorldBounds().min.y, -1.3f, 0.15f);
    jet.Stop();
    // Stopping ends the supply; what is in the air lives on.
    EXPECT_TRUE(jet.IsPlaying());
    Play(1.2f);
    EXPECT_TRUE(jet.IsStopped());
}

TEST_F(Effects, DressingRestsOffScreenAndWakesInView) {
    Load(R"(
- {name: Camera, at: [0, 0, -40], Camera: {}}
- {name: Flies, at: [300, 0], Particles: {rate: 5, life: 4, prewarm: true}}
- {name: Leaf, at: [300, 0], Sprite: {size: 1}, Sway: {spin: 10}}
)");
    const auto state = [] {
        return Vec2(At<Particles>("Flies").Live()[0].age, At("Leaf").Angle());
    };
    Step(5);
    // Prewarmed, it starts near its full 5 * 4 = 20.
    EXPECT_GT(At<Particles>("Flies").Live().size(), 15u);
    const Vec2 resting = state();
    Play(1);
    EXPECT_EQ(state(), resting);
    At("Camera").SetPosition({300, 0, -40});
    Step(3);
    EXPECT_NE(state().x, resting.x);
    EXPECT_NE(state().y, resting.y);
}

}  // namespace
}  // namespace talvoro
