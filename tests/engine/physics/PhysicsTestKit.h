// Small helpers for the physics tests: a world with a fixed clock, objects with bodies
// and colliders in one call, and a component that records the callbacks it receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"

namespace physics_test {

using engine::Vec3;

/// A fresh world stepped one physics step (0.02 s) per frame.
struct TestWorld {
    engine::World world;
    engine::PhysicsWorld& physics = engine::Physics::Attach(world);

    TestWorld() { world.CreateScene("Test"); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.02);
    }

    engine::GameObject* Box(const std::string& name, Vec3 pos, Vec3 size, float mass = 0) {
        auto* g = world.CreateObject(name);
        g->transform().SetPosition(pos);
        g->AddComponent<engine::BoxCollider>()->SetSize(size);
        if (mass > 0) g->AddComponent<engine::Rigidbody>()->SetMass(mass);
        return g;
    }
    engine::GameObject* Ball(const std::string& name, Vec3 pos, float radius = 0.5f, float mass = 1) {
        auto* g = world.CreateObject(name);
        g->transform().SetPosition(pos);
        g->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        if (mass > 0) g->AddComponent<engine::Rigidbody>()->SetMass(mass);
        return g;
    }
};

/// Records "Enter Other", "Stay Other", "Exit Other" (runs of stays kept as one entry) and
/// the last collision it was given.
class Recorder final : public engine::Component {
public:
    std::vector<std::string> log;
    engine::Collision lastEnter;
    int stays = 0;

    void OnCollisionEnter(const engine::Collision& c) override {
        lastEnter = c;
        Add("Enter", c.collider);
    }
    void OnCollisionStay(const engine::Collision& c) override { Add("Stay", c.collider); }
    void OnCollisionExit(const engine::Collision& c) override { Add("Exit", c.collider); }
    void OnTriggerEnter(engine::Collider& c) override { Add("TriggerEnter", &c); }
    void OnTriggerStay(engine::Collider& c) override { Add("TriggerStay", &c); }
    void OnTriggerExit(engine::Collider& c) override { Add("TriggerExit", &c); }

private:
    void Add(const std::string& what, engine::Collider* other) {
        std::string line = what + " " + (other ? other->gameObject().name : std::string("?"));
        if (what.find("Stay") != std::string::npos) {
            ++stays;
            if (!log.empty() && log.back() == line) return;
        }
        log.push_back(line);
    }
};

using Events = std::vector<std::string>;

}  // namespace physics_test
