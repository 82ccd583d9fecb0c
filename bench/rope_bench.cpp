// Ropes: the jointed chain the game uses (engine::Rope through the World, and the same chain
// as plain Bullet capsules and ball joints) against a Bullet soft-body rope. Each iteration
// is one episode of EPISODE_STEPS physics steps from a fresh scene (set-up not timed): a rope
// of ELEMENTS elements, ROPE_LENGTH long, hangs from a fixed point with a 1 kg weight on its
// end, the weight is knocked sideways and the rope swings past a static ball (a saw).
//
// Besides the time per step each case reports:
//   same_twice  1 when two fresh episodes end with bit-identical positions (determinism);
//   stretch     the longest the rope got (fixed point to weight over rest length, at most);
//   touches     for the chains, steps in which an element touched the ball; for the engine's
//               rope, the touches reported to game code (a report when a touch begins); for
//               the soft body, steps with a node-ball contact in the rope's own contact list.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>
#include <BulletSoftBody/btSoftBodyHelpers.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <BulletSoftBody/btDefaultSoftBodySolver.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/Fields.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rope.h"

namespace {

constexpr int EPISODE_STEPS = 300;
constexpr float DT = 0.02f;
constexpr int ELEMENTS = 12;
constexpr float ROPE_LENGTH = 4;
constexpr float RADIUS = 0.1f;
constexpr float ELEMENT_MASS = 0.05f;
constexpr float WEIGHT_MASS = 1;
constexpr float WEIGHT_RADIUS = 0.4f;
const engine::Vec3 TOP{0, 6, 0};
const engine::Vec3 BALL{1.6f, 2.6f, 0};
constexpr float BALL_RADIUS = 0.5f;
const engine::Vec3 KNOCK{6, 0, 0};  // the weight's velocity at the start

struct Outcome {
    std::vector<float> positions;  // every element (or node) and the weight, x y z
    float stretch = 0;
    int touches = 0;
    bool operator==(const Outcome& o) const {
        return positions.size() == o.positions.size() &&
               std::memcmp(positions.data(), o.positions.data(), positions.size() * sizeof(float)) == 0;
    }
};

void Push(std::vector<float>& out, float x, float y, float z) {
    out.push_back(x);
    out.push_back(y);
    out.push_back(z);
}

void Report(benchmark::State& state, std::int64_t steps, const Outcome& a, const Outcome& b) {
    state.counters["step"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["same_twice"] = a == b ? 1 : 0;
    state.counters["stretch"] = a.stretch;
    state.counters["touches"] = a.touches;
}

// Times whole episodes of one kind of rope (building and tearing down the scene untimed),
// then plays one more to see whether two runs end in the same state.
template <class Scene>
void RunEpisodes(benchmark::State& state) {
    std::int64_t steps = 0;
    Outcome first;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        state.ResumeTiming();
        first = scene->Run();
        steps += EPISODE_STEPS;
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    Outcome second = Scene().Run();
    Report(state, steps, first, second);
}

// ---- The game's rope: engine::Rope in a World ---------------------------------------------

class TouchCounter final : public engine::Component {
public:
    bool touched = false;
};

struct EngineRope {
    std::unique_ptr<engine::World> world;
    engine::Rope* rope = nullptr;
    engine::Rigidbody* weight = nullptr;
    int touches = 0;
    bool touchedThisStep = false;

    EngineRope() {
        world = std::make_unique<engine::World>();
        engine::Physics::Attach(*world);
        world->CreateScene("Bench");
        auto* ball = world->CreateObject("Ball");
        ball->transform().SetPosition(BALL);
        ball->AddComponent<engine::SphereCollider>()->SetRadius(BALL_RADIUS);

        auto* w = world->CreateObject("Weight");
        w->transform().SetPosition(TOP - engine::Vec3(0, ROPE_LENGTH, 0));
        w->AddComponent<engine::SphereCollider>()->SetRadius(WEIGHT_RADIUS);
        weight = w->AddComponent<engine::Rigidbody>();
        weight->SetMass(WEIGHT_MASS);
        weight->SetConstraints(engine::FreezePositionZ | engine::FreezeRotationX | engine::FreezeRotationY);

        auto* r = world->CreateObject("Rope");
        r->SetActive(false);
        r->transform().SetPosition(TOP);
        rope = r->AddComponent<engine::Rope>();
        engine::Json fields = {{"_elements", ELEMENTS}, {"_length", ROPE_LENGTH}, {"_radius", RADIUS},
                               {"_elementMass", ELEMENT_MASS}, {"_attachedEnd", "Weight"}};
        std::vector<std::function<void()>> fixups;
        engine::FieldContext ctx;
        ctx.file = "rope_bench";
        ctx.resolve = [w](const std::string&) -> engine::Object* { return w; };
        ctx.fixups = &fixups;
        engine::ReadFields(fields, *rope, ctx);
        for (auto& f : fixups) f();
        r->SetActive(true);
        rope->Contact.Subscribe([this](int, engine::Collider& other) {
            if (other.gameObject().name == "Ball") touchedThisStep = true;
        });
        world->Frame(0);
        weight->SetVelocity(KNOCK);
    }

    Outcome Run() {
        Outcome out;
        for (int s = 0; s < EPISODE_STEPS; ++s) {
            touchedThisStep = false;
            world->Frame(DT);
            touches += touchedThisStep ? 1 : 0;
            out.stretch = std::max(out.stretch, glm::length(weight->position() - TOP) / ROPE_LENGTH);
        }
        out.touches = touches;
        for (int i = 0; i < rope->ElementCount(); ++i) {
            engine::Vec3 p = rope->Element(i)->position();
            Push(out.positions, p.x, p.y, p.z);
        }
        engine::Vec3 p = weight->position();
        Push(out.positions, p.x, p.y, p.z);
        return out;
    }
};

void BM_RopeEngineChain(benchmark::State& state) { RunEpisodes<EngineRope>(state); }
BENCHMARK(BM_RopeEngineChain)->Unit(benchmark::kMillisecond);

// ---- The same chain as plain Bullet ------------------------------------------------------

struct BulletWorldParts {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// 1 when a rope element (not the weight) touches the ball in this step.
int BallContacts(btCollisionDispatcher& dispatcher, const btCollisionObject* ball, const btCollisionObject* weight) {
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* other = manifold->getBody0() == ball ? manifold->getBody1()
                                         : manifold->getBody1() == ball ? manifold->getBody0()
                                                                        : nullptr;
        if (other && other != weight && manifold->getNumContacts() > 0) return 1;
    }
    return 0;
}

struct BulletChain {
    BulletWorldParts parts;
    btDiscreteDynamicsWorld world{&parts.dispatcher, &parts.broadphase, &parts.solver, &parts.config};
    btSphereShape ballShape{BALL_RADIUS};
    btSphereShape weightShape{WEIGHT_RADIUS};
    btCapsuleShape capsule{RADIUS, ROPE_LENGTH / ELEMENTS - 2 * RADIUS};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    btRigidBody* ball = nullptr;
    btRigidBody* weight = nullptr;

    btRigidBody* Add(float mass, btCollisionShape* shape, engine::Vec3 at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
        bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody* b = bodies.back().get();
        if (mass > 0) {
            b->setLinearFactor(btVector3(1, 1, 0));
            b->setAngularFactor(btVector3(0, 0, 1));
            b->setActivationState(DISABLE_DEACTIVATION);
        }
        world.addRigidBody(b);
        return b;
    }

    BulletChain() {
        world.setGravity(btVector3(0, btScalar(-9.81), 0));
        ball = Add(0, &ballShape, BALL);
        const float segment = ROPE_LENGTH / ELEMENTS;
        btRigidBody* previous = nullptr;
        for (int i = 0; i < ELEMENTS; ++i) {
            btRigidBody* e = Add(ELEMENT_MASS, &capsule, TOP - engine::Vec3(0, segment * (float(i) + 0.5f), 0));
            btVector3 up(0, segment / 2, 0);
            if (previous) {
                joints.push_back(std::make_unique<btPoint2PointConstraint>(*previous, *e, -up, up));
            } else {
                joints.push_back(std::make_unique<btPoint2PointConstraint>(*e, up));
            }
            world.addConstraint(joints.back().get(), true);
            previous = e;
        }
        weight = Add(WEIGHT_MASS, &weightShape, TOP - engine::Vec3(0, ROPE_LENGTH, 0));
        joints.push_back(std::make_unique<btPoint2PointConstraint>(*previous, *weight, btVector3(0, -segment / 2, 0),
                                                                   btVector3(0, 0, 0)));
        world.addConstraint(joints.back().get(), true);
        weight->setLinearVelocity(btVector3(KNOCK.x, KNOCK.y, KNOCK.z));
    }
    ~BulletChain() {
        for (auto& j : joints) world.removeConstraint(j.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }

    Outcome Run() {
        Outcome out;
        for (int s = 0; s < EPISODE_STEPS; ++s) {
            world.stepSimulation(DT, 0, DT);
            out.touches += BallContacts(parts.dispatcher, ball, weight);
            btVector3 d = weight->getCenterOfMassPosition() - btVector3(TOP.x, TOP.y, TOP.z);
            out.stretch = std::max(out.stretch, float(d.length()) / ROPE_LENGTH);
        }
        for (auto& b : bodies) {
            const btVector3& p = b->getCenterOfMassPosition();
            Push(out.positions, float(p.x()), float(p.y()), float(p.z()));
        }
        return out;
    }
};

void BM_RopePlainBulletChain(benchmark::State& state) { RunEpisodes<BulletChain>(state); }
BENCHMARK(BM_RopePlainBulletChain)->Unit(benchmark::kMillisecond);

// ---- Bullet soft-body rope ---------------------------------------------------------------

struct SoftRope {
    btSoftBodyRigidBodyCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDefaultSoftBodySolver softSolver;
    btSoftRigidDynamicsWorld world{&dispatcher, &broadphase, &solver, &config, &softSolver};
    btSphereShape ballShape{BALL_RADIUS};
    btSphereShape weightShape{WEIGHT_RADIUS};
    std::unique_ptr<btRigidBody> ball, weight;
    btSoftBody* rope = nullptr;

    SoftRope() {
        world.setGravity(btVector3(0, btScalar(-9.81), 0));
        btSoftBodyWorldInfo& info = world.getWorldInfo();
        info.m_gravity = world.getGravity();
        info.m_sparsesdf.Initialize();
        btRigidBody::btRigidBodyConstructionInfo ballInfo(0, nullptr, &ballShape);
        ballInfo.m_startWorldTransform.setOrigin(btVector3(BALL.x, BALL.y, BALL.z));
        ball = std::make_unique<btRigidBody>(ballInfo);
        world.addRigidBody(ball.get());

        btVector3 inertia;
        weightShape.calculateLocalInertia(WEIGHT_MASS, inertia);
        btRigidBody::btRigidBodyConstructionInfo weightInfo(WEIGHT_MASS, nullptr, &weightShape, inertia);
        const engine::Vec3 end = TOP - engine::Vec3(0, ROPE_LENGTH, 0);
        weightInfo.m_startWorldTransform.setOrigin(btVector3(end.x, end.y, end.z));
        weight = std::make_unique<btRigidBody>(weightInfo);
        weight->setLinearFactor(btVector3(1, 1, 0));
        weight->setAngularFactor(btVector3(0, 0, 1));
        weight->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(weight.get());

        // ELEMENTS links between ELEMENTS + 1 nodes; the top node is fixed (mass 0).
        rope = btSoftBodyHelpers::CreateRope(info, btVector3(TOP.x, TOP.y, TOP.z), btVector3(end.x, end.y, end.z),
                                             ELEMENTS - 1, 1);
        rope->setTotalMass(ELEMENT_MASS * ELEMENTS);
        rope->setMass(0, 0);
        rope->m_cfg.piterations = 8;  // stiffer links than the default 1
        rope->m_cfg.kDP = btScalar(0.005);
        rope->m_cfg.collisions = btSoftBody::fCollision::CL_RS;
        rope->getCollisionShape()->setMargin(RADIUS);
        rope->appendAnchor(rope->m_nodes.size() - 1, weight.get());
        world.addSoftBody(rope);
        weight->setLinearVelocity(btVector3(KNOCK.x, KNOCK.y, KNOCK.z));
    }
    ~SoftRope() {
        world.removeSoftBody(rope);
        delete rope;
        world.removeRigidBody(weight.get());
        world.removeRigidBody(ball.get());
    }

    Outcome Run() {
        Outcome out;
        for (int s = 0; s < EPISODE_STEPS; ++s) {
            world.stepSimulation(DT, 0, DT);
            // Soft-rigid contacts are the rope's own list, refreshed each step.
            bool touched = false;
            for (int c = 0; c < rope->m_rcontacts.size(); ++c)
                if (rope->m_rcontacts[c].m_cti.m_colObj == ball.get()) touched = true;
            out.touches += touched ? 1 : 0;
            btVector3 d = weight->getCenterOfMassPosition() - btVector3(TOP.x, TOP.y, TOP.z);
            out.stretch = std::max(out.stretch, float(d.length()) / ROPE_LENGTH);
        }
        for (int n = 0; n < rope->m_nodes.size(); ++n) {
            const btVector3& p = rope->m_nodes[n].m_x;
            Push(out.positions, float(p.x()), float(p.y()), float(p.z()));
        }
        const btVector3& p = weight->getCenterOfMassPosition();
        Push(out.positions, float(p.x()), float(p.y()), float(p.z()));
        return out;
    }
};

void BM_RopeBulletSoftBody(benchmark::State& state) { RunEpisodes<SoftRope>(state); }
BENCHMARK(BM_RopeBulletSoftBody)->Unit(benchmark::kMillisecond);

}  // namespace
