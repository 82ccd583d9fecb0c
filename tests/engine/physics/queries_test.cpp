// Rays and sphere overlaps with layer masks and triggers; the layer collision matrix and
// ignored collider pairs, including pairs that already touch; layer names.
#include "PhysicsTestKit.h"

using namespace engine;
using namespace physics_test;

namespace {
// Three boxes in a row along +x at x = 2, 4, 6 on layers 0, 8 and "Ignore Raycast".
struct Row {
    // Declared before the boxes because members are initialised in declaration order and a, b and
    // c are built by calls on t.
    TestWorld t;
    GameObject* a = t.Box("A", {2, 0, 0}, {1, 1, 1});
    GameObject* b = t.Box("B", {4, 0, 0}, {1, 1, 1});
    GameObject* c = t.Box("C", {6, 0, 0}, {1, 1, 1});
    Row() {
        b->layer = 8;
        c->layer = layers::IgnoreRaycast;
    }
};
}  // namespace

// The ray runs along +x through the centres of all three boxes, so the mask alone decides which
// one is nearest. AllLayers & ~1 drops layer 0, and with it A, which leaves B.
TEST(Queries, RaycastFindsTheNearestColliderThatTheMaskAllows) {
    Row r;
    struct Case {
        int mask;
        const char* expect;  // name of the nearest hit, or "" for none
    } cases[] = {
        {layers::DefaultRaycastLayers, "A"}, {1 << 8, "B"}, {layers::AllLayers & ~1, "B"},
        {1 << layers::IgnoreRaycast, "C"},   {1 << 9, ""},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool found = Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit, Physics::Infinity, c.mask);
        // hit is read only when the ray found something, as a miss gives no collider to ask for a
        // name.
        EXPECT_EQ(found ? hit.collider->gameObject().name : std::string(), c.expect) << "mask " << c.mask;
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    // A is 1 wide and centred at x = 2, so its near face is at 2 - 0.5 = 1.5. The normal points
    // back at the ray's origin, hence -1.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.4f));  // stops short
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}));

    // AllLayers brings in C. The results are indexed directly, so they have to come nearest first:
    // near faces at 1.5, 3.5 and 5.5.
    auto all = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100, layers::AllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->gameObject().name, "A");
    EXPECT_EQ(all[1].collider->gameObject().name, "B");
    EXPECT_EQ(all[2].collider->gameObject().name, "C");
}

// No step is run here, so the queries have to see the trigger flag, the new parent and the
// positions just as they were set.
TEST(Queries, TriggersAndBodyPartsInQueries) {
    Row r;
    // A is the nearest box on the ray, so a hit on A means triggers count and a hit on B means
    // they were skipped.
    r.a->GetComponent<BoxCollider>()->SetIsTrigger(true);
    // A body of two parts at x = 10: the ray names the part it hits.
    GameObject* body = r.t.world.CreateObject("Body");
    body->transform().SetPosition({10, 0, 0});
    auto* rb = body->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    GameObject* upper = r.t.world.CreateObject("Upper");
    upper->transform().SetParent(&body->transform(), false);
    // Set after parenting, so it is relative to Body: Upper's sphere is centred at (10, 1, 0) in
    // the world. It has no Rigidbody of its own and belongs to the parent's.
    upper->transform().SetLocalPosition({0, 1, 0});
    upper->AddComponent<SphereCollider>()->SetRadius(0.4f);
    body->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "A");
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, layers::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name, "B");
    // Changes the default for queries that pass no trigger argument. It goes back to true below
    // because the later OverlapSphere checks expect trigger A in their results.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "B");
    Physics::SetQueriesHitTriggers(true);

    // Going down from y = 5, the ray meets the top of Upper's sphere at 1 + 0.4 = 1.4, well before
    // Body's own box, whose top is at 0.25.
    ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Upper");
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_NEAR(hit.point.y, 1.4f, 1e-3f);
    // Starts beyond B, so C at x = 6 is the only box in the way. The mask keeps layer 0 only, so
    // the ray passes C and reaches Body.
    ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {1, 0, 0}, hit, 100, 1 << 0));
    EXPECT_EQ(hit.collider->gameObject().name, "Body");

    // Sorted so that the checks don't depend on the order of the overlap results. Duplicates are
    // kept, so a collider reported twice would fail the comparison.
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name);
        std::sort(out.begin(), out.end());
        return out;
    };
    // The sphere spans x = 2 to 4 and reaches into A (1.5 to 2.5) and B (3.5 to 4.5). With radius
    // 0.3, below, it spans 2.7 to 3.3 and fits in the gap between them.
    EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 0}, 1.0f)), (Events{"A", "B"}));
    EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 0}, 1.0f, 1 << 8)), (Events{"B"}));
    EXPECT_EQ(
        names(Physics::OverlapSphere({3, 0, 0}, 1.0f, layers::AllLayers, QueryTriggerInteraction::Ignore)),
        (Events{"B"}));
    EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 0}, 0.3f)), (Events{}));
    // The query sphere lies wholly inside Upper's (0.2 from its centre, plus 0.1, is under 0.4),
    // so being inside counts as overlap without crossing the surface.
    EXPECT_EQ(names(Physics::OverlapSphere({10, 1.2f, 0}, 0.1f)), (Events{"Upper"}));
}

