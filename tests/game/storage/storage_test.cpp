// The save file: its exact default text, round trips, tolerant reading, unreadable files
// kept aside, failed and interrupted saves.
#include <signal.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "src/core/Counters.h"
#include "src/core/storage/JsonRecord.h"
#include "src/core/storage/LevelJump.h"
#include "src/core/storage/Storage.h"
#include "tests/game/TestSupport.h"

using Tavro::Storage::Storage;
using testing_support::LogCapture;
using testing_support::TempDataDir;

namespace {
// The text is compared as a whole, so member names, their order, the lack of spaces and each
// default are all pinned. A new or moved member of the record has to be entered here in the same
// position.
const char* kDefaultText =
    R"({"Level":1,"Coins":0,"EpisodeCoins":0,"Keys":0,"MusicOn":true,"SoundOn":true,"HapticOn":true,"HandOn":false,)"
    R"("ShowFaces":true,"Location":0,"GreenScreenOn":false,"HideGameUI":false,"ShopHasOpened":false,)"
    R"("ShopButtonTutorialCompleted":false,"RateUsIsShown":false,"FirstFortunaSpin":true,"FirstChestRoomOpen":true,)"
    R"("LevelCompletes":[],"KeyCollectedAtLevel":[],"OfferShownAtLevel":[],"FortuneShownAtLevel":[],)"
    R"("Inventory":{"list":[]},"PromotionsShown":[],"Shop":{"list":[]},"ShopTutorialComplete":false,)"
    R"("LastContentNotificationCheckLevel":0,"ContentNotificationsList":[],"LevelReached":0,"ChestLeftWithKeys":0})";

// Finds the files set aside under the save's name plus a kind: "corrupt", "lossy" or "unreadable".
// rfind with position 0 can match only at the start of the name, and whatever follows the hyphen
// is left unchecked.
std::vector<std::string> AsideFiles(const TempDataDir& dir, const std::string& kind) {
    std::vector<std::string> found;
    for (auto& n : dir.Names())
        if (n.rfind(std::string("storage.json.") + kind + "-", 0) == 0) found.push_back(n);
    return found;
}
}  // namespace

TEST(Storage, FreshFolderGivesDefaultsAndTheFirstSaveWritesTheDefaultText) {
    TempDataDir dir;
    LogCapture log;
    StorageData& d = Storage::Data();
    EXPECT_EQ(d.Level, 1);
    EXPECT_TRUE(d.MusicOn && d.SoundOn && d.HapticOn && d.ShowFaces);
    EXPECT_FALSE(d.HandOn);
    // Loading alone creates no file; the defaults exist only in memory until Save is called.
    EXPECT_FALSE(dir.Exists("storage.json")) << "nothing is written before the first save";
    EXPECT_TRUE(log.Has("Log: Save file was not found!"));
    EXPECT_TRUE(log.Has("Log: Old save file was not found!"));
    EXPECT_TRUE(log.Has(dir.file("storage.json")));
    ASSERT_TRUE(Storage::Save());
    EXPECT_EQ(dir.Read("storage.json"), kDefaultText);
    // Comparing the whole folder listing catches a leftover under any name, so the test need not
    // know how temporary files are called.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"storage.json"}) << "no temporary file is left";
}

