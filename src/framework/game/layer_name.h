#pragma once

// The physics layers. The cat stands on Ground and Platform, dies on Danger, floats in Floating
// and is stopped by FloatingStop.
namespace talvoro::LayerName {

inline constexpr char Default[] = "Default";
inline constexpr char TransparentFX[] = "TransparentFX";
inline constexpr char IgnoreRaycast[] = "IgnoreRaycast";
inline constexpr char Water[] = "Water";
inline constexpr char UI[] = "UI";
inline constexpr char Platform[] = "Platform";
inline constexpr char Ground[] = "Ground";
inline constexpr char Danger[] = "Danger";
inline constexpr char NavMesh[] = "NavMesh";
inline constexpr char AIPoint[] = "AIPoint";
inline constexpr char Player[] = "Player";
inline constexpr char LightStela[] = "LightStela";
inline constexpr char LightBall[] = "LightBall";
inline constexpr char Floating[] = "Floating";
inline constexpr char FloatingStop[] = "FloatingStop";

}  // namespace talvoro::LayerName
