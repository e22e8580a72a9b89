#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace talvoro {

class BoxVolume;
class Mesh;
class SwayControl;
struct Picture;

// Swaps its object's sprite for a grid, centred on the object, whose vertex colours tell the sway
// shader how freely each vertex moves.
class CreateMesh : public Component {
public:
    enum class SwayMode { Bottom, Left, Top, Right };  // the edge that holds still
    friend constexpr std::string_view EnumNames(SwayMode) { return "Bottom, Left, Top, Right"; }

    int xNum = 20;
    int yNum = 20;
    Ref<BoxVolume> box;
    std::vector<Vec3> vertices;
    std::vector<Color> colors;
    float xSizePercent = 1;
    float ySizePercent = 1;
    float uvOffsetX = 0;
    float uvOffsetY = 0;
    float oscillationX = 1;  // the far edge weighs a hundredth for each row: use 20 / rows
    float oscillationY = 1;
    float touchRotation = 0;  // how much more than usual a touch turns it
    MaterialRef material;
    float xSize = 1;
    float ySize = 1;
    float swayPower = 0.5f;
    const Picture* m_Sprite = nullptr;
    SwayMode _mode = SwayMode::Bottom;
    Color _color;
    Ref<SwayControl> _control;
    bool openCollider = true;  // off: only the wind moves it
    Ref<Mesh> _renderer;
    float X = 1;  // how many such pictures would fit across its texture, and up it
    float Y = 1;
    Vec4 Wind{0.85f, 0.075f, 0.4f, 0.5f};  // sideways, upwards, flutter, gusts
    float WindFrequency = 0.25f;

    static void Describe(Schema<CreateMesh>& schema);
    void OnCreate() override;
    void OnStart() override;

    void GetTextureSize();
    void Generate();
    void VerticesColors();
    void ResetTrigger();

private:
    float Weight(int column, int row) const;
    void SetWind(Material& target) const;
};

}  // namespace talvoro