TEST(Storage, EveryFieldSurvivesASaveAndALoad) {
    TempDataDir dir;
    StorageData& d = Storage::Data();
    d.Level = 42;
    d.Coins = 1234;
    d.Keys = 2;
    d.MusicOn = false;
    d.Location = 3;
    d.LevelCompletes = {true, false, true};
    d.KeyCollectedAtLevel = {3, 7};
    // Two entries are set so that the order of the dictionary in the file can be checked as well
    // as its contents.
    d.Inventory.Set("type-a", "item-1");
    d.Inventory.Set("type-b", "item-2");
    // 12.5 has an exact binary form, so it can be compared for equality after the trip through
    // text.
    d.Shop.Set("item-1", ShopContentDataState{true, true, 12.5f});
    d.PromotionsShown = {"p"};
    d.ContentNotificationsList = {"n1", "n2"};
    d.LastContentNotificationCheckLevel = 9;
    ASSERT_TRUE(Storage::Save());
    std::string written = dir.Read("storage.json");

    Storage::Reset();
    // The record is fetched anew after Reset rather than read through the earlier reference, so
    // the values checked below come from the file.
    StorageData& again = Storage::Data();
    EXPECT_EQ(again.Level, 42);
    EXPECT_EQ(again.Coins, 1234);
    EXPECT_FALSE(again.MusicOn);
    EXPECT_EQ(again.LevelCompletes, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(again.Inventory["type-b"], "item-2");
    EXPECT_EQ(again.Shop["item-1"], (ShopContentDataState{true, true, 12.5f}));
    EXPECT_EQ(again.ContentNotificationsList.size(), 2u);
    ASSERT_TRUE(Storage::Save());
    // This also covers the members without a check of their own, such as Keys, Location and
    // KeyCollectedAtLevel: one lost while loading would be written back as its default and change
    // the text.
    EXPECT_EQ(dir.Read("storage.json"), written) << "load then save changes nothing";
    // A dictionary is stored as an object with a "list" of Key/Value pairs, not as a JSON object
    // keyed by its entries. Saves already on disk depend on this shape.
    EXPECT_NE(written.find(R"("Inventory":{"list":[{"Key":"type-a","Value":"item-1"},{"Key":"type-b")"),
              std::string::npos);
    EXPECT_NE(written.find(R"({"Key":"item-1","Value":{"Unlocked":true,"Avaible":true,"Paid":12.5}})"),
              std::string::npos);
}

TEST(Storage, TolerantReading) {
    struct Case {
        const char* name;
        const char* text;
        int level;
        int coins;
        bool musicOn;
    };
    // Each member is judged alone, and a bad one does not spoil its neighbours: "nine" leaves
    // Level at 1 while Coins is still read as 3. There is little conversion: 0 is not taken for
    // false, but 12.0 is accepted as 12. 99999999999 does not fit a 32-bit integer and counts as
    // unreadable, so it is not cut down to a limit.
    const Case cases[] = {
        {"older save without later members", R"({"Level":7,"Coins":5})", 7, 5, true},
        {"newer save with extra members", R"({"Level":8,"Future":{"x":[1,2]},"Coins":6,"Also":1})", 8, 6,
         true},
        {"wrong-typed member keeps its default", R"({"Level":"nine","Coins":3,"MusicOn":0})", 1, 3, true},
        {"number out of range keeps its default", R"({"Level":99999999999,"Coins":4})", 1, 4, true},
        {"whole float is a whole number", R"({"Level":12.0,"MusicOn":false})", 12, 0, false},
        {"empty object", "{}", 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataDir dir;
        dir.Write("storage.json", c.text);
        StorageData& d = Storage::Data();
        EXPECT_EQ(d.Level, c.level);
        EXPECT_EQ(d.Coins, c.coins);
        EXPECT_EQ(d.MusicOn, c.musicOn);
        EXPECT_TRUE(d.ContentNotificationsList.empty());
        EXPECT_TRUE(dir.Exists("storage.json")) << "a readable file stays where it is";
        // A wrong-typed top-level member is no reason to set the file aside; that is kept for text
        // that yields no record at all.
        EXPECT_TRUE(AsideFiles(dir, "corrupt").empty());
    }
}

// One bad entry of a dictionary or a list loses that entry only; the file as it was is
// kept beside the save, since the next save writes the record without the lost parts.
TEST(Storage, ABadNestedEntryIsDroppedAndTheRestIsKept) {
    TempDataDir dir;
    LogCapture log;
    // Four entries are bad, each in another container: shop entry "b" has a number for a flag,
    // "skins" has a number for a string, "x" stands among integers and 2 among strings. Good
    // entries stand around most of them to show that reading goes on after a loss.
    const std::string text =
        R"({"Level":4,"Shop":{"list":[{"Key":"a","Value":{"Unlocked":true,"Avaible":false,"Paid":2}},)"
        R"({"Key":"b","Value":{"Unlocked":1,"Avaible":false,"Paid":0}},)"
        R"({"Key":"c","Value":{"Unlocked":false,"Avaible":true,"Paid":1}}]},)"
        R"("Inventory":{"list":[{"Key":"skins","Value":7},{"Key":"hats","Value":"cap"}]},)"
        R"("KeyCollectedAtLevel":[3,"x",5],"ContentNotificationsList":["n1",2,"n3"]})";
    dir.Write("storage.json", text);
    StorageData& d = Storage::Data();
    EXPECT_EQ(d.Level, 4);
    ASSERT_EQ(d.Shop.Count(), 2u);
    EXPECT_EQ(d.Shop["a"], (ShopContentDataState{true, false, 2}));
    EXPECT_EQ(d.Shop["c"], (ShopContentDataState{false, true, 1}));
    EXPECT_FALSE(d.Shop.ContainsKey("b"));
    ASSERT_EQ(d.Inventory.Count(), 1u);
    EXPECT_EQ(d.Inventory["hats"], "cap");
    EXPECT_EQ(d.KeyCollectedAtLevel, (std::vector<int>{3, 5}));
    EXPECT_EQ(d.ContentNotificationsList, (std::vector<std::string>{"n1", "n3"}));
    // The index in the warning is the position in the file's list, counted from 0 before anything
    // is dropped, and the path goes down to the member that failed.
    EXPECT_TRUE(log.Has("Warning: Save file: Shop.list[1]: dropped, Value: Unlocked: expected true or false"));
    // One warning for each lost entry, four in all.
    EXPECT_EQ(log.Count("Warning: Save file: "), 4);
    auto copies = AsideFiles(dir, "lossy");
    ASSERT_EQ(copies.size(), 1u);
    // The copy is the original text byte for byte, so the dropped entries can still be recovered
    // from it.
    EXPECT_EQ(dir.Read(copies[0]), text);
    ASSERT_TRUE(Storage::Save());
    EXPECT_EQ(dir.Read(copies[0]), text) << "the copy outlives the next save";
    Storage::Reset();
    EXPECT_EQ(Storage::Data().Shop.Count(), 2u);
    // The save wrote a record without the bad entries, so the second load loses nothing and adds
    // no copy; the one found is from the first load.
    EXPECT_EQ(AsideFiles(dir, "lossy").size(), 1u) << "a clean load keeps no copy";
}

TEST(Storage, ADeeplyNestedUnknownMemberIsIgnored) {
    TempDataDir dir;
    // A reader that recursed once per bracket could exhaust the stack at a depth of 200000.
    // Skipping an unknown member has to work without that, and the members around it still count.
    dir.Write("storage.json",
              "{\"Level\":3,\"X\":" + std::string(200000, '[') + std::string(200000, ']') + "}");
    EXPECT_EQ(Storage::Data().Level, 3);
}

TEST(Storage, AnUnreadableFileIsMovedAsideNeverOverwritten) {
    // Several of these are valid JSON but not an object (an array, a string, null), and they are
    // treated like broken text. The object without its closing brace must not yield its level 3: a
    // cut file is refused whole.
    const char* garbage[] = {"", "not json", "{\"Level\":3", "[1,2,3]", "\"text\"", "\xff\xfe{}", "null"};
    for (const char* text : garbage) {
        SCOPED_TRACE(text);
        TempDataDir dir;
        LogCapture log;
        dir.Write("storage.json", text);
        EXPECT_EQ(Storage::Data().Level, 1);
        EXPECT_TRUE(log.Has("Warning: Save file could not be read"));
        auto aside = AsideFiles(dir, "corrupt");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(dir.Read(aside[0]), text) << "the broken file is kept as it was";
        Storage::Data().Level = 2;
        ASSERT_TRUE(Storage::Save());
        // Checked again after a save, because that is when the new storage.json is written and the
        // set-aside file could be lost.
        EXPECT_EQ(dir.Read(aside[0]), text);
        Storage::Reset();
        EXPECT_EQ(Storage::Data().Level, 2);
    }
}

TEST(Storage, AnIoErrorWhileLoadingDoesNotCrash) {
    TempDataDir dir;
    LogCapture log;
    std::filesystem::create_directory(dir.file("storage.json"));  // exists, cannot be read as a file
    EXPECT_EQ(Storage::Data().Level, 1);
    EXPECT_TRUE(log.Has("Exception: "));
    // A path that cannot be read is set aside as "unreadable", apart from "corrupt", which means
    // the text was read but made no sense.
    EXPECT_EQ(AsideFiles(dir, "unreadable").size(), 1u);
    // A file cannot be renamed over a directory, so this save depends on the load having moved the
    // directory out of the way.
    EXPECT_TRUE(Storage::Save());
    Storage::Reset();
    EXPECT_EQ(Storage::Data().Level, 1);
}

TEST(Storage, AFailedSaveLeavesThePreviousFileWhole) {
    TempDataDir dir;
    Storage::Data().Level = 5;
    ASSERT_TRUE(Storage::Save());
    // The text is taken before the fault, so that the comparison below shows the old file
    // untouched to the last byte and not just still readable.
    std::string good = dir.Read("storage.json");
    LogCapture log;
    Storage::Data().Level = 6;
    {
        // The full disk ends with this block; the Save further down runs without the fault and
        // must succeed with the value kept in memory.
        testing_support::FullDisk full;
        EXPECT_FALSE(Storage::Save());
    }
    EXPECT_TRUE(log.Has("Error: Progress could not be saved"));
    EXPECT_EQ(dir.Read("storage.json"), good);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"storage.json"}) << "no temporary file is left";
    EXPECT_EQ(Storage::Data().Level, 6) << "the record in memory keeps the new value";
    EXPECT_TRUE(Storage::Save());
    Storage::Reset();
    EXPECT_EQ(Storage::Data().Level, 6);
}

