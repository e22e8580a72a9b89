/*
 * Names the tags once, so that code such as the switch zones compares against a constant and a
 * misspelling fails to compile.
 */
#pragma once

// The tags that objects carry.
namespace talvoro::TagName {

inline constexpr char Untagged[] = "Untagged";
inline constexpr char Player[] = "Player";
inline constexpr char Rock[] = "Rock";
inline constexpr char IceGround[] = "IceGround";
inline constexpr char DynamicInteractiveMG[] = "DynamicInteractiveMG";
inline constexpr char DynamicBG[] = "DynamicBG";
inline constexpr char DynamicMGTree[] = "DynamicMGTree";
inline constexpr char NoLight[] = "NoLight";

}  // namespace talvoro::TagName
