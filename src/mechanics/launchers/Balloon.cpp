#include "src/mechanics/launchers/Balloon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "src/core/Debug.h"
#include "src/core/config/GameObjectTags.h"
#include "engine/physics/Rope.h"
#include "src/mechanics/switches/HookObject.h"
#include "src/player/sausage/PlayerController.h"

namespace GameManagement {

namespace {
// A pop's burst is left to play out, then cleared away.
constexpr float POP_EFFECT_LIFETIME = 2;
}  // namespace

void Balloon::methods(engine::Methods<Balloon>& m) { m("Pop", &Balloon::Pop); }

void Balloon::Start() {
    if (_hookObject) _hookObject->OnPlayerConnected.Subscribe(this, [this] { OnHooked(); });
    if (_popSystem) _popSystem->gameObject().SetActive(false);
    if (_rope) _rope->Torn.Subscribe(this, [this](int) { OnRopeTorn(); });
}

bool Balloon::Carrying() const { return _hookObject && _hookObject->Connected() != nullptr; }

void Balloon::OnHooked() {
    if (AllowPlayerDetach || !_hookObject) return;
    // A switched-off hook ignores the swipe's let-go; the lock keeps the sausage itself
    // from letting go too (a freezing hook would otherwise unpin the part on a swipe).
    _hookObject->SetEnabled(false);
    if (PlayerController* p = _hookObject->Connected()) p->SetHangLocked(true);
}

void Balloon::OnTriggerEnter(engine::Collider& other) {
    // The balloon's own skin is the trigger on its body; the string and the hook have bodies
    // of their own and report to themselves.
    if (other.gameObject().CompareTag(GameObjectTags::Death)) Pop();
}

void Balloon::OnRopeTorn() {
    if (_popped) return;
    _freed = true;
    DropHook();
}

void Balloon::DropHook() {
    HookObject* hook = _hookObject.Get();
    if (!hook || !hook->gameObject().activeSelf()) return;
    PlayerController* sausage = hook->Connected();
    // Switched on again so that its let-go takes the joint off.
    hook->SetEnabled(true);
    if (sausage) sausage->LetGoOf(hook);
    hook->DisconnectPlayer({0, 0});
    hook->gameObject().SetActive(false);
}

void Balloon::Pop() {
    if (_popped) return;
    _popped = true;
    Debug::Log("POP");
    DropHook();
    if (engine::ParticleSystem* pop = _popSystem.Get()) {
        engine::Transform& at = transform();
        engine::GameObject* burst = engine::Instantiate(pop->gameObject());
        burst->transform().SetPositionAndRotation(at.position(), at.rotation());
        burst->SetActive(true);
        if (auto* ps = burst->GetComponent<engine::ParticleSystem>()) ps->Play();
        engine::Object::Destroy(burst, POP_EFFECT_LIFETIME);
    }
    gameObject().SetActive(false);
}

}  // namespace GameManagement

void GameManagement::Balloon::fields(engine::Fields& f) { f("_popSystem", _popSystem)("_rope", _rope)("_hookObject", _hookObject)("AllowPlayerDetach", AllowPlayerDetach); }
