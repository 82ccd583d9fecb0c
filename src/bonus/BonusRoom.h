// BonusRoom: the steps every bonus room's service shares (the wheel, the chest room, and the
// boxes to come): starting a visit when the room's scene was opened on its own, and telling
// the opener only once the room's scene is gone.
#pragma once

#include <functional>

#include "engine/core/Routine.h"

namespace Tavro::Engine::BonusRoom {

/// True when the scene open now is the room's (build index `roomIndex`) and no bootstrap ran
/// (the room opened with --scene, as a developer or a test opens it).
bool OpenedAlone(int roomIndex);

/// Two frames after the game's own start (which hides every screen), hides every screen and
/// calls `beginVisit`.
engine::Routine BeginVisitWhenOpenedAlone(std::function<void()> beginVisit);

/// Waits until the scene service is free, then calls `closed`. The opener goes on by loading
/// its next scene, which the scene service turns down while the room is still unloading.
engine::Routine WhenScenesAreFree(std::function<void()> closed);

}  // namespace Tavro::Engine::BonusRoom
