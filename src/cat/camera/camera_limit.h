#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace talvoro {

// A vertex of a camera limit.
class PointWithOffsetValue : public Component {
public:
    float offsetValue = 0;  // half the height of the band here
    int pointIndex = 0;
    float CamLimitX = 40;     // only the debug menu reads it
    bool isLeftEdge = false;  // the camera may not pass it to the left
    bool isRightEdge = false;

    static void Describe(Schema<PointWithOffsetValue>& schema);
};

// The band that the camera's centre stays in. Its vertices are the objects below it, from left to
// right, where they were when it was enabled.
class CameraLimit : public Component {
public:
    enum class World { Unassigned, Outside, Inside };
    friend constexpr std::string_view EnumNames(World) { return "Unassigned, Outside, Inside"; }

    // The band at one x.
    struct Span {
        float lower, upper;
        Vec2 lowerDirection, upperDirection;
    };

    // Rows of [x, lowest y, highest y], from which it makes vertices with an edge at either end.
    std::vector<Vec3> band;
    World world = World::Unassigned;  // it hands itself to the level's camera for that world

    std::vector<Ref<PointWithOffsetValue>> points;
    std::vector<Vec3> upperPoints;
    std::vector<Vec3> lowerPoints;
    int areaIndex = 0;

    static void Describe(Schema<CameraLimit>& schema);

    int GetAreaIndex(Vec3 position);
    // Finds the area too. Nothing when the vertices are too few or out of order.
    std::optional<Span> CalEdgepoint(Vec3 position);
    // Keeps an x on the right side of the edges of the area last found.
    float WithinEdges(float x) const;
    void CleanLimitArea();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { CleanLimitArea(); }

private:
    bool sound = false;
};

}  // namespace talvoro