TEST(Storage, TheSaveNeverWritesThroughALink) {
    TempDataDir dir;
    // Opening either link for writing would follow it and overwrite this file, so its text shows
    // whether a save went through one.
    const std::string victim = dir.file("victim.txt");
    dir.Write("victim.txt", "precious");
    // A link planted where a temporary file might go (the old fixed name among them).
    for (const char* name : {"storage.json.tmp", ".storage.json.tmp"})
        std::filesystem::create_symlink(victim, dir.file(name));
    Storage::Data().Level = 4;
    ASSERT_TRUE(Storage::Save());
    EXPECT_EQ(dir.Read("victim.txt"), "precious");
    // The link itself is left in place too: the save works under another name and does not clear
    // away what it did not create.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("storage.json.tmp")));
    Storage::Reset();
    EXPECT_EQ(Storage::Data().Level, 4);
}

TEST(Storage, AStorageFileThatIsALinkIsReadThroughItAndReplacedByAFileOnSave) {
    TempDataDir dir;
    dir.Write("elsewhere.json", R"({"Level":7,"Coins":30})");
    std::filesystem::create_symlink(dir.file("elsewhere.json"), dir.file("storage.json"));
    LogCapture log;
    EXPECT_EQ(Storage::Data().Level, 7) << "the progress behind the link is the player's";
    Storage::Data().Level = 8;
    // Reading follows the link but saving does not: the new file takes the link's place in the
    // folder, and the target keeps level 7.
    ASSERT_TRUE(Storage::Save());
    EXPECT_TRUE(log.Has("is a symbolic link: saving replaces the link with a regular file"));
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("storage.json")));
    EXPECT_EQ(dir.Read("elsewhere.json"), R"({"Level":7,"Coins":30})") << "the link's target is never written";
    Storage::Reset();
    EXPECT_EQ(Storage::Data().Level, 8);
    // Coins was never set here, so 30 shows that the whole record was carried over from the link's
    // target, not just the changed level.
    EXPECT_EQ(Storage::Data().Coins, 30);
}

