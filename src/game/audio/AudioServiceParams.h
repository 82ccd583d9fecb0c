// Names of the audio mixer's exposed volume parameters (decibels).
#pragma once

struct AudioServiceParams {
    static constexpr const char* MASTER_VOLUME_PARAM = "MasterVolume";
    static constexpr const char* MUSIC_VOLUME_PARAM = "MusicVolume";
    static constexpr const char* SFX_VOLUME_PARAM = "SFXVolume";
};