TEST(Filtering, IgnoredLayersLetABallFallThrough) {
    TestWorld t;
    // The name has to be set before NameToLayer looks it up, since an unknown name gives -1.
    LayerMask::SetLayerName(9, "Parts");
    GameObject* floor = t.Box("Floor", {0, 0, 0}, {10, 1, 10});
    floor->layer = LayerMask::NameToLayer("Parts");
    GameObject* ball = t.Ball("Ball", {0, 2, 0});
    t.physics.IgnoreLayerCollision(0, 9);
    // Asked with the layers swapped: the matrix is symmetric, and the static query sees what was
    // set through t.physics.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 0));
    t.Steps(50);
    EXPECT_LT(ball->transform().position().y, -1.0f);
    LayerMask::SetLayerName(9, "");
}

// Ignoring a pair that already touches takes effect on the next step; un-ignoring brings
// the contact back even though neither side moves.
TEST(Filtering, IgnoreCollisionWhileTouching) {
    TestWorld t;
    GameObject* floor = t.Box("Floor", {0, 0, 0}, {10, 1, 10});
    // The crate's underside is at 1.0 - 0.5 = 0.5, exactly the top of the floor, so the two touch
    // from the start.
    GameObject* crate = t.Box("Crate", {0, 1.0f, 0}, {1, 1, 1}, 1);
    auto* onCrate = crate->AddComponent<Recorder>();
    t.Steps(30);
    ASSERT_EQ(onCrate->log, (Events{"Enter Floor", "Stay Floor"}));

    auto* floorCol = floor->GetComponent<BoxCollider>();
    auto* crateCol = crate->GetComponent<BoxCollider>();
    Physics::IgnoreCollision(*crateCol, *floorCol);
    // The pair is given in the opposite order from the call above, so order must not matter.
    EXPECT_TRUE(Physics::GetIgnoreCollision(*floorCol, *crateCol));
    t.Steps(1);
    EXPECT_EQ(onCrate->log, (Events{"Enter Floor", "Stay Floor", "Exit Floor"}));
    t.Steps(5);
    EXPECT_LT(crate->transform().position().y, 0.95f);  // sinking into the floor

    Physics::IgnoreCollision(*crateCol, *floorCol, false);
    t.Steps(1);
    // The crate had already sunk into the floor, so Enter has to come from the existing overlap
    // and not from a new approach.
    EXPECT_EQ(onCrate->log.back(), "Enter Floor");
}

TEST(Layers, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // An unknown name adds no bit to the mask, although NameToLayer returns -1 for it.
    EXPECT_EQ(LayerMask::GetMask("Default", "Water", "Nope"), (1 << 0) | (1 << 4));
    ASSERT_TRUE(LayerMask::SetLayerName(12, "Fork"));
    EXPECT_EQ(LayerMask::GetMask("Fork"), 1 << 12);
    EXPECT_EQ(LayerMask::LayerToName(12), "Fork");
    // Layers are bits of a 32-bit mask, so 31 is the last index and 32 is refused.
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Out"));
    LayerMask::SetLayerName(12, "");
}
