/*
 * Lets a room's service find out in its Start whether the room runs without the bootstrap and, if
 * so, begin the visit by itself, and on closing hold back the opener's callback until scene work
 * has ended.
 */
#include "src/bonus/BonusRoom.h"

#include "engine/core/SceneManager.h"
#include "src/core/Services.h"

namespace Tavro::Engine::BonusRoom {

bool OpenedAlone(int roomIndex) {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return !Services::Boot() && active && active->buildIndex == roomIndex;
}

engine::Routine BeginVisitWhenOpenedAlone(std::function<void()> beginVisit) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (IUIController* ui = Services::UI()) ui->HideAll();
    beginVisit();
}

engine::Routine WhenScenesAreFree(std::function<void()> closed) {
    // Without a scene service the wait ends at once, so `closed` is still called.
    co_await engine::Until([] {
        ISceneService* scenes = Services::Scene();
        return !scenes || !scenes->IsBusy();
    });
    closed();
}

}  // namespace Tavro::Engine::BonusRoom
