/*
 * Looks up the audio service on every call and skips the sound when there is none; haptics go to
 * the service the caller passes.
 */
#include "src/game/GameAudio.h"

#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/services/FeedbackHapticTypes.h"

namespace GameAudio {

void PlayBackgroundMusicIfIdle() {
    IAudioService* audio = Services::Audio();
    if (audio && !audio->IsMusicPlaying()) audio->PlayMusic(Configs::Game.Get().Audio_Background, true);
}

void PlayLevelSelection() {
    if (IAudioService* audio = Services::Audio()) audio->PlayFX(Configs::Game.Get().Audio_Level_Selection);
}

// Taken by reference, so the caller must already have checked that the service exists.
void LightHaptic(IFeedbackService& feedback) { feedback.Haptic(FeedbackHapticTypes::LightImpact); }
void MediumHaptic(IFeedbackService& feedback) { feedback.Haptic(FeedbackHapticTypes::MediumImpact); }

}  // namespace GameAudio
