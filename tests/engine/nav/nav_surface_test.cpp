// Building surfaces and querying them: paths around walls, sampling, unreachable ends,
// layers and areas, slopes, bad input, and surfaces that go away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavTestWorld.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavGeometryProviders.h"
#include "engine/nav/NavTriangleSource.h"

using namespace engine;
using navtest::NavTestWorld;

namespace {

// Builds nav meshes from boxes, triangles and a provider, then questions them through NavMesh to
// learn what was built. Geometry goes into a world first and BuildNavMesh runs after it, except
// where a surface from a scene file builds on Start; later changes to sources or settings are
// followed by another build. The queries are static and name neither a surface nor a world, so
// tests that loop over cases keep one world per pass and let it go before the next. Expected
// positions follow from a floor reaching 10 m from the origin and an agent radius of 0.5 m that
// trims the mesh at edges and walls.
class NavSurfaceTest : public NavTestWorld {};

TEST_F(NavSurfaceTest, PathGoesAroundTheWallKeepingTheAgentRadiusClear) {
    Floor();
    Wall();
    // The surface is built after the floor and the wall exist, since the build collects what is
    // there when it runs.
    NavMeshSurface* surface = BuildSurface();
    ASSERT_TRUE(surface->hasData());

    NavMeshPath path = AcrossTheFloor();
    ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Two corners are just the start and the end, so a third means at least one bend.
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the wall";
    EXPECT_NEAR(path.corners.front().x, -6, 0.05f);
    EXPECT_NEAR(path.corners.back().x, 6, 0.05f);
    for (const Vec3& c : path.corners) EXPECT_NEAR(c.y, 0, 0.3f) << "corners lie on the floor";

    // The wall is 1 x 10 m; the agent (radius 0.5) keeps clear of it.
    const float r = NavMesh::GetSettingsByIndex(0).agentRadius;
    // The last two arguments are half extents: 0.5 and 5 for the 1 x 10 m wall.
    EXPECT_GT(Clearance(path, {0, 0, 0}, 0.5f, 5), r - kTolerance);
    // Round one end of the wall, not some long way about (the eroded corners are bevelled).
    const float aroundTheEnd = 2 * glm::length(Vec2(6, 5 + r));
    // With r = 0.5 the two legs are 2 * sqrt(6² + 5.5²), about 16.3 m, so the path may measure up
    // to about 17.3 m. The extra metre allows for corners that are not exactly at the wall's end.
    EXPECT_LT(Length(path), aroundTheEnd + 1.0f);
}

TEST_F(NavSurfaceTest, SamplePositionFindsTheFloorBelowAndNothingFarAway) {
    Floor();
    BuildSurface();
    struct Case {
        const char* what;
        Vec3 point;
        float maxDistance;
        int areaMask;
        bool hits;
    };
    // The point (2, 3, 2) is 3 m above the floor, so a reach of 5 finds it and a reach of 1 does
    // not. The last case repeats the first one's point and reach and changes the mask alone, so
    // its miss can come from nothing but the area filter.
    const Case cases[] = {
        {"above the floor", {2, 3, 2}, 5, NavMesh::AllAreas, true},
        {"on the floor", {-4, 0, 7}, 0.5f, NavMesh::AllAreas, true},
        {"above the floor, out of reach", {2, 3, 2}, 1, NavMesh::AllAreas, false},
        {"far away", {100, 0, 100}, 5, NavMesh::AllAreas, false},
        {"walkable floor, jump areas only", {2, 3, 2}, 5, 1 << NavArea::Jump, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = NavMesh::SamplePosition(c.point, c.maxDistance, c.areaMask);
        ASSERT_EQ(hit.has_value(), c.hits);
        // A miss carries no hit to inspect, and the line above has already checked that a miss was
        // expected.
        if (!hit) continue;
        EXPECT_NEAR(hit->position.y, 0, 0.3f);
        // The nearest mesh point lies straight below or at the query point, so x and z must come
        // back almost unchanged.
        EXPECT_NEAR(hit->position.x, c.point.x, 0.05f);
        EXPECT_NEAR(hit->position.z, c.point.z, 0.05f);
        EXPECT_NEAR(hit->distance, glm::length(hit->position - c.point), 1e-4f);
        EXPECT_LE(hit->distance, c.maxDistance);
        EXPECT_EQ(hit->area, NavArea::Walkable);
    }
}

TEST_F(NavSurfaceTest, AnUnreachableIslandGivesAPartialPathAndNoMeshAnInvalidOne) {
    Floor();
    Floor({30, 0, 0}, {6, 0.2f, 6});  // an island 17 m beyond the floor's edge
    BuildSurface();

    // Both ends lie on mesh but no mesh joins them, which is what separates a partial path from an
    // invalid one.
    NavMeshPath toIsland = NavMesh::CalculatePath({0, 0, 0}, {30, 0, 0}, NavMesh::AllAreas);
    EXPECT_EQ(toIsland.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(toIsland.corners.empty());
    EXPECT_LT(toIsland.corners.back().x, 10.0f) << "the path stops on the floor";
    // The floor ends at x = 10 and the agent radius takes 0.5 m off the mesh, so the last corner
    // is expected near 9.5.
    EXPECT_GT(toIsland.corners.back().x, 9.0f) << "at the edge nearest the island";

    // The island ends at x = 33, which leaves this target 27 m from the nearest geometry: there is
    // no mesh to end on, and the path has no corners at all.
    NavMeshPath toNowhere = NavMesh::CalculatePath({0, 0, 0}, {60, 0, 0}, NavMesh::AllAreas);
    EXPECT_EQ(toNowhere.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(toNowhere.corners.empty());
    // The same holds with the ends swapped: a start off the mesh is as invalid as a target off it.
    EXPECT_EQ(NavMesh::CalculatePath({60, 0, 0}, {0, 0, 0}, NavMesh::AllAreas).status,
              NavMeshPathStatus::PathInvalid);
}

TEST_F(NavSurfaceTest, RemovingTheSurfaceRemovesItsMeshFromQueries) {
    enum class How { DestroyObject, DestroyComponent, Disable };
    for (How how : {How::DestroyObject, How::DestroyComponent, How::Disable}) {
        SCOPED_TRACE(int(how));
        // A new world for each way of removal, so a surface removed in one pass cannot answer for
        // the next.
        World w;
        Scene* s = w.CreateScene("nav");
        GameObject* floor = w.CreateObject("floor", s);
        floor->transform().SetPosition({0, -0.1f, 0});
        floor->AddComponent<NavBoxSource>()->SetSize({20, 0.2f, 20});
        GameObject* holder = w.CreateObject("surface", s);
        auto* surface = holder->AddComponent<NavMeshSurface>();
        surface->BuildNavMesh();
        // An obstacle carving into it, so that the carving pass meets a surface that goes.
        GameObject* block = w.CreateObject("block", s);
        block->AddComponent<NavMeshObstacle>()->SetCarving(true);
        w.Frame(1.0 / 60);
        // The sample point is 1 m above the floor and off to the side of the obstacle at the
        // origin. It has to hit here, or the misses below would prove nothing.
        ASSERT_TRUE(NavMesh::SamplePosition({3, 1, 3}, 2, NavMesh::AllAreas));

        if (how == How::DestroyObject) Object::Destroy(holder);
        if (how == How::DestroyComponent) Object::Destroy(surface);
        if (how == How::Disable) surface->SetEnabled(false);
        // No frame has run since the removal, so the mesh must leave the queries in the call
        // itself and not in a later update.
        EXPECT_FALSE(NavMesh::SamplePosition({3, 1, 3}, 2, NavMesh::AllAreas)) << "at once";
        // The obstacle is still alive, so these frames run the carving with its surface gone and
        // check that it does not bring the mesh back.
        for (int i = 0; i < 3; ++i) w.Frame(1.0 / 60);
        EXPECT_FALSE(NavMesh::SamplePosition({3, 1, 3}, 2, NavMesh::AllAreas));
        EXPECT_EQ(NavMesh::CalculatePath({-6, 0, 3}, {6, 0, 3}, NavMesh::AllAreas).status,
                  NavMeshPathStatus::PathInvalid);
        if (how == How::Disable) {
            // There is no BuildNavMesh here: a disabled surface keeps its built data and offers it
            // again when enabled.
            surface->SetEnabled(true);
            EXPECT_TRUE(NavMesh::SamplePosition({3, 1, 3}, 2, NavMesh::AllAreas))
                << "enabling brings it back";
        }
    }
}

TEST_F(NavSurfaceTest, LayerMaskChildrenAndAreasDecideWhatIsWalked) {
    // A wall on layer 5 that the surface does not collect: the path runs straight through.
    Floor();
    Box("wall", {0, 1, 0}, {1, 2, 10}, 5);
    GameObject* g = world.CreateObject("surface", scene);
    auto* surface = g->AddComponent<NavMeshSurface>();
    // Every layer bit is set except bit 5, the wall's layer.
    surface->SetLayerMask(~(1u << 5));
    surface->BuildNavMesh();
    EXPECT_EQ(AcrossTheFloor().corners.size(), 2u);

    // Only the surface's children: a floor elsewhere is left out.
    GameObject* mine = Floor({40, 0, 0}, {6, 0.2f, 6});
    mine->transform().SetParent(&g->transform());
    surface->SetCollectObjects(NavCollectObjects::Children);
    // The rebuild replaces the earlier mesh instead of adding to it, so the floor at the origin,
    // walkable a moment ago, is missed below.
    surface->BuildNavMesh();
    EXPECT_TRUE(NavMesh::SamplePosition({40, 0, 0}, 0.5f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 0.5f, NavMesh::AllAreas));

    // A jump-area floor: found only by masks that include Jump.
    mine->GetComponent<NavBoxSource>()->SetArea(NavMesh::GetAreaFromName("Jump"));
    surface->BuildNavMesh();
    auto hit = NavMesh::SamplePosition({40, 0, 0}, 0.5f, NavMesh::AllAreas);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->area, NavArea::Jump);
    EXPECT_FALSE(NavMesh::SamplePosition({40, 0, 0}, 0.5f, 1 << NavArea::Walkable));
    // The mask limits paths as well as samples: both ends are well inside the 37 to 43 m floor,
    // yet a walkable-only mask finds no mesh to start from.
    EXPECT_EQ(NavMesh::CalculatePath({39, 0, 0}, {41, 0, 0}, 1 << NavArea::Walkable).status,
              NavMeshPathStatus::PathInvalid);
    EXPECT_EQ(NavMesh::CalculatePath({39, 0, 0}, {41, 0, 0}, 1 << NavArea::Jump).status,
              NavMeshPathStatus::PathComplete);

    // "Not Walkable" geometry makes no mesh at all.
    mine->GetComponent<NavBoxSource>()->SetArea(NavMesh::GetAreaFromName("Not Walkable"));
    // This floor is the surface's one child with geometry, so once it is excluded the build has
    // nothing left to make a mesh from.
    surface->BuildNavMesh();
    EXPECT_FALSE(surface->hasData());
}

TEST_F(NavSurfaceTest, ProvidersAddTheGeometryOfTheObjectsARequestAccepts) {
    // The way another layer (physics colliders) feeds surfaces: a provider over its own
    // shapes, here two plain objects standing for colliders.
    GameObject* ground = world.CreateObject("ground", scene);
    GameObject* hidden = world.CreateObject("hidden", scene);
    hidden->layer = 7;
    hidden->transform().SetPosition({30, 0, 0});
    // The filter is the provider's job: it calls Accepts for each object before adding its box.
    // The lambda holds references to local variables, so it must be removed before the test
    // returns, which the Remove call below does.
    int id = NavGeometryProviders::Add([&](const NavGeometryRequest& request, NavGeometry& out) {
        for (GameObject* g : {ground, hidden})
            if (request.Accepts(*g))
                out.AddBox(g->transform().localToWorldMatrix(), {0, -0.1f, 0}, {6, 0.2f, 6});
    });
    GameObject* holder = world.CreateObject("surface", scene);
    auto* surface = holder->AddComponent<NavMeshSurface>();
    surface->SetLayerMask(~(1u << 7));
    surface->BuildNavMesh();
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 0.5f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, 0.5f, NavMesh::AllAreas)) << "layer 7 is not collected";

    // The provider was the sole source of geometry in this test, so without it the next build
    // comes out empty.
    NavGeometryProviders::Remove(id);
    surface->BuildNavMesh();
    EXPECT_FALSE(surface->hasData()) << "a removed provider is not asked again";
}

TEST_F(NavSurfaceTest, SlopesSteeperThanTheAgentsLimitAreNotWalkable) {
    // A 4 x 4 m ramp rising along x, given with the opposite winding to the boxes.
    struct Case {
        float degrees;
        bool walkable;
    };
    for (Case c : {Case{30, true}, Case{60, false}}) {
        SCOPED_TRACE(c.degrees);
        World w;
        Scene* s = w.CreateScene("ramp");
        // The ramp climbs about 2.3 m at 30 degrees and 6.9 m at 60. Its middle, at x = 0, is at
        // half of that, which is where the sample below looks.
        const float rise = 4 * std::tan(glm::radians(c.degrees));
        auto* ramp = w.CreateObject("ramp", s)->AddComponent<NavTriangleSource>();
        // By the right-hand rule these triangles face down, so the 30 degree case passes only if
        // slope is judged without regard to winding.
        ramp->SetTriangles({{-2, 0, -2}, {2, rise, -2}, {2, rise, 2}, {-2, 0, 2}}, {0, 1, 2, 0, 2, 3});
        auto* surface = w.CreateObject("surface", s)->AddComponent<NavMeshSurface>();
        surface->BuildNavMesh();
        EXPECT_EQ(surface->hasData(), c.walkable);
        EXPECT_EQ(NavMesh::SamplePosition({0, rise / 2, 0}, 0.5f, NavMesh::AllAreas).has_value(), c.walkable);
    }
}

TEST_F(NavSurfaceTest, BrokenGeometryIsLoggedAndSkipped) {
    std::vector<std::string> warnings;
    // Only warnings are kept, so the counts below are exact: one after the first build and two
    // after the second.
    int sink = Log::AddSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });

    // Nothing to build from: a warning, no mesh, queries fail cleanly.
    NavMeshSurface* empty = BuildSurface();
    EXPECT_FALSE(empty->hasData());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 10, NavMesh::AllAreas));
    EXPECT_EQ(AcrossTheFloor().status, NavMeshPathStatus::PathInvalid);
    // The failed queries come before this count, so it also shows that asking without a mesh logs
    // no warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no geometry"), std::string::npos) << warnings[0];

    // A quad of good triangles, one with an index out of range and a stray index.
    auto* mesh = world.CreateObject("tris", scene)->AddComponent<NavTriangleSource>();
    // Ten indices over four vertices: two good triangles, then 0 2 9, whose 9 is out of range,
    // then a lone 1 that cannot form a triangle.
    mesh->SetTriangles({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3, 0, 2, 9, 1});
    empty->BuildNavMesh();
    EXPECT_TRUE(empty->hasData());
    // The point has x greater than z, which puts it in the second good triangle, the one just
    // before the broken indices.
    EXPECT_TRUE(NavMesh::SamplePosition({2, 0, -2}, 0.5f, NavMesh::AllAreas))
        << "the good triangles are kept";
    ASSERT_EQ(warnings.size(), 2u);
    // The count of two is the out-of-range triangle plus the incomplete one at the end.
    EXPECT_NE(warnings[1].find("skipped 2 triangle"), std::string::npos) << warnings[1];
    Log::RemoveSink(sink);
}

