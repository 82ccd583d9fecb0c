// SdlAudioBackend: the backend that makes sound, through SDL_mixer. Private to the audio
// layer; no SDL type appears here.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Opens the sound device through SDL_mixer with `driver` (null: SDL's own choice, which
/// honours SDL_AUDIODRIVER); null with `error` set when the device cannot be opened.
std::unique_ptr<AudioBackend> OpenSdlAudioBackend(const char* driver, std::string* error);

}  // namespace engine
