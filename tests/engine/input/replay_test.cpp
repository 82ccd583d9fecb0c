// Replays: the text form round-trips, broken lines stop the replay with a message, and
// playback feeds touches on their frames at the current screen size.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Replay.h"

using namespace engine;

TEST(Replay, ParsesWhatItWritesAndStopsAtABrokenLine) {
    ReplayEvent e{12, PointerEvent{PointerEvent::Kind::Up, 0, {0.25f, 0.75f}}};
    std::string text = Replay::Format(e) + "\n\n" + R"({"frame": 14, "kind": "down", "x": 0.5, "y": 0.5})" + "\n" +
                       R"({"frame": 15, "kind": "fly", "x": 0, "y": 0})" + "\n";
    std::string error;
    auto events = Replay::Parse(text, &error);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].frame, 12);
    EXPECT_EQ(events[0].event.kind, PointerEvent::Kind::Up);
    EXPECT_FLOAT_EQ(events[0].event.position.y, 0.75f);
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
        Input::BeginFrame();
        player.Feed(frame);
        phases.push_back(Input::touchCount() ? Input::GetTouch(0).phase : TouchPhase::Canceled);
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
    EXPECT_EQ(file.header->Str("level"), std::nullopt);
    ASSERT_EQ(file.events.size(), 1u);
    EXPECT_EQ(file.events[0].frame, 400);

    ReplayFile plain = Replay::ParseFile(Replay::Format(e) + "\n", &error);
    EXPECT_FALSE(plain.header.has_value());
    EXPECT_EQ(plain.events.size(), 1u);

    ReplayFile newer = Replay::ParseFile(R"({"replay": 2, "seed": 1})" "\n" + Replay::Format(e) + "\n", &error);
    EXPECT_TRUE(newer.events.empty());
    EXPECT_NE(error.find("newer"), std::string::npos) << error;
}