TEST_F(NavSurfaceTest, ASceneFileSurfaceBuildsOnStart) {
    RegisterNavComponents();
    SceneFile::LoadJson(world, *scene, Json::parse(R"({"objects": [
        {"name": "Floor", "transform": {"position": [0, -0.1, 0]},
         "components": [{"type": "NavBoxSource", "size": [20, 0.2, 20]}]},
        {"name": "Wall", "transform": {"position": [0, 1, 0]},
         "components": [{"type": "NavBoxSource", "size": [1, 2, 10]}]},
        {"name": "Navigation",
         "components": [{"type": "NavMeshSurface", "collectObjects": "All", "layerMask": -1, "defaultArea": 0}]},
        {"name": "Crate", "transform": {"position": [0, 1, 6.5]},
         "components": [{"type": "NavMeshObstacle", "shape": "Box", "size": [2, 2, 2], "carving": true}]}
    ]})"),
                        "scenes/nav.json");
    EXPECT_EQ(AcrossTheFloor().status, NavMeshPathStatus::PathInvalid) << "built on Start, not before";
    // Frames let Start build the mesh and the crate carve its hole.
    Frames(2);
    NavMeshPath path = AcrossTheFloor();
    ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(Clearance(path, {0, 0, 0}, 0.5f, 5), 0.5f - kTolerance);
    // The crate spans z 5.5 to 7.5 and the wall ends at z = 5. The 0.5 m gap is too narrow for an
    // agent 1 m wide, and going beyond the crate is longer than going round the other end.
    EXPECT_GT(Clearance(path, {0, 0, 6.5f}, 1, 1), 0.5f - kTolerance)
        << "the crate closes the way round the top";
    // Corner 0 is the start, so corner 1 is the first bend.
    EXPECT_LT(path.corners[1].z, 0) << "so the path goes round the bottom end";
}

