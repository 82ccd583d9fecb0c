/*
 * Carries a sausage or a loose body from an entry portal to its partner. OnTriggerEnter picks what
 * may travel, and Teleport shuts the entry and packs the offset, turn and velocities into
 * PortalData. The partner then runs Spawn, which places the object and gives it its exit velocity.
 * Each portal keeps its own open flag and closing count, so the entry reopens on its own timer
 * while the exit's timer starts only when Spawn is done.
 */
#include "src/mechanics/portals/Portal.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "src/mechanics/portals/PortalTurn.h"
#include "src/player/sausage/PlayerController.h"

using engine::Quat;
using engine::Vec3;

namespace {

/// How far out of the exit a loose body arrives.
constexpr float EXIT_DISTANCE = 2;
/// Room kept between a sausage's hindmost part and the exit's face.
constexpr float EXIT_CLEARANCE = 0.2f;

std::vector<engine::Rigidbody*> Parts(const PlayerController& player) {
    std::vector<engine::Rigidbody*> parts;
    for (const auto& part : player.BodyParts())
        if (engine::Rigidbody* rb = part.Get()) parts.push_back(rb);
    return parts;
}

/// The body parts leave the root for a moment so that moving the root moves none of them.
void DetachParts(const std::vector<engine::Rigidbody*>& parts, engine::Transform& root) {
    // Needs AttachParts afterwards: until then the parts are siblings of the root and do not
    // follow it.
    for (engine::Rigidbody* rb : parts) rb->transform().SetParent(root.parent(), true);
}
void AttachParts(const std::vector<engine::Rigidbody*>& parts, engine::Transform& root) {
    for (engine::Rigidbody* rb : parts) rb->transform().SetParent(&root, true);
}

/// The thickest part's radius in world units (capsules are scaled by their largest axis).
float PartRadius(const std::vector<engine::Rigidbody*>& parts) {
    float r = 0;
    for (engine::Rigidbody* rb : parts)
        if (auto* capsule = rb->gameObject().GetComponent<engine::CapsuleCollider>()) {
            // The absolute value lets mirrored scales count: radius 0.5 under a scale of (1, 2,
            // -3) gives 1.5.
            Vec3 s = glm::abs(rb->transform().lossyScale());
            r = std::max(r, capsule->radius() * std::max({s.x, s.y, s.z}));
        }
    return r;
}

}  // namespace

Vec3 Portal::Facing() const { return transform().forward(); }

void Portal::Start() { StartRoutine(OpenAfterFirstFrame()); }

engine::Routine Portal::OpenAfterFirstFrame() {
    co_await engine::NextFrame();
    _canTeleport = true;
}

void Portal::Close() {
    _canTeleport = false;
    ++_closing;
}

engine::Routine Portal::Reopen() {
    // Remembers which closing this timer belongs to. If a sending made the count 1 and an arrival
    // made it 2 before the time is up, 1 no longer matches and the portal stays shut until the
    // arrival's own Reopen.
    const int closing = _closing;
    co_await engine::RealSeconds(RELOAD_TIME);
    if (closing == _closing) _canTeleport = true;
}

void Portal::Play(engine::ParticleSystem* particles) {
    if (!particles) return;
    for (auto* p : particles->gameObject().GetComponentsInChildren<engine::ParticleSystem>()) p->Play();
}

void Portal::OnTriggerEnter(engine::Collider& other) {
    if (OnlyOut() || !_canTeleport) return;
    if (PlayerController* player = other.gameObject().GetComponentInParent<PlayerController>()) {
        // A sausage pinned on the fork has won: it stays.
        if (!player->IsDead() && !player->OnFork()) Teleport(*player);
        // Returns even when the sausage is not sent; otherwise its part would fall through to the
        // loose-body case and be teleported alone.
        return;
    }
    // Kinematic bodies are moved by the level (platforms, movers): they are not sent.
    if (engine::Rigidbody* body = other.attachedRigidbody(); body && !body->isKinematic()) Teleport(*body);
}

Portal::PortalData Portal::Depart(engine::Component& object, const Vec3& position) const {
    // Relies on the caller having checked OnlyOut, which is true whenever there is no partner.
    Portal& exit = *_connectedPortal.Get();
    PortalData data;
    data.Object = &object;
    data.Turn = PortalTurn::Between(Facing(), exit.Facing());
    data.Position = data.Turn * (position - transform().position());
    return data;
}

void Portal::Teleport(PlayerController& player) {
    if (OnlyOut()) return;
    Close();
    Play(_inParticles.Get());
    _lastPositions.clear();
    _lastDirections.clear();

    // Re-centre the root on the body centre, turned so that its up axis is this portal's
    // facing; the parts stay where they are in the world.
    std::vector<engine::Rigidbody*> parts = Parts(player);
    engine::Transform& root = player.transform();
    if (engine::Rigidbody* centre = player.GetBodyCenterRigidbody()) {
        DetachParts(parts, root);
        root.SetPositionAndRotation(centre->position(), engine::math::LookRotation(engine::math::Forward, Facing()));
        AttachParts(parts, root);
    }
    // Taken after the re-centring, so the offset is that of the body centre and not of wherever
    // the root was before.
    PortalData data = Depart(player, root.position());
    // Read before Spawn starts, because Spawn makes the bodies kinematic and moves them.
    for (engine::Rigidbody* rb : parts) data.Velocities.push_back(data.Turn * rb->velocity());
    Portal& exit = *_connectedPortal.Get();
    // The arrival runs as a routine of the exit, so its waits and its reopening belong to that
    // portal; this one only times its own.
    exit.StartRoutine(exit.Spawn(std::move(data)));
    StartRoutine(Reopen());
}

