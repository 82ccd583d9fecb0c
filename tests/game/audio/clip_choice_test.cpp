// The clip-choice rules of a sound record: in order with wrapping, never the same clip twice
// running, uniformly random, and nothing at all for a record without clips.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "src/core/config/AudioServiceData.h"

namespace {

using Playback = AudioServiceData::PlaybackMethod;

// The starting index is written straight into the record, so a case can begin from an index that
// no clip has, such as 5 with two clips.
AudioServiceData WithClips(int n, Playback playback, int lastClip = 0) {
    AudioServiceData r;
    for (int i = 0; i < n; ++i) r.clips.emplace_back("sounds/" + std::to_string(i) + ".wav");
    r.Playback = playback;
    r._lastClip = lastClip;
    return r;
}

// Works on the caller's record and not on a copy, so what one choice leaves in it carries over to
// the next.
std::vector<int> Choose(AudioServiceData& r, int times) {
    std::vector<int> out;
    for (int i = 0; i < times; ++i) out.push_back(r.ChooseClipIndex());
    return out;
}

TEST(ClipChoice, FixedSequences) {
    struct Case {
        const char* what;
        int clips;
        Playback playback;
        int lastClip;
        std::vector<int> expected;
    };
    // The same starting index 0 reads differently by method: in order begins at clip 0, while the
    // no-repeat rule takes clip 0 as just played and begins at 1. An index of -1 means there is
    // nothing to play.
    const Case cases[] = {
        {"in order, wrapping", 3, Playback::OneAfterAnother, 0, {0, 1, 2, 0, 1, 2, 0}},
        {"in order from a stale index", 2, Playback::OneAfterAnother, 5, {0, 1, 0}},
        {"two clips never repeat: they alternate", 2, Playback::DontRepeatLastClip, 0, {1, 0, 1, 0, 1}},
        {"one clip cannot avoid repeating", 1, Playback::DontRepeatLastClip, 0, {0, 0, 0}},
        {"one clip at random", 1, Playback::Default, 0, {0, 0}},
        {"no clips, random", 0, Playback::Default, 0, {-1, -1}},
        {"no clips, in order", 0, Playback::OneAfterAnother, 0, {-1, -1}},
        {"no clips, no repeat", 0, Playback::DontRepeatLastClip, 0, {-1, -1}},
    };
    for (const Case& c : cases) {
        // Seeding inside the loop keeps a case's draws independent of the cases before it.
        engine::Random::InitState(7);
        AudioServiceData r = WithClips(c.clips, c.playback, c.lastClip);
        EXPECT_EQ(Choose(r, int(c.expected.size())), c.expected) << c.what;
    }
}

TEST(ClipChoice, RandomRulesStayInRangeAndReachEveryClip) {
    engine::Random::InitState(3);
    for (Playback playback : {Playback::Default, Playback::DontRepeatLastClip}) {
        AudioServiceData r = WithClips(4, playback);
        // With four clips, 400 draws make missing one by chance practically impossible, so a gap
        // in the set means a broken rule.
        std::vector<int> picks = Choose(r, 400);
        std::set<int> seen(picks.begin(), picks.end());
        EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
        if (playback == Playback::DontRepeatLastClip) {
            // WithClips leaves the last clip at 0 by default, so the first pick must already avoid
            // it.
            EXPECT_NE(picks.front(), 0) << "differs from the starting last clip";
            for (std::size_t i = 1; i < picks.size(); ++i) ASSERT_NE(picks[i], picks[i - 1]) << "at " << i;
        }
    }
}

TEST(ClipChoice, NoClipsGivesNoClip) {
    AudioServiceData r;
    EXPECT_EQ(r.ChooseClip(), nullptr);
    EXPECT_FALSE(r.CanPlay());
}

}  // namespace
