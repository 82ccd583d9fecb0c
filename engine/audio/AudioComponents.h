// The audio layer's components, registered by name for scene files.
#pragma once

namespace engine {

/// Registers AudioSource with the component registry.
void RegisterAudioComponents();

}  // namespace engine
