// Portals carry what enters them to their partner: a sausage as one rigid piece (the chain's
// shape turned by the pair, every part out in front of the exit, in the play plane, leaving
// with its turned velocity after the two-step hold), a loose body with the midpoint velocity
// and the speed limit; a sausage touching with several parts goes once; an exit-only or
// partnerless portal sends nothing; a part held kinematic before stays held.
#include "tests/game/player/SausageLevel.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "src/mechanics/portals/Portal.h"
#include "src/mechanics/portals/PortalTurn.h"

using namespace sausage_test;

namespace {

/// The rotation of a portal in the play plane facing `degrees` (0 right, 90 up).
engine::Quat Facing(float degrees) {
    return engine::math::AngleAxis(degrees - 90, {0, 0, 1}) * engine::math::AngleAxis(-90, {1, 0, 0});
}

/// A level with an entry portal and its exit, each placed and turned, linked by name.
Level PortalLevel(Vec3 entryAt, float entryFacing, Vec3 exitAt, float exitFacing, engine::Json entryFields = {},
                  Vec3 sausageAt = {-1.2f, 0.5f, 0}, engine::Json exitFields = {}) {
    auto quat = [](float deg) {
        engine::Quat q = Facing(deg);
        return engine::Json::array({q.x, q.y, q.z, q.w});
    };
    engine::Json fields = {{"_connectedPortal", "Exit"}};
    if (entryFields.is_object()) fields.update(entryFields);
    return Level([&](engine::Json& doc) {
        SausageAt(sausageAt)(doc);
        engine::Json entry = Instance("Portal", "Entry", entryAt, {{"", {{"components", {{"Portal", fields}}}}}});
        entry["transform"]["rotation"] = quat(entryFacing);
        engine::Json exit = Instance("Portal", "Exit", exitAt);
        if (exitFields.is_object()) exit["overrides"] = {{"", {{"components", {{"Portal", exitFields}}}}}};
        exit["transform"]["rotation"] = quat(exitFacing);
        doc["objects"].push_back(entry);
        doc["objects"].push_back(exit);
    });
}

Portal* PortalNamed(const char* name) { return engine::GameObject::Find(name)->GetComponent<Portal>(); }

std::vector<engine::Rigidbody*> Parts(const PlayerController& s) {
    std::vector<engine::Rigidbody*> out;
    for (auto& p : s.BodyParts()) out.push_back(p.Get());
    return out;
}

}  // namespace

TEST(Portals, TheTurnTakesTheWayInToTheWayOut) {
    struct Case {
        Vec3 in, out, v, expected;
    } cases[] = {
        {{0, 1, 0}, {1, 0, 0}, {0, -4, 0}, {4, 0, 0}},    // down into a floor portal, out to the right
        {{0, 1, 0}, {1, 0, 0}, {2, -4, 0}, {4, 2, 0}},    // the part along the face turns too
        {{1, 0, 0}, {-1, 0, 0}, {-3, 1, 0}, {-3, 1, 0}},  // facing each other: straight through
        {{0, 1, 0}, {0, 1, 0}, {1, -5, 0}, {-1, 5, 0}},   // two floor portals: thrown back up
    };
    for (const Case& c : cases) {
        Vec3 got = PortalTurn::Between(c.in, c.out) * c.v;
        EXPECT_NEAR(glm::length(got - c.expected), 0, 1e-4f) << c.v.x << "," << c.v.y;
    }
    // Leaving: the midpoint of the unit facing and the turned velocity; never back inwards;
    // the limit caps the speed.
    EXPECT_NEAR(glm::length(PortalTurn::ExitVelocity({4, -2, 0}, {1, 0, 0}, 0) - Vec3(2.5f, -1, 0)), 0, 1e-5f);
    EXPECT_GT(PortalTurn::ExitVelocity({-6, 0, 0}, {1, 0, 0}, 0).x, 0);
    EXPECT_NEAR(glm::length(PortalTurn::ExitVelocity({20, 0, 0}, {1, 0, 0}, 5)), 5, 1e-4f);
}