// The kind has to be checked before reading: a FIFO can block on opening and /dev/zero never ends.
// The device is reached through a link, so the check must look at what the link leads to, while an
// ordinary file behind a link is still accepted.
TEST(Storage, ASaveThatIsNotARegularFileIsRefusedAtOnce) {
    for (const char* kind : {"fifo", "directory", "device"}) {
        SCOPED_TRACE(kind);
        TempDataDir dir;
        LogCapture log;
        const std::string path = dir.file("storage.json");
        if (std::string(kind) == "fifo") ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        if (std::string(kind) == "directory") std::filesystem::create_directory(path);
        if (std::string(kind) == "device") std::filesystem::create_symlink("/dev/zero", path);
        EXPECT_EQ(Storage::Data().Level, 1) << "loading returns (a FIFO without a writer would block)";
        EXPECT_TRUE(log.Has("not a regular file"));
        // The entry is moved whatever it is, which frees the name for the save below.
        EXPECT_EQ(AsideFiles(dir, "unreadable").size(), 1u) << "kept aside, not overwritten";
        Storage::Data().Level = 2;
        EXPECT_TRUE(Storage::Save());
        Storage::Reset();
        EXPECT_EQ(Storage::Data().Level, 2);
    }
}

TEST(Storage, TemporaryFilesOfAnInterruptedSaveAreRemovedAtLoad) {
    TempDataDir dir;
    // The name has the form a save uses for its temporary file: a leading dot, the save's name, 16
    // hex digits and .tmp. Only such names are cleared; notes.tmp shares the ending and must stay.
    dir.Write(".storage.json.0123456789abcdef.tmp", "{\"Lev");
    dir.Write("notes.tmp", "kept");
    // Called for its effect alone: the clean-up is part of loading.
    Storage::Data();
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"notes.tmp"});
}

