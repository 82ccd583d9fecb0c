// Portal: a trigger with a partner. Whatever goes in, a whole sausage or a loose rigid
// body, comes out of the partner: placed by where along the face it went in, turned the
// way the pair turns (PortalTurn), and leaving outwards with the turned velocity.
//
// The sausage travels as one rigid piece: its root is re-centred on the body centre, every
// part is carried to the exit turned about it (the chain keeps its shape, and lies far
// enough out that no part starts behind the exit's face), held kinematic for two physics
// steps and released with its turned velocity. Parts that were kinematic before (pinned on
// a hook, speared) stay so. A portal is closed for its first frame, and for RELOAD_TIME real
// seconds after each sending and each arrival (from the release on), so a sausage touching
// it with several parts in one step goes once. Without a partner a portal is exit-only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class Collider;
}  // namespace engine
class PlayerController;

class Portal final : public engine::Component {
public:
    static constexpr const char* TypeName = "Portal";
    /// Real seconds a portal stays closed after sending or receiving.
    static constexpr float RELOAD_TIME = 0.1f;

    /// What the entry hands to the exit.
    struct PortalData {
        /// The PlayerController or the loose Rigidbody on its way.
        engine::Ref<engine::Component> Object;
        /// One per body part of a sausage (in order), one for a loose body: the velocities
        /// turned through the pair, before the exit's outward rule and speed limit.
        std::vector<engine::Vec3> Velocities;
        /// The object's offset from the entry's centre, turned through the pair.
        engine::Vec3 Position{0};
        /// The pair's turn (PortalTurn::Between).
        engine::Quat Turn{1, 0, 0, 0};
    };

    void fields(engine::Fields& f);

    /// Sends the sausage / the body to the partner (does nothing without one).
    void Teleport(PlayerController& player);
    void Teleport(engine::Rigidbody& body);
    /// The arrival at this portal (a routine of the exit portal).
    engine::Routine Spawn(PortalData data);

    /// The world direction the portal faces (its forward axis).
    engine::Vec3 Facing() const;
    bool CanTeleport() const { return _canTeleport; }
    bool OnlyOut() const { return _onlyOut || !_connectedPortal.Get() || _connectedPortal.Get() == this; }
    Portal* ConnectedPortal() const { return _connectedPortal.Get(); }
    /// Where the last bodies arrived and the velocities they left with (for the debug view).
    const std::vector<engine::Vec3>& LastPositions() const { return _lastPositions; }
    const std::vector<engine::Vec3>& LastDirections() const { return _lastDirections; }

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine OpenAfterFirstFrame();
    engine::Routine Reopen();
    void Close();
    PortalData Depart(engine::Component& object, const engine::Vec3& position) const;
    void PlaceSausage(PlayerController& player, const PortalData& data);
    static void Play(engine::ParticleSystem* particles);

    engine::Ref<engine::ParticleSystem> _inParticles;
    engine::Ref<engine::ParticleSystem> _outParticles;
    float _MaxVelocity = 0;
    engine::Ref<Portal> _connectedPortal;
    bool _onlyOut = false;
    std::vector<engine::Vec3> _lastPositions;
    std::vector<engine::Vec3> _lastDirections;
    bool _canTeleport = false;
    int _closing = 0;  // bumped at each closing: only the reopening of the latest one opens
};
