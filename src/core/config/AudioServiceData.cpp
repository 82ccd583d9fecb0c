/*
 * Picks a clip from a sound record by its playback rule. ChooseClip turns the index from
 * ChooseClipIndex into a pointer into clips, so changing that list can invalidate the result.
 */
#include "src/core/config/AudioServiceData.h"

#include "engine/core/Random.h"
#include "engine/data/FieldCodecs.h"

int AudioServiceData::ChooseClipIndex() {
    const int n = int(clips.size());
    if (n == 0) return -1;  // a record without clips plays nothing (no index to draw)
    switch (Playback) {
        case PlaybackMethod::OneAfterAnother: {
            if (_lastClip < 0 || _lastClip >= n) _lastClip = 0;  // the clip list was changed
            int index = _lastClip;
            // Under this rule _lastClip holds the index to play next: three clips starting at 0
            // give 0, 1, 2, 0.
            _lastClip = (_lastClip + 1) % n;
            return index;
        }
        case PlaybackMethod::DontRepeatLastClip: {
            int index = 0;
            // With one clip the redraw below would never end, so index 0 is used directly.
            if (n > 1) {
                do index = engine::Random::Range(0, n);
                while (index == _lastClip);
            }
            _lastClip = index;
            return index;
        }
        case PlaybackMethod::Default:
        default:
            return engine::Random::Range(0, n);
    }
}

const engine::AssetRef<engine::AudioClip>* AudioServiceData::ChooseClip() {
    int index = ChooseClipIndex();
    return index < 0 ? nullptr : &clips[std::size_t(index)];
}

void AudioServiceData::fields(engine::Fields& f) {
    f("enabled", enabled);
    f("volume", volume);
    f("clips", clips);
    f("Playback", Playback);
}
