// GameSound: the one place where gameplay code plays a sound record of the game settings.
#pragma once

#include "engine/core/Event.h"
#include "src/core/config/AudioServiceData.h"

namespace GameSound {

/// Plays a settings sound record once on the effects player (nothing for a record without
/// clips, or without an audio service).
void PlaySound(AudioServiceData& record);

/// Raised for every record played, with the record's address, so a listener can tell
/// which settings record it was (the debug overlay and tests listen).
inline engine::Event<const void*> Played;

}  // namespace GameSound
