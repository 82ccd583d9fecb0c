// toasterJump: a toaster that catches the sausage landing on it, holds it in its slot for
// Timer seconds of physics time (each body part pinned to its own slot child, in body-part
// order) and then pops it out along the toaster's forward axis. While it holds a sausage its
// solid shell is switched off, so the sausage sinks into the slot and flies out freely; the
// shell comes back (Reload) half a second after the sausage has left, and a sausage that
// comes back before that cancels the pending reload.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "src/player/face/EyeController.h"
#include "src/player/sausage/PlayerController.h"

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace engine
class EyeController;
class PlayerController;

namespace GameManagement {

class toasterJump final : public engine::Component {
public:
    static constexpr const char* TypeName = "toasterJump";
    /// Seconds after the sausage left before the toaster is ready again.
    static constexpr float RELOAD_DELAY = 0.5f;

    void fields(engine::Fields& f);
    static void methods(engine::Methods<toasterJump>& m);

    /// Switches every collider under the toaster on again and makes it ready for the next sausage.
    void Reload();

    float bounceMagnitude = 0.6f;
    float Timer = 1;
    bool Holding() const { return stay && !jump; }
    bool Launched() const { return jump; }
    PlayerController* Held() const { return player.Get(); }

private:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void PinParts(PlayerController& sausage);
    void Launch(PlayerController& sausage);
    void SetShell(bool on);
    void CancelReload();
    engine::Routine ReloadLater();
    static PlayerController* SausageOf(engine::Collider& c);

    std::vector<engine::Ref<EyeController>> _eyes;
    engine::Ref<PlayerController> player;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::ParticleSystem> particle;
    float _Time = 0;
    bool stay = false;
    bool jump = false;

    engine::EventToken _playerInitialized{};
    engine::RoutineHandle _reload;
    bool _warnedSlots = false;
};

}  // namespace GameManagement

using GameManagement::toasterJump;
