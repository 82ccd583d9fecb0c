// ChaseSausage: makes a walker on the floor follow the player's sausage along the level
// (a saw on wheels the sausage must fling past). At the level start it asks the navigation
// service to build the surface and, once built, locks the walker onto a point that keeps
// under the sausage: at the sausage's x, on the walker's own ground.
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/core/Transform.h"
#include "src/bots/nav/NavigationAgentBase.h"
#include "src/core/GameEventsListener.h"


class ChaseSausage final : public GameEventsListener {
public:
    static constexpr const char* TypeName = "ChaseSausage";
    void fields(engine::Fields& f);

    /// Builds the surface (when none is built yet) and sets the walker off.
    void StartChase();

protected:
    void OnDestroy() override;
    void GameStartEvent() override;
    void LateUpdate() override;

private:
    void Baked();
    void PlaceMark();

    engine::Ref<NavigationAgentBase> _agent;
    engine::Ref<engine::Transform> _upright;  // kept facing the camera while the walker turns (the saw)
    engine::Ref<engine::Transform> _mark;  // the point under the sausage the walker follows
    bool _waiting = false;
};
