// GameSound: the one place where gameplay code plays a sound record of the game settings.
// Records are asset strings today; when they become AudioServiceData records only this
// file changes (the call becomes Services::Audio()->PlayFX(record)).
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace GameSound {

/// Plays a settings sound record once on the effects player (nothing for an empty record).
void PlaySound(const std::string& record);

/// Raised for every record played, with the record's address, so a listener can tell
/// which settings record it was (the debug overlay and tests listen).
inline engine::Event<const void*> Played;

}  // namespace GameSound
