// The game service's sounds and vibrations, kept in one place.
#pragma once

class IFeedbackService;

namespace GameAudio {

/// Starts the background music unless music is already playing.
void PlayBackgroundMusicIfIdle();
/// The short sound at the start of a level.
void PlayLevelSelection();
void LightHaptic(IFeedbackService& feedback);
void MediumHaptic(IFeedbackService& feedback);

}  // namespace GameAudio
