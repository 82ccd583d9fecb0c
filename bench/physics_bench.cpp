// Physics stepping cost: a six-capsule jointed chain tumbling over 50 static boxes, run
// through the engine (World, components, contact callbacks) and as plain Bullet with the
// same bodies, constraints and settings. Each iteration is one 150-step episode from a
// fresh scene (set-up not timed); "step" is the time per physics step.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"

namespace {

// Builds the same scene in both benchmarks, once through the engine's World and once with Bullet's
// own API, so that the two times can be compared. Both place bodies with BoxPosition and
// PartPosition and share the sizes, mass, time step and kick below, so a change to these reaches
// both. Friction, damping and sleep thresholds are written out only in the Bullet version and do
// not follow a change on the engine's side.
constexpr int kSteps = 150;
constexpr float kDt = 0.02f;
constexpr int kParts = 6;
constexpr float kLength = 0.6f, kRadius = 0.15f, kMass = 0.2f;

// Ten boxes per row along x and five rows along z, 1.1 apart, so boxes 1 wide leave gaps of 0.1.
// The height cycles through three levels to make the floor uneven: box 23 sits at (-1.7, -0.05,
// 0).
engine::Vec3 BoxPosition(int i) {
    return {float(i % 10) * 1.1f - 5, -0.25f + 0.1f * float(i % 3), float(i / 10) * 1.1f - 2.2f};
}
engine::Vec3 PartPosition(int i) {
    return {kLength * float(i) - 1.5f, 3, 0};
}
const engine::Vec3 kBoxSize{1, 0.5f, 1};
const engine::Vec3 kKick{0.3f, 0.5f, 0.2f};  // impulse on the first part every 50 steps

// ---- Through the engine ---------------------------------------------------------------

class ContactCounter final : public engine::Component {
public:
    int count = 0;
    void OnCollisionEnter(const engine::Collision& c) override { count += c.contactCount(); }
    void OnCollisionStay(const engine::Collision& c) override { count += c.contactCount(); }
};

void BM_EngineChain(benchmark::State& state) {
    std::int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        engine::Physics::Attach(*world);
        world->CreateScene("Bench");
        for (int i = 0; i < 50; ++i) {
            auto* g = world->CreateObject("Box");
            g->transform().SetPosition(BoxPosition(i));
            g->AddComponent<engine::BoxCollider>()->SetSize(kBoxSize);
        }
        std::vector<engine::Rigidbody*> parts;
        for (int i = 0; i < kParts; ++i) {
            auto* g = world->CreateObject("Part");
            g->transform().SetPosition(PartPosition(i));
            auto* cap = g->AddComponent<engine::CapsuleCollider>();
            cap->SetDirection(0);
            cap->SetRadius(kRadius);
            cap->SetHeight(kLength);
            auto* rb = g->AddComponent<engine::Rigidbody>();
            rb->SetMass(kMass);
            g->AddComponent<ContactCounter>();
            if (i > 0) {
                auto* j = g->AddComponent<engine::CharacterJoint>();
                j->SetConnectedBody(parts.back());
                j->SetAnchor({-kLength / 2, 0, 0});
                j->SetSwing1Limit({30, 0, 0});
                j->SetSwing2Limit({30, 0, 0});
            }
            parts.push_back(rb);
        }
        world->Frame(0);  // Start() before the first step, as in the game
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) {
            if (s % 50 == 0) parts[0]->AddForce(kKick, engine::ForceMode::Impulse);
            world->Frame(kDt);
        }
        benchmark::DoNotOptimize(parts[0]->position());
        steps += kSteps;
        state.PauseTiming();
        // Destroying the world is left out of the time. The timer has to run again before the loop
        // turns, because the next pass starts by pausing it.
        world.reset();
        state.ResumeTiming();
    }
    // Steps divided by seconds, then inverted, gives seconds per step: 15000 steps in 3 s report
    // 0.0002.
    state.counters["step"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineChain)->Unit(benchmark::kMillisecond);

// ---- Plain Bullet ---------------------------------------------------------------------

btScalar Damping(float drag) {
    // Bullet scales velocity by (1 - damping)^dt in a step, while drag here means a factor of 1 -
    // drag * dt. Solved for damping, drag 0.05 gives 1 - 0.999^50, about 0.0488, and one step of
    // 0.02 then scales by 0.999 again.
    return btScalar(1 - std::pow(1 - drag * kDt, 1 / kDt));
}