void Portal::Teleport(engine::Rigidbody& body) {
    if (OnlyOut()) return;
    Close();
    Play(_inParticles.Get());
    _lastPositions.clear();
    _lastDirections.clear();
    PortalData data = Depart(body, body.position());
    data.Velocities.push_back(data.Turn * body.velocity());
    Portal& exit = *_connectedPortal.Get();
    exit.StartRoutine(exit.Spawn(std::move(data)));
    StartRoutine(Reopen());
}

void Portal::PlaceSausage(PlayerController& player, const PortalData& data) {
    std::vector<engine::Rigidbody*> parts = Parts(player);
    engine::Transform& root = player.transform();
    const Vec3 out = glm::normalize(Facing());
    const Vec3 from = root.position();

    // The chain turned about its centre; pushed out far enough that its hindmost part
    // clears the exit's face.
    float behind = 0;
    // Measures how far the turned chain reaches back towards the face. If the hindmost part is 1.8
    // behind the centre and the radius is 0.3, the centre goes 1.8 + 0.3 + 0.2 = 2.3 out. A short
    // chain gets the minimum of 2.
    for (engine::Rigidbody* rb : parts) behind = std::max(behind, -glm::dot(data.Turn * (rb->position() - from), out));
    const float distance = std::max(EXIT_DISTANCE, behind + PartRadius(parts) + EXIT_CLEARANCE);
    // Only the offset along the face is kept, so how deep the sausage was in the entry does not
    // change where it comes out.
    Vec3 centre = transform().position() + PortalTurn::AlongFace(data.Position, out) + distance * out;
    centre.z = 0;

    DetachParts(parts, root);
    const Quat rootRotation = root.rotation();
    root.SetPositionAndRotation(centre, data.Turn * rootRotation);
    for (engine::Rigidbody* rb : parts) {
        // The parts are detached and still in their old places, so each offset is measured from
        // the old centre `from`, then turned and added to the new one.
        Vec3 p = centre + data.Turn * (rb->position() - from);
        // Every part is put back on the play plane at z = 0, like the centre, whatever depth the
        // turn gave it.
        p.z = 0;
        rb->SetPosition(p);
        rb->SetRotation(data.Turn * rb->rotation());
    }
    AttachParts(parts, root);
}

engine::Routine Portal::Spawn(PortalData data) {
    // Shut before anything is placed, so the arriving object cannot set off this portal's trigger
    // and be sent straight back.
    Close();
    Play(_outParticles.Get());
    const Vec3 out = glm::normalize(Facing());
    std::vector<Vec3> velocities;
    for (const Vec3& v : data.Velocities) velocities.push_back(PortalTurn::ExitVelocity(v, out, _MaxVelocity));
    _lastPositions.clear();
    _lastDirections = velocities;

    if (auto* player = dynamic_cast<PlayerController*>(data.Object.Get())) {
        // Held as a Ref, like the bodies below, because the routine waits several times and the
        // sausage or a part may be destroyed meanwhile; what is gone is skipped.
        engine::Ref<PlayerController> sausage = player;
        // Held still while it arrives; what was held before (a hook's pin) stays held.
        std::vector<engine::Ref<engine::Rigidbody>> bodies;
        std::vector<bool> wasKinematic;
        for (engine::Rigidbody* rb : player->Rigidbodies()) {
            bodies.push_back(rb);
            // The old flag must be read before the next line overwrites it.
            wasKinematic.push_back(rb->isKinematic());
            rb->SetIsKinematic(true);
        }
        PlaceSausage(*player, data);
        for (const auto& part : player->BodyParts())
            if (part.Get()) _lastPositions.push_back(part->position());

        co_await engine::PhysicsSteps(1);
        co_await engine::NextFrame();
        // Restores each body's own flag instead of clearing them all. The velocities follow one
        // physics step and one frame later, when the freed bodies are dynamic again.
        for (std::size_t i = 0; i < bodies.size(); ++i)
            if (engine::Rigidbody* rb = bodies[i].Get()) rb->SetIsKinematic(wasKinematic[i]);
        co_await engine::PhysicsSteps(1);
        co_await engine::NextFrame();
        if (PlayerController* arrived = sausage.Get()) {
            const auto& parts = arrived->BodyParts();
            for (std::size_t i = 0; i < parts.size() && i < velocities.size(); ++i) {
                engine::Rigidbody* rb = parts[i].Get();
                // A part that is still pinned gets no velocity and stays where it is held.
                if (!rb || rb->isKinematic()) continue;
                rb->SetVelocity(velocities[i]);
                // Clears the spin so that the parts leave with the straight-line velocity alone.
                rb->SetAngularVelocity(Vec3(0));
            }
        }
    } else if (auto* body = dynamic_cast<engine::Rigidbody*>(data.Object.Get())) {
        Vec3 p = transform().position() + PortalTurn::AlongFace(data.Position, out) + EXIT_DISTANCE * out;
        // A loose body keeps its own depth, unlike a sausage, which is set to z = 0. There is no
        // wait in this branch, so the plain pointer is enough.
        p.z = body->position().z;
        body->SetPosition(p);
        body->SetRotation(data.Turn * body->rotation());
        if (!velocities.empty()) body->SetVelocity(velocities[0]);
        _lastPositions.push_back(p);
    }
    // Reached even if the object was destroyed on the way, so the exit does not stay shut.
    StartRoutine(Reopen());
}

void Portal::fields(engine::Fields& f) {
    f("_inParticles", _inParticles)("_outParticles", _outParticles)("_MaxVelocity", _MaxVelocity);
    f("_connectedPortal", _connectedPortal)("_onlyOut", _onlyOut);
}
