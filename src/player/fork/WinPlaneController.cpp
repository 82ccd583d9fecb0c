/*
 * Starts the win show on the victory event, listening only while the component is enabled; any of
 * its three scene references may be left unset.
 */
#include "src/player/fork/WinPlaneController.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"
#include "engine/render/Drawable.h"
#include "src/core/ServicesEvents.h"

void WinPlaneController::fields(engine::Fields& f) {
    f("_particles", _particles)("_sprite", _sprite)("_animation", _animation);
}

void WinPlaneController::OnEnable() {
    ServicesEvents::OnVictory.Subscribe(this, &WinPlaneController::OnVictory);
}

void WinPlaneController::OnDisable() {
    ServicesEvents::OnVictory.Unsubscribe(this, &WinPlaneController::OnVictory);
}

// The event's flag is ignored, so each kind of victory gets the same show.
void WinPlaneController::OnVictory(bool) {
    if (_particles) _particles->SetActive(true);
    if (_sprite) _sprite->SetEnabled(true);
    if (_animation) {
        _animation->Stop();  // from the start, every other clip stopped
        _animation->Play();
    }
}
