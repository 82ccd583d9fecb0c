// AudioMixerSettings: the layout of the mixer as a data asset: output groups (each under a
// parent, with the exposed parameter that sets its volume in decibels) and snapshots (named
// sets of parameter values). Default() is the layout the mixer starts with:
//   Master (MasterVolume) <- Music (MusicVolume), SFX (SFXVolume)
//
//   Audio::Mixer().Configure(*Assets::LoadData<AudioMixerSettings>("audio/Mixer"));
#pragma once

#include <string>
#include <vector>

#include "engine/data/FieldsFwd.h"

namespace engine {

struct AudioMixerGroupDef {
    std::string name;
    std::string parent;           // empty: a top group
    std::string volumeParameter;  // empty: fixed at 0 dB
    float volume = 0;             // starting value of the parameter, dB

    void fields(engine::Fields& f);
};

struct AudioSnapshotValue {
    std::string parameter;
    float value = 0;  // dB

    void fields(engine::Fields& f);
};

struct AudioSnapshotDef {
    std::string name;
    std::vector<AudioSnapshotValue> values;

    void fields(engine::Fields& f);
};

struct AudioMixerSettings {
    std::vector<AudioMixerGroupDef> groups;
    std::vector<AudioSnapshotDef> snapshots;

    void fields(engine::Fields& f);

    /// Master, Music and SFX with their volume parameters, no snapshots.
    static AudioMixerSettings Default() {
        AudioMixerSettings s;
        s.groups = {{"Master", "", "MasterVolume", 0},
                    {"Music", "Master", "MusicVolume", 0},
                    {"SFX", "Master", "SFXVolume", 0}};
        return s;
    }
};

}  // namespace engine