void BM_PlainBulletChain(benchmark::State& state) {
    std::int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        btDefaultCollisionConfiguration config;
        btCollisionDispatcher dispatcher(&config);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        // The world keeps pointers to the four objects above; locals are destroyed in reverse
        // order, so it goes before them.
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
        world.setGravity(btVector3(0, btScalar(-9.81), 0));
        btBoxShape box(btVector3(kBoxSize.x / 2, kBoxSize.y / 2, kBoxSize.z / 2));
        // Bullet's capsule height leaves out the round ends: 0.6 - 2 * 0.15 = 0.3 between the
        // sphere centres, 0.6 overall.
        btCapsuleShapeX capsule(kRadius, kLength - 2 * kRadius);
        std::vector<std::unique_ptr<btRigidBody>> bodies;
        std::vector<std::unique_ptr<btTypedConstraint>> joints;
        for (int i = 0; i < 50; ++i) {
            const engine::Vec3 p = BoxPosition(i);
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &box);
            info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
            info.m_friction = btScalar(0.6);
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
        std::vector<btRigidBody*> parts;
        for (int i = 0; i < kParts; ++i) {
            const engine::Vec3 p = PartPosition(i);
            btVector3 inertia;
            capsule.calculateLocalInertia(kMass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(kMass, nullptr, &capsule, inertia);
            info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
            info.m_friction = btScalar(0.6);
            info.m_angularDamping = Damping(0.05f);
            info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = btScalar(0.1);
            bodies.push_back(std::make_unique<btRigidBody>(info));
            btRigidBody* body = bodies.back().get();
            world.addRigidBody(body);
            if (i > 0) {
                btTransform inPrev(btMatrix3x3::getIdentity(), btVector3(kLength / 2, 0, 0));
                btTransform inThis(btMatrix3x3::getIdentity(), btVector3(-kLength / 2, 0, 0));
                auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*parts.back(), *body, inPrev,
                                                                          inThis, RO_XYZ);
                c->setLinearLowerLimit(btVector3(0, 0, 0));
                c->setLinearUpperLimit(btVector3(0, 0, 0));
                for (int a = 0; a < 3; ++a) c->setParam(BT_CONSTRAINT_STOP_ERP, btScalar(0.8), a);
                const btScalar s = btScalar(30 * 3.14159265 / 180);
                // x is the twist about the chain's axis; y and z are the swings, 30 degrees each
                // way as in the engine chain.
                c->setAngularLowerLimit(btVector3(btScalar(-20 * 3.14159265 / 180), -s, -s));
                c->setAngularUpperLimit(btVector3(btScalar(70 * 3.14159265 / 180), s, s));
                // Passing true turns off collision between the two linked parts, whose round ends
                // overlap as soon as the joint bends.
                world.addConstraint(c.get(), true);
                joints.push_back(std::move(c));
            }
            parts.push_back(body);
        }
        state.ResumeTiming();
        int contacts = 0;
        for (int s = 0; s < kSteps; ++s) {
            if (s % 50 == 0) {
                parts[0]->applyCentralImpulse(btVector3(kKick.x, kKick.y, kKick.z));
                // An impulse alone does not wake a sleeping body in Bullet, so a kick at step 50
                // or 100 could have no effect without this.
                parts[0]->activate(true);
            }
            // With zero substeps Bullet takes one step of exactly kDt, with no accumulator that
            // could split or skip it.
            world.stepSimulation(kDt, 0, kDt);
            // Reading the contacts, as a game would for its callbacks.
            for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
                contacts += dispatcher.getManifoldByIndexInternal(m)->getNumContacts();
        }
        benchmark::DoNotOptimize(contacts);
        steps += kSteps;
        state.PauseTiming();
        // Joints go first because removing one also clears its entry in both bodies, which must
        // still exist. The world outlives both vectors, so it has to let go of their contents
        // before they are cleared.
        for (auto& j : joints) world.removeConstraint(j.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
        joints.clear();
        bodies.clear();
        state.ResumeTiming();
    }
    state.counters["step"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainBulletChain)->Unit(benchmark::kMillisecond);

}  // namespace
