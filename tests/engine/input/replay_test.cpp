// Replays: the text form round-trips, broken lines stop the replay with a message, and
// playback feeds touches on their frames at the current screen size.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/input/Replay.h"

using namespace engine;

TEST(Replay, ParsesWhatItWritesAndStopsAtABrokenLine) {
    ReplayEvent e{12, PointerEvent{PointerEvent::Kind::Up, 0, {0.25f, 0.75f}}};
    std::string text = Replay::Format(e) + "\n\n" + R"({"frame": 14, "kind": "down", "x": 0.5, "y": 0.5})" + "\n" +
                       R"({"frame": 15, "kind": "fly", "x": 0, "y": 0})" + "\n";
    std::string error;
    auto events = Replay::Parse(text, &error);
    // Events read before the broken line are kept.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].frame, 12);
    EXPECT_EQ(events[0].event.kind, PointerEvent::Kind::Up);
    EXPECT_FLOAT_EQ(events[0].event.position.y, 0.75f);
    // The second line names no finger, which means finger 0.
    EXPECT_EQ(events[1].event.finger, 0);
    EXPECT_NE(error.find("line 4"), std::string::npos) << error;
}

TEST(Replay, FeedsTouchesOnTheirFrames) {
    Input::Reset();
    Screen::SetSize(540, 960);
    ReplayPlayer player({{2, {PointerEvent::Kind::Down, 0, {0.5f, 0.5f}}},
                         {3, {PointerEvent::Kind::Move, 0, {0.5f, 0.75f}}},
                         {5, {PointerEvent::Kind::Up, 0, {0.5f, 0.75f}}}});
    std::vector<TouchPhase> phases;
    for (int frame = 1; frame <= 6; ++frame) {
        // BeginFrame has to come before Feed. It moves touches on from the last frame: with no
        // event in frame 4 the finger turns Stationary, and by frame 6 the one lifted in frame 5
        // is gone.
        Input::BeginFrame();
        player.Feed(frame);
        // Canceled marks a frame without a touch; no event in this replay produces it.
        phases.push_back(Input::touchCount() ? Input::GetTouch(0).phase : TouchPhase::Canceled);
        // The replay stores fractions of the screen, so 0.75 of a height of 960 is 720 pixels.
        if (frame == 3) EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 720);
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Canceled, TouchPhase::Began, TouchPhase::Moved,
                                               TouchPhase::Stationary, TouchPhase::Ended, TouchPhase::Canceled}));
    EXPECT_TRUE(player.Finished());
}

TEST(Replay, HeaderCarriesTheRunsContextAndANewerFormatIsRefused) {
    ReplayHeader h;
    h.seed = 7;
    h.width = 1280;
    h.height = 720;
    // Context values keep their type, so the integer is spelled out as a 64-bit one and the text
    // below as a std::string.
    h.context["level"] = std::int64_t{3};
    h.context["ads"] = std::string("never");
    ReplayEvent e{400, PointerEvent{PointerEvent::Kind::Down, 0, {0.2f, 0.4f}}};
    std::string error;
    ReplayFile file = Replay::ParseFile(Replay::FormatHeader(h) + "\n" + Replay::Format(e) + "\n", &error);
    EXPECT_EQ(error, "");
    ASSERT_TRUE(file.header.has_value());
    EXPECT_EQ(file.header->seed, 7u);
    EXPECT_EQ(file.header->width, 1280);
    EXPECT_EQ(file.header->Int("level"), 3);
    EXPECT_EQ(file.header->Str("ads"), "never");
    // Asking for an integer as text gives nothing instead of a converted "3".
    EXPECT_EQ(file.header->Str("level"), std::nullopt);
    ASSERT_EQ(file.events.size(), 1u);
    EXPECT_EQ(file.events[0].frame, 400);

    // The header is optional: a file may start directly with an event.
    ReplayFile plain = Replay::ParseFile(Replay::Format(e) + "\n", &error);
    EXPECT_FALSE(plain.header.has_value());
    EXPECT_EQ(plain.events.size(), 1u);

    // The event line is valid by itself, yet nothing is returned, because a format number above
    // the supported one refuses the whole file.
    ReplayFile newer = Replay::ParseFile(R"({"replay": 2, "seed": 1})" "\n" + Replay::Format(e) + "\n", &error);
    EXPECT_TRUE(newer.events.empty());
    EXPECT_NE(error.find("newer"), std::string::npos) << error;
}