TEST(Portals, ASausageGoesThroughWholeTurnedAndInThePlane) {
    // A floor portal under the lying sausage; the exit, out of reach, faces right and stands
    // off the play plane.
    Level level = PortalLevel({-1.2f, 0.3f, 0}, 90, {-4, 9, 1.5f}, 0);
    level.Frames(2);  // the sausage still on the portal: every part already touches it
    for (PlayerController* p : level.game->players) p->Init();
    PlayerController& s = *level.Sausage();
    Portal& entry = *PortalNamed("Entry");
    Portal& exit = *PortalNamed("Exit");
    std::vector<engine::Rigidbody*> parts = Parts(s);
    // The sausage has come to lie on the portal's face: send it by hand with a known state.
    ASSERT_TRUE(entry.CanTeleport());
    parts[0]->SetIsKinematic(true);  // as a hook's pin holds a part
    std::vector<Vec3> before, velocity;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i]->SetVelocity(Vec3(1.0f + 0.2f * float(i), -6, 0));
        before.push_back(parts[i]->position());
        velocity.push_back(parts[i]->velocity());
    }
    entry.Teleport(s);
    EXPECT_FALSE(entry.CanTeleport());
    EXPECT_FALSE(exit.CanTeleport());

    const engine::Quat turn = PortalTurn::Between({0, 1, 0}, {1, 0, 0});
    const Vec3 centreBefore = before[2], centreAfter = parts[2]->position();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Vec3 expected = turn * (before[i] - centreBefore);
        expected.z = 0;
        EXPECT_NEAR(glm::length(parts[i]->position() - centreAfter - expected), 0, 1e-3f) << "part " << i;
        EXPECT_EQ(parts[i]->position().z, 0) << "arrives in the play plane";
        EXPECT_GT(parts[i]->position().x, -4 + 0.3f) << "in front of the exit's face";
        EXPECT_TRUE(parts[i]->isKinematic()) << "held while it arrives";
    }
    EXPECT_NEAR(centreAfter.y, 9 + (centreBefore.x - -1.2f), 1e-3f) << "placed along the face as it went in";

    // Released after the hold with the turned velocities; the pinned part stays held.
    ASSERT_TRUE(level.RunUntil([&] { return !parts[1]->isKinematic() && glm::length(parts[1]->velocity()) > 0.1f; }, 20));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        Vec3 expected = PortalTurn::ExitVelocity(turn * velocity[i], {1, 0, 0}, 0);
        EXPECT_NEAR(glm::length(parts[i]->velocity() - expected), 0, 1e-3f) << "part " << i;
        EXPECT_EQ(parts[i]->angularVelocity(), Vec3(0));
    }
    EXPECT_TRUE(parts[0]->isKinematic());
    EXPECT_EQ(exit.LastPositions().size(), parts.size());
    // The exit opens again 0.1 s of real time after the release.
    EXPECT_FALSE(exit.CanTeleport());
    level.Frames(8);
    EXPECT_TRUE(exit.CanTeleport());
    EXPECT_TRUE(entry.CanTeleport());
}

TEST(Portals, ASausageFallingInIsSentOnceAndAnExitOnlyPortalSendsNothing) {
    enum class Entry { Linked, OnlyOut, NoPartner };
    for (Entry kind : {Entry::Linked, Entry::OnlyOut, Entry::NoPartner}) {
        SCOPED_TRACE(int(kind));
        const bool onlyOut = kind != Entry::Linked;
        engine::Json fields = {{"_onlyOut", kind == Entry::OnlyOut}};
        if (kind == Entry::NoPartner) fields["_connectedPortal"] = nullptr;
        // The sausage drops flat onto a floor portal; the exit faces left, high on the left.
        Level level = PortalLevel({-1.2f, 0.6f, 0}, 90, {-4, 9, 0}, 180, fields, {-1.2f, 4, 0});
        level.Begin();
        PlayerController& s = *level.Sausage();
        int jumps = 0;
        Vec3 last = s.Position();
        for (int i = 0; i < 150; ++i) {
            level.Frame();
            if (glm::length(s.Position() - last) > 3) ++jumps;
            last = s.Position();
        }
        EXPECT_EQ(jumps, onlyOut ? 0 : 1);
        if (!onlyOut) {
            EXPECT_EQ(PortalNamed("Exit")->LastPositions().size(), 6u);
            EXPECT_LT(s.Position().x, -6) << "left the exit to the left";
        }
    }
}

TEST(Portals, ALooseBodyLeavesAtTheMidpointVelocityWithinTheLimit) {
    for (float limit : {0.0f, 5.0f}) {
        // An entry facing left high above the fork; the exit facing up, far from the sausage.
        // The exit's limit caps what leaves it.
        Level level = PortalLevel({6, 12, 0}, 180, {-5, 2, 0}, 90, {}, {-1.2f, 0.5f, 0}, {{"_MaxVelocity", limit}});
        level.Begin();
        level.Frames(2);
        engine::GameObject* ball = level.world.CreateObject("Ball", level.scene);
        ball->transform().SetPosition({2, 12.5f, 0});
        ball->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        auto* body = ball->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        level.PhysicsSteps(1);
        body->SetVelocity({12, 0, 0});
        Portal& exit = *PortalNamed("Exit");
        ASSERT_TRUE(level.RunUntil([&] { return !exit.LastPositions().empty(); }, 60)) << body->position().x << " " << body->position().y;
        // Into a portal facing left... the turn takes +x to +y; the offset along the face
        // (0.5 above the entry's centre) turns to 0.5 to the left of the exit's.
        Vec3 expected = PortalTurn::ExitVelocity({0, 12, 0}, {0, 1, 0}, limit);
        EXPECT_NEAR(glm::length(body->velocity() - expected), 0, 0.05f) << "limit " << limit;
        if (limit == 0) EXPECT_NEAR(body->velocity().y, 6.5f, 0.05f);
        else EXPECT_LE(glm::length(body->velocity()), 5.001f);
        EXPECT_NEAR(exit.LastPositions()[0].x, -5.5f, 0.2f);
        EXPECT_NEAR(exit.LastPositions()[0].y, 4, 0.01f);
    }
}
