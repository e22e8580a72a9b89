/*
 * Asks the physics queries about small scenes and compares the answers with geometry worked out by
 * hand. Casts give the distance, point and normal of the nearest hit, and a miss gives zeros
 * throughout. Nothing is stepped between a change to the scene and the next query, so the queries
 * must take in moves, turns, switching off and destruction by themselves. The last case covers the
 * filters: layers, triggers, the 2D and 3D families and depth.
 */
#include "engine/physics/queries.h"

#include "engine/core/random.h"
#include "engine/physics/colliders.h"
#include "support/stage.h"

namespace talvoro {
namespace {

constexpr LayerMask kAll = LayerMask::All();
constexpr Vec2 kDown{0, -1};
constexpr Vec2 kRight{1, 0};
constexpr float kExact = 0.001f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kExact);
    EXPECT_NEAR(actual.y, expected.y, kExact);
}

class Queries : public Stage {};

TEST_F(Queries, CastsAreExactNearAndFar) {
    // A basin, wound clockwise, with a 45 degree bank; a disc and a line above it.
    Load(R"(
- name: All
  children:
    - PolygonCollider: {points: [[-10, 5], [-5, 5], [-5, 0], [5, 0], [10, 5], [10, -3], [-10, -3]]}
    - {at: [0, 20], scale: 2, CircleCollider: {radius: 0.5}}
    - {at: [0, 30], EdgeCollider: {points: [[-1, 0], [1, 0]]}}
    - {at: [0, 40], angle: 45, BoxCollider: {size: [2, 2]}}
)");
    const float root2 = std::sqrt(2.0f);
    const Vec2 bank = Vec2(-1, 1) / root2;
    // The same shapes are tried once at the origin and once far from it, where floats are coarser.
    // Results are compared after taking the offset away, so both rounds share one table.
    for (const Vec2 at : {Vec2(0, 0), Vec2(900, -500)}) {
        At("All").SetPosition({at, 0});
        const auto ray = [&](Vec2 from, Vec2 way) {
            return CastRay(at + from, way, kInfinity, kAll);
        };
        // Distances are in world units, whatever the length of the direction: the way {0, -7}
        // still gives 2. The disc has radius 0.5 * 2 = 1, so at x = 0.6 its top is at 20 + 0.8,
        // which is 4.2 below 25. A box of 2 by 2 turned by 45 degrees reaches root2 down, hence 3
        // - root2. A cast that starts inside something has distance 0, its own start as the point
        // and a normal against its direction, or none without a direction.
        const struct {
            const char* what;
            CastHit hit;
            float distance;
            Vec2 point;
            Vec2 normal;
        } cases[] = {
            {"ray on the floor", ray({0, 2}, {0, -7}), 2, {0, 0}, {0, 1}},
            {"ray on the bank", ray({0, 2}, kRight), 7, {7, 2}, bank},
            {"ray from afar", ray({-310, 1}, kRight), 300, {-10, 1}, {-1, 0}},
            {"ray on the disc", ray({0.6f, 25}, kDown), 4.2f, {0.6f, 20.8f}, {0.6f, 0.8f}},
            {"ray under the line", ray({0, 25}, {0, 1}), 5, {0, 30}, {0, -1}},
            {"circle on the wall",
             CastCircle(at + Vec2(0, 2), 0.5f, -kRight, 9, kAll),
             4.5f,
             {-5, 2},
             {1, 0}},
            {"circle on a corner",
             CastCircle(at + Vec2(-4.4f, 9), 1, kDown, 9, kAll),
             3.2f,
             {-5, 5},
             {0.6f, 0.8f}},
            {"box on the bank",
             CastBox(at + Vec2(0, 2), {2, 1}, 0, kRight, 9, kAll),
             5.5f,
             {6.5f, 1.5f},
             bank},
            {"turned box",
             CastBox(at + Vec2(0, 3), {2, 2}, 45, kDown, 9, kAll),
             3 - root2,
             {0, 0},
             {0, 1}},
            {"box on a peak",
             CastBox(at + Vec2(0, 45), {1, 1}, 0, kDown, 9, kAll),
             4.5f - root2,
             {0, 40 + root2},
             {0, 1}},
            {"box on the disc",
             CastBox(at + Vec2(0, 25), {4, 1}, 0, kDown, 9, kAll),
             3.5f,
             {0, 21},
             {0, 1}},
            {"ray from inside", ray({0, -1}, kDown), 0, {0, -1}, {0, 1}},
            {"ray with no direction", ray({0, 20.5f}, {}), 0, {0, 20.5f}, {}},
            {"box half inside",
             CastBox(at + Vec2(-4.8f, 2), {1, 1}, 0, kRight, 1, kAll),
             0,
             {-4.8f, 2},
             {-1, 0}},
            {"box round the line",
             CastBox(at + Vec2(0, 30.2f), {4, 1}, 0, kRight, 1, kAll),
             0,
             {0, 30.2f},
             {-1, 0}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            ASSERT_TRUE(c.hit);
            EXPECT_NEAR(c.hit.distance, c.distance, kExact);
            ExpectNear(c.hit.point - at, c.point);
            ExpectNear(c.hit.normal, c.normal);
        }
        // The floor is 2 below, just out of reach of 1.99. With no direction the ray tests its
        // starting point alone, which here is in the open.
        for (const CastHit& miss :
             {CastRay(at + Vec2(0, 2), kDown, 1.99f, kAll), ray({0, 2}, {})}) {
            EXPECT_FALSE(miss);
            EXPECT_TRUE(miss.point == Vec2{} && miss.normal == Vec2{} && miss.distance == 0);
        }
    }
}

TEST_F(Queries, NoRaySlipsBetweenTheEdgesOfALongOutline) {
    Load("[{name: Hills, at: [700, -500], PolygonCollider: {}}]");
    auto& hills = At<PolygonCollider>("Hills");
    Random random;
    for (int x = 0; x <= 300; ++x) hills.points.emplace_back(x * 0.7f, random.Range(0.0f, 1.0f));
    // Copied before the two lower corners close the outline, so that the loop visits the jagged
    // top and nothing else.
    const std::vector<Vec2> top = hills.points;
    hills.points.insert(hills.points.end(), {{210, -9}, {0, -9}});
    hills.Reshape();
    for (size_t i = 1; i + 1 < top.size(); ++i) {
        const Vec2 corner = top[i] + Vec2(700, -500);
        // Each ray is aimed exactly at a corner, where two edges meet, and at a slight slant. If
        // both edges left out their shared end, it would pass between them.
        const Vec2 back(random.Range(-0.2f, 0.2f), 1);
        ExpectNear(CastRay(corner + back * 3.0f, -back, 9, kAll).point, corner);
        // A ray without direction or length works as a test of one point: 0.01 below the corner is
        // inside, 0.01 above is not.
        EXPECT_TRUE(CastRay(corner - Vec2(0, 0.01f), {}, 0, kAll));
        EXPECT_FALSE(CastRay(corner + Vec2(0, 0.01f), {}, 0, kAll));
    }
}

TEST_F(Queries, SeeCollidersAsTheyAreNow) {
    Load("[{name: Lift, children: [{name: Board, BoxCollider: {size: [4, 1]}}]}]");
    const auto drop = [] { return CastRay({0, 10}, kDown, 20, kAll).distance; };
    // The board is 1 high, so its top is at 0.5 and the drop from 10 is 9.5.
    EXPECT_FLOAT_EQ(drop(), 9.5f);
    for (const float y : {3.0f, 4.0f}) {
        At("Lift").SetPosition({0, y, 0});
        EXPECT_FLOAT_EQ(drop(), 9.5f - y);
    }
    At("Lift").SetAngle(90);
    // On its end the board reaches 2 above its centre at 4, which leaves 10 - 6.
    EXPECT_NEAR(drop(), 4, kExact);
    At("Lift").SetActive(false);
    EXPECT_EQ(drop(), 0);
    At("Lift").SetPosition({});
    At("Lift").SetActive(true);
    // It was moved while inactive and is still on its end: 10 - 2. A place kept from before would
    // give 4 again.
    EXPECT_NEAR(drop(), 8, kExact);
    At("Board").DestroyNow();
    EXPECT_EQ(drop(), 0);
}

TEST_F(Queries, FilterByFamilyLayerTriggerAndDepth) {
    Load(R"(
- {name: Mist, at: [0, -1], BoxCollider: {isTrigger: true}}
- {name: Zone, at: [0, -2, 3], BoxVolume: {isTrigger: true}}
- {name: Far, at: [0, -7], layer: Ground, BoxCollider: {}}
- {name: Near, at: [0, -3], BoxCollider: {}}
- {name: Middle, at: [0, -5], layer: Ground, BoxCollider: {}}
)");
    const auto name = [](const CastHit& hit) { return hit.collider->Owner().name; };
    EXPECT_EQ(name(CastRay({}, kDown, 9, kAll)), "Near");
    EXPECT_EQ(name(CastRay({}, kDown, 9, kAll, Triggers::See)), "Mist");
    EXPECT_EQ(name(CastRay({}, kDown, 9, LayerMask::Of({"Ground"}))), "Middle");

    CastHit hits[2];
    // Three solid boxes lie on this ray but the buffer holds two, so the two nearest are kept,
    // nearest first, although Far was loaded before them.
    ASSERT_EQ(CastRayAll({0, -3}, kDown, 9, kAll, hits), 2);
    EXPECT_EQ(name(hits[0]) + name(hits[1]), "NearMiddle");
    EXPECT_EQ(CastRayAll({0, -3}, kDown, 1, kAll, hits), 1);

    // Overlaps see triggers unless told to skip them, while the plain rays above passed through
    // Mist.
    EXPECT_TRUE(OverlapBox({0, -2, 3}, Vec3(0.5f), kAll));
    EXPECT_FALSE(OverlapBox({0, -2, 3}, Vec3(0.5f), kAll, Triggers::Skip));
    // Mist and Near lie within this box but belong to the 2D family, and Zone is too far off in
    // depth.
    EXPECT_FALSE(OverlapBox({0, -2, 0}, Vec3(2), kAll));
}

}  // namespace
}  // namespace talvoro
