// soundgen: renders every forkfall sound and music loop, levels them, writes OGG Vorbis files
// and the sounds.json manifest, then decodes each file again and prints its real levels.
//   soundgen [--out DIR] [--wav DIR] [--only ID]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "loudness.h"
#include "manifest.h"
#include "mastering.h"
#include "ogg_reader.h"
#include "ogg_writer.h"
#include "recipes.h"
#include "wav_writer.h"

namespace {

using namespace soundgen;

// Turns command-line options into one asynchronous job per sound variant or music loop, and each
// job runs produce on freshly rendered samples. That function masters, encodes and decodes in a
// loop until the decoded peak fits under the limit or four attempts are spent. Jobs share only the
// read-only options, and each writes its own file. The main function builds the manifest from the
// recipes without waiting for audio, then collects results in job order and turns any failure into
// the exit code.
constexpr float kEffectQuality = 0.3f;
constexpr float kMusicQuality = 0.0f;
constexpr double kPeakLimitDb = -1.0;  // what the decoded file must stay under

struct Options {
    std::string out = "assets/sounds";
    std::string wav;
    std::string only;
};

// The default ok of false matters: produce returns this struct early when encoding or decoding
// fails, and the row is then reported as FAILED.
struct Result {
    std::string file;
    bool ok = false;
    double seconds = 0.0;
    std::uintmax_t bytes = 0;
    Levels levels;
    bool loop = false;
    double seamJump = 0.0;  // |last - first| sample of a loop, relative to the typical step
};

// This is the 32-bit FNV-1a hash of the file name, so the Ogg serial is the same on every run. The
// mask clears the top bit to keep the int non-negative.
int serialFor(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash & 0x7FFFFFFF);
}

// Mean absolute difference between neighbouring samples, the yardstick for the loop seam. Signals
// with fewer than two samples have no step and give 0.
double typicalStep(const Signal& s) {
    double sum = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) sum += std::fabs(s[i] - s[i - 1]);
    return s.size() > 1 ? sum / static_cast<double>(s.size() - 1) : 0.0;
}

// Levels, encodes and re-checks one sound; lowers the ceiling if the decoded peaks overshoot.
Result produce(const Options& options, const std::string& name, const std::vector<Signal>& rendered,
               bool loop, bool music) {
    Result result;
    result.file = name;
    result.loop = loop;
    MasterTargets targets;
    const std::string path = options.out + "/" + name;
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Mastering changes samples in place, so every attempt starts again from the untouched
        // render instead of limiting an already limited signal.
        std::vector<Signal> channels = rendered;
        if (music) {
            Stereo stereo{channels[0], channels[1]};
            masterMusic(stereo, targets);
            channels = {stereo.left, stereo.right};
        } else {
            masterEffect(channels[0], loop, targets);
        }
        std::vector<const Signal*> pointers;
        for (const Signal& c : channels) pointers.push_back(&c);
        if (!writeOgg(path, pointers, music ? kMusicQuality : kEffectQuality, serialFor(name))) return result;
        if (!options.wav.empty()) {
            // Dropping four characters removes ".ogg". The WAV holds the mastered samples before
            // lossy coding.
            writeWav(options.wav + "/" + name.substr(0, name.size() - 4) + ".wav", pointers);
        }
        const std::vector<Signal> decoded = readOgg(path);
        if (decoded.empty()) return result;
        std::vector<const Signal*> check;
        for (const Signal& c : decoded) check.push_back(&c);
        result.levels = measure(check);
        result.seconds = result.levels.seconds;
        result.bytes = std::filesystem::file_size(path);
        // Peaks must lie above -30 dB as well as under the limit, so a nearly silent render counts
        // as a failure.
        result.ok = result.levels.peakDb <= kPeakLimitDb && result.levels.peakDb > -30.0;
        if (loop) {
            const Signal& c = decoded[0];
            // A value near 1 means the jump from last to first sample is like any other step. The
            // 1e-9 floor prevents division by zero on a constant signal.
            result.seamJump = std::fabs(c.back() - c.front()) / std::max(typicalStep(c), 1e-9);
        }
        if (result.levels.peakDb <= kPeakLimitDb) break;
        // Lowers the ceiling by the overshoot plus 0.1 dB. A decoded peak of -0.7 dB is 0.3 over,
        // so a ceiling of -1.5 becomes -1.9 for the next attempt.
        targets.ceilingDb -= result.levels.peakDb - kPeakLimitDb + 0.1;
    }
    return result;
}

// Variants count from 0 in code but from 1 in names: variant 0 of 3 ends in "_1.ogg", while a sole
// variant gets no suffix.
std::string fileName(const std::string& id, int variant, int variants) {
    return variants == 1 ? id + ".ogg" : id + "_" + std::to_string(variant + 1) + ".ogg";
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last without a value fails this test and prints the usage text.
        if ((arg == "--out" || arg == "--wav" || arg == "--only") && i + 1 < argc) {
            (arg == "--out" ? options.out : arg == "--wav" ? options.wav : options.only) = argv[++i];
        } else {
            std::fprintf(stderr, "usage: soundgen [--out DIR] [--wav DIR] [--only ID]\n");
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;
    std::filesystem::create_directories(options.out);
    if (!options.wav.empty()) std::filesystem::create_directories(options.wav);

    std::vector<ManifestEntry> manifest;
    std::vector<std::future<Result>> jobs;
    for (const SoundRecipe& recipe : allEffects()) {
        ManifestEntry entry{recipe.id, {}, recipe.volume, recipe.loop, recipe.purpose};
        for (int v = 0; v < recipe.variants; ++v) {
            const std::string name = fileName(recipe.id, v, recipe.variants);
            entry.files.push_back("sounds/" + name);
            // The skip comes after the file was listed, so the manifest stays complete even when
            // --only renders a single sound.
            if (!options.only.empty() && options.only != recipe.id) continue;
            // The recipe is captured by value because the job may outlive this loop step; options
            // lives in main until all jobs are done.
            jobs.push_back(std::async(std::launch::async, [&options, recipe, v, name] {
                return produce(options, name, {recipe.render(v)}, recipe.loop, false);
            }));
        }
        manifest.push_back(std::move(entry));
    }
    for (const MusicRecipe& recipe : allMusic()) {
        const std::string name = recipe.id + ".ogg";
        manifest.push_back({recipe.id, {"sounds/" + name}, recipe.volume, true, recipe.purpose});
        if (!options.only.empty() && options.only != recipe.id) continue;
        jobs.push_back(std::async(std::launch::async, [&options, recipe, name] {
            const Stereo music = recipe.render();
            return produce(options, name, {music.left, music.right}, true, true);
        }));
    }
    bool allOk = writeManifest(options.out + "/sounds.json", manifest);

    std::printf("%-26s %7s %8s %8s %8s %8s %s\n", "file", "seconds", "bytes", "peak dB", "rms dB", "LUFS",
                "notes");
    for (auto& job : jobs) {
        // Waiting in launch order keeps the table in catalogue order, whichever job finishes
        // first.
        const Result r = job.get();
        allOk = allOk && r.ok;
        const bool music = r.file.starts_with("music_");
        std::printf("%-26s %7.3f %8ju %8.2f %8.2f %8.2f %s%s\n", r.file.c_str(), r.seconds, r.bytes,
                    r.levels.peakDb, r.levels.rmsDb,
                    music ? r.levels.integratedLufs : r.levels.momentaryMaxLufs, r.ok ? "" : "FAILED ",
                    r.loop ? ("loop seam " + std::to_string(r.seamJump) + "x step").c_str() : "");
    }
    return allOk ? 0 : 1;
}
