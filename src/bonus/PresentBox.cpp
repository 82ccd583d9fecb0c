#include "src/bonus/PresentBox.h"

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
