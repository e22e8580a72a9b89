/*
 * Keeps a band of allowed heights along x for the camera's centre. Rows become child vertices on
 * creation, enabling copies the vertices into upper and lower outlines, and the start hands the
 * limit to the level's camera. From then on a query finds the area for an x, interpolates both
 * outlines there, and leaves the area index behind for the edge test. Disabling empties the
 * outlines, which turns queries off until the next enabling.
 */
#include "cat/camera/camera_limit.h"

#include "cat/camera/camera_controller.h"
#include "cat/camera/camera_move.h"
#include "engine/scene/schema.h"
#include "framework/game/game_manager.h"

namespace talvoro {

void PointWithOffsetValue::Describe(Schema<PointWithOffsetValue>& schema) {
    schema.Field("offsetValue", &PointWithOffsetValue::offsetValue);
    schema.Field("CamLimitX", &PointWithOffsetValue::CamLimitX);
    schema.Field("isLeftEdge", &PointWithOffsetValue::isLeftEdge);
    schema.Field("isRightEdge", &PointWithOffsetValue::isRightEdge);
}

void CameraLimit::Describe(Schema<CameraLimit>& schema) {
    schema.Field("band", &CameraLimit::band);
    schema.Field("world", &CameraLimit::world);
}

void CameraLimit::OnCreate() {
    // The row must stay a reference, because the two ends are recognised by address below.
    for (const Vec3& row : band) {
        const Ref<Object> vertex = Object::Create("point", Owner());
        // A row of [10, 2, 8] becomes a vertex at y 5 with an offset of 3. Taking the absolute
        // value lets the two heights come in either order.
        vertex->SetLocalPosition({row.x, (row.y + row.z) / 2, 0});
        vertex->Add<PointWithOffsetValue>([&](PointWithOffsetValue& point) {
            point.offsetValue = std::abs(row.z - row.y) / 2;
            point.isLeftEdge = &row == &band.front();
            point.isRightEdge = &row == &band.back();
        });
    }
}

void CameraLimit::OnEnable() {
    points = Owner().GetAllInChildren<PointWithOffsetValue>();
    for (const Ref<PointWithOffsetValue>& point : points) {
        // The outlines are empty here because disabling cleared them, so their size is the index
        // of this vertex.
        point->pointIndex = static_cast<int>(upperPoints.size());
        upperPoints.push_back(point->Position() + Vec3(0, point->offsetValue, 0));
        lowerPoints.push_back(point->Position() - Vec3(0, point->offsetValue, 0));
    }
    // Equal x counts as out of order too: it would make a segment of no width, and CalEdgepoint
    // divides by that width.
    const auto outOfOrder = [](Vec3 left, Vec3 right) { return left.x >= right.x; };
    sound = points.size() >= 2 &&
            std::ranges::adjacent_find(upperPoints, outOfOrder) == upperPoints.end();
    if (!sound)
        LogWarning(Owner().Path() + ": a camera limit needs two points or more, in increasing x");
}

void CameraLimit::OnStart() {
    if (world == World::Unassigned) return;
    const Ref<CameraController> camera = GameManager::Instance()._cameraController;
    if (!camera) return;
    (world == World::Outside ? camera->outLimit : camera->inLimit) = this;
    if (const Ref<CameraMove> move = camera->Get<CameraMove>())
        move->camLimitOutside = camera->outLimit;
}

void CameraLimit::CleanLimitArea() {
    upperPoints.clear();
    lowerPoints.clear();
    // Makes CalEdgepoint return nothing, so the emptied lists are not indexed.
    sound = false;
}

int CameraLimit::GetAreaIndex(Vec3 position) {
    if (sound) {
        // Finds the last vertex at or left of x. For vertices at 0, 10 and 20, an x of 10 gives 1,
        // 25 gives 2, and -5 is raised to 0.
        const auto next = std::ranges::upper_bound(upperPoints, position.x, {}, &Vec3::x);
        areaIndex = std::max(static_cast<int>(next - upperPoints.begin()) - 1, 0);
    }
    return areaIndex;
}

std::optional<CameraLimit::Span> CameraLimit::CalEdgepoint(Vec3 position) {
    if (!sound) return std::nullopt;
    // A segment needs a vertex after it, so the last index is lowered here while areaIndex keeps
    // it. Past either end the nearest segment is extended: with vertices at 0, 10 and 20, an x of
    // 25 uses segment 1 with `along` at 1.5.
    const std::size_t i = std::min<std::size_t>(GetAreaIndex(position), points.size() - 2);
    const Vec2 lower = lowerPoints[i + 1] - lowerPoints[i];
    const Vec2 upper = upperPoints[i + 1] - upperPoints[i];
    const float along = (position.x - upperPoints[i].x) / upper.x;
    return Span{lowerPoints[i].y + along * lower.y, upperPoints[i].y + along * upper.y, lower,
                upper};
}

float CameraLimit::WithinEdges(float x) const {
    // The area comes from the camera's present position, while x is where it is about to go, so a
    // step across an edge is caught. Call this only after CalEdgepoint has found a span.
    const std::size_t area = areaIndex;
    if (points[area] && points[area]->isLeftEdge) x = std::max(x, upperPoints[area].x);
    if (points[area] && points[area]->isRightEdge) x = std::min(x, upperPoints[area].x);
    // The last vertex holds in the segment before it too, or the camera would pass it for a frame.
    if (area + 2 == points.size() && points.back() && points.back()->isRightEdge) {
        x = std::min(x, upperPoints.back().x);
    }
    return x;
}

}  // namespace talvoro