// Every field is range-checked; the first bad line stops the reading and is named.
TEST(Replay, RefusesFieldsOutOfRangeNamingTheLine) {
    // Stands before and after the bad line. Its frame, 10, is also what the case with frame 9 runs
    // into, as frames may not go backwards.
    const std::string good = R"({"frame": 10, "finger": 0, "kind": "down", "x": 0.5, "y": 0.5})";
    // Several numbers are picked to break a careless conversion: 18446744073709551615 is 2^64 - 1
    // and would wrap to -1 as a signed 64-bit integer, while 1e39 is beyond the largest float,
    // about 3.4e38.
    struct Case {
        const char* line;
        const char* says;
    } cases[] = {
        {R"({"frame": 41e305, "kind": "up", "x": 0, "y": 0})", "frame"},
        {R"({"frame": -1, "kind": "up", "x": 0, "y": 0})", "frame"},
        {R"({"frame": 12.5, "kind": "up", "x": 0, "y": 0})", "frame"},
        {R"({"frame": 18446744073709551615, "kind": "up", "x": 0, "y": 0})", "frame"},
        {R"({"frame": "12", "kind": "up", "x": 0, "y": 0})", "frame"},
        {R"({"frame": 11, "finger": 3.3e43, "kind": "up", "x": 0, "y": 0})", "finger"},
        {R"({"frame": 11, "finger": -1, "kind": "up", "x": 0, "y": 0})", "finger"},
        {R"({"frame": 11, "kind": "up", "x": 1e39, "y": 0})", "x"},
        {R"({"frame": 11, "kind": "up", "x": 0, "y": -7})", "y"},
        {R"({"frame": 11, "kind": "up", "x": 0})", "y"},
        {R"({"frame": 11, "kind": 3, "x": 0, "y": 0})", "kind"},
        {R"({"frame": 9, "kind": "up", "x": 0, "y": 0})", "comes after frame 10"},
        {R"({"replay": 1, "seed": 1})", "first line"},
        {R"([1, 2])", "object"},
        {R"({"frame": 11, )", "parse"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto events = Replay::Parse(good + "\n\n" + c.line + "\n" + good + "\n", &error);
        // One event and not two: the good line after the bad one must not be read.
        EXPECT_EQ(events.size(), 1u) << c.line;
        EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << c.line << " -> " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " -> " << error;
    }
    // The edges of the ranges are accepted.
    std::string error;
    // The second frame is written as 5184000.0: a whole number in decimal form passes, while 12.5
    // is refused above.
    auto edges = Replay::Parse(R"({"frame": 0, "finger": 31, "kind": "down", "x": -1, "y": 2.0})" "\n"
                               R"({"frame": 5184000.0, "finger": 31, "kind": "up", "x": 2, "y": -1})" "\n",
                               &error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[1].frame, 5184000);
}

TEST(Replay, HeaderValuesAreRangeChecked) {
    // Each header has one fault: a size, seed or format number out of range, or a context value
    // that is an array or too large for an integer.
    for (const char* header : {R"({"replay": 1, "width": 0})", R"({"replay": 1, "height": 1e9})",
                               R"({"replay": 1, "seed": -3})", R"({"replay": 0.5})", R"({"replay": 0})",
                               R"({"replay": 1, "level": [1]})", R"({"replay": 1, "level": 1e300})"}) {
        std::string error;
        ReplayFile file = Replay::ParseFile(std::string(header) + "\n", &error);
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << header << " -> " << error;
        // A refused header is dropped entirely, not returned with the fields that were good.
        EXPECT_FALSE(file.header.has_value()) << header;
    }
}

// Only a regular file of a bounded size is read, and nothing blocks on the way.
TEST(Replay, ReadsOnlyRegularFilesOfABoundedSize) {
    auto dir = std::filesystem::temp_directory_path() / ("replay_read_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, so the files below start
    // fresh.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "folder");
    ::mkfifo((dir / "fifo").c_str(), 0600);
    // resize_file needs an existing file, so an empty one is made first and then stretched to one
    // byte over the limit without writing the contents.
    std::ofstream(dir / "huge").close();
    std::filesystem::resize_file(dir / "huge", ReplayLimits::kMaxFileBytes + 1);
    std::ofstream(dir / "ok") << R"({"replay": 1, "seed": 3})" "\n" R"({"frame": 1, "kind": "down", "x": 0, "y": 0})" "\n";
    // Opening a fifo without a writer can wait forever and /dev/zero has no end, so a reader that
    // did not check the file type would hang the test here.
    struct Case {
        std::string path;
        const char* says;
    } cases[] = {{(dir / "missing").string(), "No such file"},
                 {(dir / "folder").string(), "folder"},
                 {(dir / "fifo").string(), "not a regular file"},
                 {"/dev/zero", "not a regular file"},
                 {(dir / "huge").string(), "larger than"}};
    for (const Case& c : cases) {
        std::string error;
        ReplayFile file = Replay::ReadFile(c.path, &error);
        EXPECT_TRUE(file.events.empty()) << c.path;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.path << " -> " << error;
        // The path belongs in the message in each case, whatever the reason for refusing it.
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
    std::string error;
    ReplayFile ok = Replay::ReadFile((dir / "ok").string(), &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(ok.header->seed, 3u);
    EXPECT_EQ(ok.events.size(), 1u);
    std::filesystem::remove_all(dir);
}

// What the recorder writes, the reader reads back: the header first, positions as screen
// fractions, a drag far outside the window kept at the edge of the accepted band.
TEST(Replay, ARecordingReadsBackWithItsHeader) {
    // The recorder is given pixels, so the size has to be set before recording: (270, 240) on 540
    // x 960 becomes (0.5, 0.25).
    Screen::SetSize(540, 960);
    auto path = std::filesystem::temp_directory_path() / ("replay_record_" + std::to_string(::getpid()) + ".jsonl");
    ReplayHeader h;
    h.seed = 9;
    h.context["level"] = std::int64_t{4};
    {
        // The recorder lives only in this block, so it is destroyed before the file is read back.
        ReplayRecorder recorder(path.string(), h);
        ASSERT_TRUE(recorder.ok());
        recorder.Record(5, {{PointerEvent::Kind::Down, 0, {270, 240}}});
        // -5000 / 540 is about -9.3 and 1e30 / 960 is vast, so each is pulled to its nearest
        // limit. Both events share frame 6, which the reader accepts because frames only must not
        // decrease.
        recorder.Record(6, {{PointerEvent::Kind::Move, 0, {-5000, 1e30f}}, {PointerEvent::Kind::Up, 0, {540, 960}}});
    }
    std::string error;
    ReplayFile file = Replay::ReadFile(path.string(), &error);
    EXPECT_EQ(error, "");
    ASSERT_TRUE(file.header.has_value());
    EXPECT_EQ(file.header->seed, 9u);
    EXPECT_EQ(file.header->Int("level"), 4);
    ASSERT_EQ(file.events.size(), 3u);
    // Exact comparison works because 0.5 and 0.25 have exact binary forms.
    EXPECT_EQ(file.events[0].event.position, Vec2(0.5f, 0.25f));
    EXPECT_EQ(file.events[1].event.position, Vec2(float(ReplayLimits::kMinPosition), float(ReplayLimits::kMaxPosition)));
    EXPECT_EQ(file.events[2].frame, 6);
    std::filesystem::remove(path);
}
