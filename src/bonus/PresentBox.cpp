/*
 * Fires the present's effects from one method: it counts the call, then plays particles, sound and
 * haptic, each skipped when its component or service is absent.
 */
#include "src/bonus/PresentBox.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"

namespace Tavro::Engine {

void PresentBox::PlayParticles() {
    ++_played;
    if (_particles) _particles->Play();
    if (IAudioService* audio = Services::Audio())
        audio->PlayFX(_isGift ? Configs::Game.Get().Audio_Gift : Configs::Game.Get().Audio_Chest);
    if (IFeedbackService* feedback = Services::Feedback()) feedback->Haptic(FeedbackHapticTypes::HeavyImpact);
}

}  // namespace Tavro::Engine

void Tavro::Engine::PresentBox::fields(engine::Fields& f) { f("_particles", _particles)("_isGift", _isGift); }

// The animation reaches the method by this string, so the two must change together.
void Tavro::Engine::PresentBox::methods(engine::Methods<PresentBox>& m) { m("PlayParticles", &PresentBox::PlayParticles); }
