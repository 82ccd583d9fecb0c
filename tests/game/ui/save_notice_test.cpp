// The player is told when their progress could not be saved: a small localised banner over
// the screens for a few seconds, which touches pass through; the game goes on.
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/ui/Text.h"
#include "src/ui/SaveFailedNotice.h"
#include "tests/game/PlayedLevel.h"

using namespace testing_support;

TEST(SaveFailedNotice, AFailedSaveShowsTheNoticeForAFewSeconds) {
    PlayedLevel run;
    SaveFailedNotice* notice = engine::FindObjectOfType<SaveFailedNotice>();
    ASSERT_NE(notice, nullptr) << "the UI scene carries the notice";
    EXPECT_EQ(notice->Banner(), nullptr) << "nothing shows while saves succeed";
    ASSERT_TRUE(Storage::Save());
    run.Steps(2);
    EXPECT_EQ(notice->Banner(), nullptr);

    const std::string folder = engine::Paths::persistentDataPath();
    std::ofstream(folder + "/not-a-folder") << "x";
    engine::Paths::SetPersistentDataPath(folder + "/not-a-folder");
    EXPECT_FALSE(Storage::Save());
    engine::Paths::SetPersistentDataPath(folder);
    ASSERT_NE(notice->Banner(), nullptr);
    auto* text = notice->Banner()->GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Progress could not be saved");
    run.Steps(int(60 * SaveFailedNotice::SHOW_SECONDS) - 30);
    EXPECT_NE(notice->Banner(), nullptr);
    run.Steps(60);
    EXPECT_EQ(notice->Banner(), nullptr) << "gone after its time";
    EXPECT_TRUE(Storage::Save());
}
