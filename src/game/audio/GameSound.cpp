/*
 * Announces each played record to listeners, then plays it as an effect.
 */
#include "src/game/audio/GameSound.h"

#include "src/core/Services.h"

namespace GameSound {

void PlaySound(AudioServiceData& record) {
    Played.Raise(&record);
    if (IAudioService* audio = Services::Audio()) audio->PlayFX(record);
}

}  // namespace GameSound