// These numbers fit an int, so reading accepts them and a separate range check corrects them. Too
// many coins drop to the upper limit and negative counts rise to 0, but a Location of 999 becomes
// 0, not the nearest valid 4.
TEST(Storage, NumbersOutsideTheirRangeAreBroughtBackWhenLoaded) {
    struct Case {
        const char* text;
        int level, coins, keys, location;
        const char* warning;
    } cases[] = {
        {R"({"Level":-5})", 1, 0, 0, 0, "Level -5 is outside 1..999999999; 1 used"},
        {R"({"Level":0})", 1, 0, 0, 0, "Level 0 is outside"},
        {R"({"Coins":2147483640,"Keys":-3})", 1, Counters::MAX, 0, 0, "Coins 2147483640 is outside"},
        {R"({"Location":999,"EpisodeCoins":-1})", 1, 0, 0, 0, "Location 999 is outside 0..4"},
        {R"({"Level":12,"Coins":5,"Keys":2,"Location":3})", 12, 5, 2, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempDataDir dir;
        dir.Write("storage.json", c.text);
        LogCapture log;
        // Each case names one warning it must cause. A null one stands for values that are all in
        // range, where no warning of any kind may appear.
        const StorageData& d = Storage::Data();
        EXPECT_EQ(d.Level, c.level);
        EXPECT_EQ(d.Coins, c.coins);
        EXPECT_EQ(d.Keys, c.keys);
        EXPECT_EQ(d.Location, c.location);
        EXPECT_GE(d.EpisodeCoins, 0);
        if (c.warning)
            EXPECT_TRUE(log.Has(std::string("Warning: Save file: ") + c.warning));
        else
            EXPECT_FALSE(log.Has("Warning:"));
    }
}

TEST(Storage, KillingTheProcessDuringSavesNeverLeavesAnUnreadableFile) {
    TempDataDir dir;
    Storage::Data().Level = 1;
    ASSERT_TRUE(Storage::Save());
    // A fixed seed repeats the same series of delays on each run, though where a kill lands within
    // a write still varies with the machine.
    std::mt19937 random(7);
    for (int round = 0; round < 25; ++round) {
        pid_t child = fork();
        // This has to stop the test before the kill below: fork returns -1 on failure, and kill
        // with -1 would signal every process the user may signal.
        ASSERT_GE(child, 0);
        // The child must never leave this branch, or it would go on running the tests as a second
        // copy of the runner. The endless loop keeps it here until the parent kills it.
        if (child == 0) {
            engine::Log::SetEcho(false);
            StorageData& d = Storage::Data();
            for (int i = 0;; ++i) {  // large records make each write take a while
                d.Level = i + 1;
                // 2000 to 2499 entries of 23 characters make at least 46000 bytes, and the
                // changing count gives successive files different lengths, so a mix of two saves
                // would hardly parse.
                d.PromotionsShown.assign(2000 + i % 500, "promotion-id-0123456789");
                Storage::Save();
            }
        }
        // Waits between 1 and about 21 milliseconds, so the kill can come before the first save,
        // within one or between two.
        usleep(1000 + random() % 20000);
        kill(child, SIGKILL);
        int status = 0;
        // SIGKILL takes effect asynchronously. Waiting makes sure the child is gone before its
        // file is read, and it clears the finished process.
        waitpid(child, &status, 0);
        std::string text = dir.Read("storage.json");
        // With exceptions turned off, a parse failure comes back as a discarded value, so the
        // message below can give the round and the size.
        auto j = JsonRecord::Json::parse(text, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << "round " << round << ": torn file of " << text.size() << " bytes";
        ASSERT_TRUE(j.is_object());
        // This member stands near the end of the written text, so finding it shows that the later
        // part of the record arrived too.
        EXPECT_TRUE(j.contains("ContentNotificationsList")) << "the file holds a whole record";
    }
    // The child changed its own copy of the memory, so the parent still holds its first record and
    // must drop it to load what the last child left.
    Storage::Reset();
    testing_support::LogCapture log;
    // Which save was the last to finish is a matter of timing; the child writes levels from 1
    // upwards, so only the lower limit can be checked.
    EXPECT_GE(Storage::Data().Level, 1);
    EXPECT_FALSE(log.Has("could not be read"));
}

TEST(Storage, RemoveSavesDeletesTheFile) {
    TempDataDir dir;
    // Save works without an earlier Data call, so the test has a file to remove without setting
    // any value.
    ASSERT_TRUE(Storage::Save());
    LogCapture log;
    // The argument is a bare file name, looked up in the data folder.
    Storage::RemoveSaves("storage.json");
    EXPECT_FALSE(dir.Exists("storage.json"));
    EXPECT_TRUE(log.Has("Log: Save file deleted!"));
}

// A run started at a later level must not meet the one-time hints of the levels before it:
// the shop button's hint dims the screen and would swallow the level's first swipe.
TEST(Storage, AJumpPastTheFirstLevelIsSavedWithTheEarlierHintsSeen) {
    struct Case { int level; bool hintSeen; };
    // Level 1 and level 2 are the two sides of the boundary: a start at level 1 still has the hint
    // ahead of it, and from 2 on it counts as seen.
    for (Case c : {Case{1, false}, Case{2, true}, Case{40, true}}) {
        TempDataDir dir;
        Tavro::Storage::SaveJumpToLevel(c.level);
        Storage::Reset();  // read back what reached the disk
        EXPECT_EQ(Storage::Data().Level, c.level);
        EXPECT_EQ(Storage::Data().ShopButtonTutorialCompleted, c.hintSeen) << "level " << c.level;
    }
}
