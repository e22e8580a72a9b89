/*
 * Pairs the number by which a door names a scene with the text of that scene's name. `eSceneName`
 * counts up from 0 without gaps, and `kByNumber` holds the texts at the same positions, so a
 * number works as an index: BossRoom is 6, and so is its place in the array. The two lists must
 * change together, since the compiler checks only that there are not too many names, not their
 * order.
 */
#pragma once

#include <array>
#include <string_view>

namespace talvoro {

// The scenes that a door can lead to, by number.
enum class eSceneName {
    GameStart,
    Loading,
    Level1,
    Level2,
    Level3,
    Level4,
    BossRoom,
    // The boxes of Level2 are 7 to 13, but Level2_Box8 is 24, so no single range of numbers covers
    // them.
    Level2_Box1,
    Level2_Box2,
    Level2_Box3,
    Level2_Box4,
    Level2_Box5,
    Level2_Box6,
    Level2_Box7,
    Level3_Box1,
    Level3_Box2,
    Level3_Box3,
    Level3_Box4,
    Level3_Box5,
    // Level5 is 19, after the boxes. A scene inserted in the middle would shift the number of each
    // one after it.
    Level5,
    Opening,
    Ending,
    Level1_Box1,
    Level1_Box2,
    Level2_Box8,
    Level2_2,
};

namespace SceneName {

// Within this namespace a bare `GameStart` is the text; the number needs `eSceneName::` in front.
inline constexpr char GameStart[] = "GameStart";
inline constexpr char Level1[] = "Level1";
inline constexpr char Level2[] = "Level2";
inline constexpr char Level3[] = "Level3";
inline constexpr char Level4[] = "Level4";
inline constexpr char Level5[] = "Level5";
inline constexpr char BossRoom[] = "BossRoom";
inline constexpr char Loading[] = "Loading";
inline constexpr char Opening[] = "Opening";
inline constexpr char Level1_Box1[] = "Level1_Box1";
inline constexpr char Level1_Box2[] = "Level1_Box2";
inline constexpr char Level2_Box1[] = "Level2_Box1";
inline constexpr char Level2_Box2[] = "Level2_Box2";
inline constexpr char Level2_Box3[] = "Level2_Box3";
inline constexpr char Level2_Box4[] = "Level2_Box4";
inline constexpr char Level2_Box5[] = "Level2_Box5";
inline constexpr char Level2_Box6[] = "Level2_Box6";
inline constexpr char Level2_Box7[] = "Level2_Box7";
inline constexpr char Level2_Box8[] = "Level2_Box8";
inline constexpr char Level3_Box1[] = "Level3_Box1";
inline constexpr char Level3_Box2[] = "Level3_Box2";
inline constexpr char Level3_Box3[] = "Level3_Box3";
inline constexpr char Level3_Box4[] = "Level3_Box4";
inline constexpr char Level3_Box5[] = "Level3_Box5";
inline constexpr char Ending[] = "Ending";
// Beginning and MainMenu have no number, so `kByNumber` doesn't hold them.
inline constexpr char Beginning[] = "Beginning";
inline constexpr char MainMenu[] = "MainMenu";
inline constexpr char Level2_2[] = "Level2_2";

// The names of `eSceneName`, in its order.
inline constexpr std::array<const char*, 26> kByNumber{
    GameStart,   Loading,     Level1,      Level2,      Level3,      Level4,      BossRoom,
    Level2_Box1, Level2_Box2, Level2_Box3, Level2_Box4, Level2_Box5, Level2_Box6, Level2_Box7,
    Level3_Box1, Level3_Box2, Level3_Box3, Level3_Box4, Level3_Box5, Level5,      Opening,
    Ending,      Level1_Box1, Level1_Box2, Level2_Box8, Level2_2};

// GameStart for a number that names no scene.
const char* GetSceneName(eSceneName sceneName);

// Whether `name` is a chapter or a box: the only scenes that a save file may name.
bool IsLevelOrBox(std::string_view name);

}  // namespace SceneName
}  // namespace talvoro