TEST_F(NavSurfaceTest, BuildsAreDeterministic) {
    // Everything is made anew inside the lambda and its world ends on return, so the two runs
    // share no objects. The corners are returned by value and outlive it.
    auto corners = [] {
        World w;
        Scene* s = w.CreateScene("nav");
        for (auto [pos, size] : {std::pair{Vec3(0, -0.1f, 0), Vec3(20, 0.2f, 20)},
                                 {Vec3(0, 1, 1), Vec3(1, 2, 9)},
                                 {Vec3(3, 0.5f, -2), Vec3(2, 1, 1)}}) {
            GameObject* g = w.CreateObject("box", s);
            g->transform().SetPosition(pos);
            g->AddComponent<NavBoxSource>()->SetSize(size);
        }
        w.CreateObject("surface", s)->AddComponent<NavMeshSurface>()->BuildNavMesh();
        return NavMesh::CalculatePath({-7, 0, -3}, {7, 0, 4}, NavMesh::AllAreas).corners;
    };
    std::vector<Vec3> first = corners();
    // The direct line meets the long wall, so a real path must bend. This keeps two empty or
    // straight results from passing as equal.
    ASSERT_GE(first.size(), 3u);
    // The comparison is exact, with no tolerance: a difference in a single float fails it.
    EXPECT_EQ(first, corners());
}

}  // namespace
