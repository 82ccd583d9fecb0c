/*
 * Keeps a walker chasing the player by moving a mark object rather than aiming at the sausage
 * itself. StartChase creates the mark, places it and requests a bake; Baked then locks the agent
 * onto it, and LateUpdate moves it each frame.
 */
#include "src/bots/nav/ChaseSausage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/FieldCodecs.h"
#include "src/bots/nav/NavigationAgentBase.h"
#include "src/core/Services.h"
#include "src/player/sausage/PlayerController.h"

void ChaseSausage::GameStartEvent() {
    StartChase();
}

void ChaseSausage::OnDestroy() {
    if (_waiting)
        if (INavigationService* nav = Services::Navigation()) nav->OnBaked().Unsubscribe(this, &ChaseSausage::Baked);
    if (_mark) engine::Object::Destroy(&_mark->gameObject());
    GameEventsListener::OnDestroy();
}

void ChaseSausage::StartChase() {
    INavigationService* nav = Services::Navigation();
    if (!nav || !_agent || _waiting) return;
    if (!_mark) {
        engine::World* world = engine::World::Current();
        if (!world) return;
        _mark = &world->CreateObject("Chase Mark", gameObject().scene())->transform();
    }
    PlaceMark();
    // Flag and subscription come before Bake, which can raise OnBaked before it returns; set
    // afterwards, the flag would stay true and block later chases.
    _waiting = true;
    nav->OnBaked().Subscribe(this, &ChaseSausage::Baked);
    nav->Bake();
}

void ChaseSausage::Baked() {
    if (INavigationService* nav = Services::Navigation()) nav->OnBaked().Unsubscribe(this, &ChaseSausage::Baked);
    _waiting = false;
    if (_agent && _mark) _agent->GoTo(_mark.Get(), true, true);
}

void ChaseSausage::PlaceMark() {
    PlayerController* player = PlayerController::Instance.Get();
    // With the player gone or dead the mark stays at its last place, and the walker keeps heading
    // there.
    if (!_mark || !_agent || !player || player->IsDead()) return;
    const engine::Vec3 own = _agent->transform().position();
    _mark->SetPosition({player->Position().x, own.y, own.z});
}

void ChaseSausage::LateUpdate() {
    PlaceMark();
    if (_upright) _upright->SetRotation(engine::Quat(1, 0, 0, 0));
}

void ChaseSausage::fields(engine::Fields& f) { f("_agent", _agent)("_upright", _upright); }
