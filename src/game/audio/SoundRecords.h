// SoundRecords: wires the sound records of the game settings (Audio_Swipe, Audio_Coins...)
// to sound files. Two files take part:
//   assets/sounds/sound_records.json  record name -> list of sound ids (authored here):
//       {"Audio_Swipe": ["swipe_whoosh"], "Audio_Sad": ["face_sad_aww|sad_aww"]}
//     an entry "a|b" names alternatives: the first id the manifest has is used.
//   assets/sounds/sounds.json         the sound manifest (written by the sound generator):
//       {"swipe_whoosh": {"files": ["sounds/swipe_whoosh_1.ogg", ...], "volume": 0.7}}
// A record whose clips are still empty after the settings were read gets the files of its
// ids, and the manifest's volume of its first id. Keys beginning with "_" are notes and
// are skipped. A missing manifest, an unknown id or a missing file is logged once and
// skipped, so a sound that is not there yet stays silent instead of breaking the settings.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/Fields.h"
#include "src/core/config/GameSettings.h"

class SoundRecords {
public:
    static constexpr const char* MAPPING_PATH = "sounds/sound_records.json";
    static constexpr const char* MANIFEST_PATH = "sounds/sounds.json";

    /// The sound record of that field name in `settings`; null for an unknown name.
    static AudioServiceData* Find(GameSettings& settings, std::string_view name);
    /// Fills the records of `settings` from the two files under the assets folder; returns
    /// how many records got clips.
    static int Apply(GameSettings& settings);
    /// The same from parsed texts (tests, tools).
    static int Apply(GameSettings& settings, const engine::Json& mapping, const engine::Json& manifest);
};
