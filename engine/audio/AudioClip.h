// AudioClip: a sound file (WAV or Ogg Vorbis) under assets/, read once and shared by every
// source that plays it. Loading reads the bytes and the header (format, rate, channels,
// length) without decoding, so the null backend knows every clip's duration without a
// sound device; the SDL backend decodes the bytes the first time the clip is played.
//
//   AssetRef<AudioClip> jump("sounds/jump.wav");   // a field of a component or data asset
//   source->PlayOneShot(jump, 0.5f);
//
// A missing or broken file is logged once (the load result is cached) and gives a null
// clip, which plays nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/data/AssetRef.h"

namespace engine {

class AudioClip {
public:
    enum class Format { Wav, OggVorbis };

    /// Reads a clip from the bytes of a file; null with `error` set when they are not a
    /// WAV or Ogg Vorbis file this layer understands.
    static std::shared_ptr<AudioClip> FromBytes(std::string path, std::string bytes, std::string* error);

    /// The asset path the clip was loaded from ("sounds/jump.wav").
    const std::string& path() const { return _path; }
    /// Length in seconds at normal pitch.
    double duration() const { return _duration; }
    int sampleRate() const { return _sampleRate; }
    int channels() const { return _channels; }
    Format format() const { return _format; }
    /// The whole file, for the backend that decodes it.
    const std::string& bytes() const { return _bytes; }

private:
    std::string _path;
    std::string _bytes;
    double _duration = 0;
    int _sampleRate = 0;
    int _channels = 0;
    Format _format = Format::Wav;
};

template <>
struct AssetLoader<AudioClip> {
    /// The clip at `path` (relative to the assets folder), loaded on first use and cached;
    /// null (logged on the first request only) when missing or broken.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
};

}  // namespace engine
