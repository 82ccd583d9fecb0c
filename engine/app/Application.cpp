/*
 * Sets up the process-wide services and a world from the options, then drives that world one
 * numbered frame at a time. The constructor cannot return a failure, so it stores a message and
 * Boot refuses to start because of it. Platform, hooks, summary and record context are to be set
 * before Boot, and Step is meant to follow a successful Boot. The frame number ties the parts
 * together: replay events, the screenshot and the frame limit are all matched against it.
 */
#include "engine/app/Application.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/input/Replay.h"

namespace engine {

namespace {
// Each application remembers the one before it and puts it back when destroyed, so nested
// applications must end in the reverse order of their creation.
Application* g_app = nullptr;
constexpr const char* kBuildList = "scenes/build.json";
}  // namespace

// Either pointer stays null when that side is not in use, and Step tests them each frame. Playing
// and recording may both be active.
struct Application::ReplayState {
    std::unique_ptr<ReplayPlayer> player;
    std::unique_ptr<ReplayRecorder> recorder;
};

Application::Application(AppOptions options)
    : _options(std::move(options)), _platform(std::make_unique<HeadlessPlatform>()), _previous(g_app) {
    g_app = this;
    if (!_options.logFile.empty() && !Log::OpenFile(_options.logFile))
        _startError = "cannot write the log file " + _options.logFile;
    Assets::SetRoot(_options.assetsDir.empty() ? std::string("assets") : _options.assetsDir);
    if (!_options.dataDir.empty()) {
        Paths::SetPersistentDataPath(_options.dataDir);
        std::error_code ec;
        std::filesystem::create_directories(_options.dataDir, ec);
        if (ec) Log::Warning("cannot create the data folder " + _options.dataDir + ": " + ec.message());
    }
    // Random, Input and Screen are reached through static calls and outlive an application, so a
    // new one sets them again before its world exists.
    Random::InitState(_options.seed);
    Input::Reset();
    Screen::SetSize(_options.width, _options.height);
    _world = std::make_unique<World>();
    _world->SetSceneLoader([](World& w, Scene& s) { SceneFile::Load(w, s); });
    _replay = std::make_unique<ReplayState>();
    if (!_options.replayFile.empty()) {
        std::string error;
        auto events = Replay::Read(_options.replayFile, &error);
        if (!error.empty()) {
            // A replay that does not play as written would give a result that means nothing.
            _bootError = "cannot play the replay: " + error;
            Log::Error(_bootError);
        }
        _replay->player = std::make_unique<ReplayPlayer>(std::move(events));
    }
}

Application::~Application() {
    // The world goes first, while Current() still returns this application and the log is open, so
    // code run by the teardown can still use both.
    _world.reset();
    g_app = _previous;
    Log::CloseFile();
}

Application* Application::Current() { return g_app; }

void Application::SetPlatform(std::unique_ptr<Platform> platform) {
    // Ignoring null keeps the promise that there is always a platform, beginning with the headless
    // one from the constructor.
    if (platform) _platform = std::move(platform);
}

void Application::ReportOutcome(const std::string& outcome) {
    if (!_outcome.empty()) return;
    _outcome = outcome;
    // Unscaled time lets the last second of --until-outcome run out even if the game pauses or
    // slows down on a win or loss.
    _outcomeAt = Time::State().unscaledTime;
}

bool Application::Boot() {
    // The constructor has already logged this message, unlike the start error below, which is
    // logged here.
    if (!_bootError.empty()) return false;
    std::vector<std::string> scenes;
    try {
        Json list = Assets::ReadJson(kBuildList);
        // A missing "scenes" entry or one that is not a string throws as well, so it ends in the
        // same handler as an unreadable file.
        for (auto& s : list.at("scenes")) scenes.push_back(s.get<std::string>());
    } catch (const std::exception& e) {
        Log::Error(std::string("cannot read the build list ") + kBuildList + ": " + e.what());
        return false;
    }
    if (!_startError.empty()) {
        Log::Error(_startError);
        return false;
    }
    // Counted before the list is moved into the world, since the moved-from vector can no longer
    // be relied on for its size.
    const int sceneCount = int(scenes.size());
    _world->SetBuildList(std::move(scenes));
    int first = _options.scene >= 0 ? _options.scene : 0;
    // Indices start at 0: with three scenes, 2 is the last one accepted and 3 is refused.
    if (first >= sceneCount) {
        Log::Error("cannot open scene " + std::to_string(first) + ": the build list has scenes 0.." +
                   std::to_string(sceneCount - 1));
        return false;
    }
    if (!_world->LoadScene(first)) {
        Log::Error("cannot open scene " + std::to_string(first));
        return false;
    }
    if (!_options.recordFile.empty()) {
        ReplayHeader header;
        header.seed = _options.seed;
        header.width = _options.width;
        header.height = _options.height;
        // Asked for only after the first scene has loaded, so the game can describe what that load
        // set up.
        if (_recordContext) header.context = _recordContext();
        _replay->recorder = std::make_unique<ReplayRecorder>(_options.recordFile, header);
        if (!_replay->recorder->ok()) {
            Log::Error("cannot write the replay " + _options.recordFile);
            return false;
        }
    }
    // Hooks run last, after every check that can refuse the start, so none of them runs for a
    // failed boot.
    for (auto& hook : _startupHooks) hook();
    return true;
}

bool Application::Step() {
    auto started = std::chrono::steady_clock::now();
    // The input frame opens before the platform and the replay deliver events, so that both add to
    // the frame the world is about to run.
    Input::BeginFrame();
    if (!_platform->PumpEvents()) return false;
    // Frames count from 1, and the counter moves only once the world has run. A closed window
    // returns above without counting a frame.
    std::int64_t next = _frame + 1;
    if (_replay->player) _replay->player->Feed(next);
    if (_replay->recorder) _replay->recorder->Record(next, Input::FedThisFrame());
    // A recorded or replayed run keeps the virtual 60 fps clock, also in a window: frame N
    // of a recording is then the same moment of the game when it is played back, so a tap
    // lands on the button that was there (on real time a slow window's frame 800 is long
    // after a headless frame 800).
    double delta = _platform->FrameDelta();
    if (_replay->player || _replay->recorder) delta = kReplayFrameSeconds;
    _world->Frame(delta);
    _frame = next;
    if (!_options.screenshotFile.empty() && _options.screenshotFrame == _frame) {
        if (!_platform->Screenshot(_options.screenshotFile))
            Log::Warning("no screenshot: this run draws no pixels");
    }
    _platform->Present();
    // Taken before the wait below, so the pacing does not hide the real cost of a frame.
    if (_options.frameStats)
        _frameTimes.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    _platform->WaitForNextFrame();

    // Stops are tested after the frame is complete, so a Quit() during a frame still lets it be
    // shown and counted. With --frames 3 the third call returns false. Negative limits mean that
    // none was set.
    if (_quit) return false;
    if (ScreenshotIsTheOnlyStop() && _frame >= _options.screenshotFrame) return false;
    if (_options.frames >= 0 && _frame >= _options.frames) return false;
    if (_options.seconds >= 0 && Time::State().time >= _options.seconds) return false;
    // An outcome at 12.0 seconds ends the run on the first frame at 13.0 or later; -1 means there
    // has been none.
    if (_options.untilOutcome && _outcomeAt >= 0 && Time::State().unscaledTime >= _outcomeAt + 1.0) return false;
    return true;
}

// A headless run asked only for a picture of frame N ends there: with no other limit it would
// otherwise play on for ever with nobody to close it (a window is closed by its player).
bool Application::ScreenshotIsTheOnlyStop() const {
    return _options.headless && !_options.screenshotFile.empty() && _options.screenshotFrame >= 0 &&
           _options.frames < 0 && _options.seconds < 0 && !_options.untilOutcome;
}

// The exit code tells only whether the run could start: 1 when Boot refuses, 0 otherwise, whether
// the level was won or lost.
int Application::Run() {
    if (!Boot()) return 1;
    while (Step()) {
    }
    // Without a chosen frame the picture is taken once the loop has ended, so it shows the last
    // frame.
    if (!_options.screenshotFile.empty() && _options.screenshotFrame < 0) {
        if (!_platform->Screenshot(_options.screenshotFile)) Log::Warning("no screenshot: this run draws no pixels");
    }
    std::string line = ResultLine();
    std::printf("%s\n", line.c_str());
    if (_options.frameStats) std::printf("%s\n", _frameTimes.Summary().c_str());
    std::fflush(stdout);
    Log::Info(line);
    return 0;
}

std::uint64_t Application::StateHash() const {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a offset basis
    // Each system continues from the hash of the one before, so the result depends on their order
    // as well as on their state. Two runs compare equal only if both match.
    for (WorldSystem* s : _world->Systems()) h = s->HashState(h);
    return h;
}

std::string Application::ResultLine() const {
    char hash[32];
    // Padding to 16 digits keeps leading zeros, so the hash has the same width in every result
    // line.
    std::snprintf(hash, sizeof hash, "%016" PRIx64, StateHash());
    std::string line = "result: " + (_outcome.empty() ? std::string("none") : _outcome);
    if (_summary) line += " " + _summary();
    line += " frames=" + std::to_string(_frame) + " state=" + hash;
    return line;
}

}  // namespace engine
