// NearMissObject: praise for passing close to a hazard. Its trigger area (placed around a
// saw) notices the player's sausage (bots never count: they are filtered out before the
// sausage is remembered); while the sausage is inside, its face watches the hazard, and
// each time its middle comes within `_nearMissRadius` of the marker and leaves that circle
// again alive, off the fork and not powered, a NearMissPrefab copy pops up above the
// marker. Markers share one pause: two praises are at least NEAR_MISS_DELAY real seconds
// apart. With the remote flag NearMiss off the marker removes itself when created.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"
#include "engine/physics/BodiesInside.h"

class PlayerController;

class NearMissObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "NearMissObject";
    static constexpr float NEAR_MISS_DELAY = 2;
    /// Real time of the last praise, shared by every marker.
    static inline float NEAR_MISS_LAST_TIME = 0;

    NearMissObject();
    void fields(engine::Fields& f);

    void PlayerEnter(PlayerController* player);
    void PlayerExit(PlayerController* player);
    /// Drops the body at `index` of the bodies inside when it no longer exists.
    void CleanUp(int index);

    bool NearPlayer() const { return _nearPlayer; }
    int BodiesInsideCount() const { return _rigidsList.Count(); }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    engine::Routine Watch();
    void Praise();

    float _nearMissRadius = 2.5f;
    engine::Vec3 _nearMissOffset{0, 3, 0};
    bool _nearPlayer = false;
    engine::BodiesInside _rigidsList;
    engine::Ref<PlayerController> _currentPlayer;
};
