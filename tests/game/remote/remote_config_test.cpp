// The remote configuration: parsing rules, broken texts, the level order as outside
// input, and the service's wait for the publisher SDK.
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "src/core/Counters.h"
#include "src/core/config/Configs.h"
#include "src/game/levels/LevelsService.h"
#include "src/game/remote/RemoteParsing.h"
#include "src/game/remote/RemoteService.h"
#include "src/platform/publisher/LocalPublisher.h"
#include "src/platform/publisher/Publisher.h"
#include "tests/game/FakePublisherSdk.h"
#include "tests/game/TestSupport.h"

using GameManagement::RemoteService;
using testing_support::LogCapture;

namespace {

/// A world whose build has `levelScenes` level scenes.
class RemoteFixture : public ::testing::Test {
protected:
    // Sets the asset root before a test reads the shared configuration, then gives the build five
    // level scenes, so the valid level indexes are 0 to 4.
    void SetUp() override {
        engine::Assets::SetRoot(FORKFALL_ASSETS_DIR);
        SetLevelScenes(5);
    }
    void SetLevelScenes(int n) {
        // The 14 places before the levels stand for the other scenes of the build. With n = 5 the
        // list has 19 entries, and the levels take the build indexes 14 to 18.
        std::vector<std::string> build(std::size_t(14 + n), "scenes/none.json");
        world.SetBuildList(build);
    }
    RemoteService* MakeService() { return world.CreateObject("Remote")->AddComponent<RemoteService>(); }

    engine::World world;
};

using FakePublisher = testing_support::FakePublisherSdk;

}  // namespace

TEST_F(RemoteFixture, AParsedRecordStartsFromItsOwnDefaults) {
    // The asset's values differ from the record's defaults on purpose, so the checks below can
    // tell which of the two filled a missing member.
    RemoteConfigData asset;
    asset.RateUsAfterLevel = 99;
    asset.ChestCoins = {1};
    RemoteConfigData parsed = RemoteParsing::ParseOr<RemoteConfigData>(R"({"Locations3D":true})", asset, "x");
    EXPECT_TRUE(parsed.Locations3D);
    EXPECT_EQ(parsed.RateUsAfterLevel, 5) << "a missing member takes the record default, not the asset's";
    EXPECT_EQ(parsed.ChestCoins, (std::vector<int>{10, 25, 50, 75}));
    EXPECT_EQ(parsed.StartLocation, 1);

    // Members the record does not know are skipped, even nested ones, and the known members on
    // both sides of them are still read.
    RemoteConfigData extra = RemoteParsing::ParseOr<RemoteConfigData>(
        R"({"NearMiss":true,"SomethingNew":[1,{"a":2}],"SkipButtonShowDelay":4.5})", asset, "x");
    EXPECT_TRUE(extra.NearMiss);
    EXPECT_FLOAT_EQ(extra.SkipButtonShowDelay, 4.5f);
}

TEST_F(RemoteFixture, EmptyAndBrokenTextsSelectTheFallback) {
    RemoteSpecialLevelsData fallback;
    // The value 4 marks the fallback, so finding it in the result proves that the whole fallback
    // record was returned.
    fallback.KeysLevels = {4};
    struct Case {
        const char* text;
        bool logs;
    };
    // An empty text means that nothing was supplied and is silent; the others are logged. "[1,2]"
    // and "null" are valid JSON but not objects, so they count as broken too.
    const Case cases[] = {
        {"", false},
        {"not json", true},
        {"{\"KeysLevels\":[1,2", true},
        {"[1,2]", true},
        {"null", true},
    };
    for (const Case& c : cases) {
        // A new capture for each case: with a shared one, the message of the first broken text
        // would satisfy the check for all later ones.
        LogCapture log;
        auto r = RemoteParsing::ParseOr(c.text, fallback, "RemoteSpecialLevels");
        EXPECT_EQ(r.KeysLevels, (std::vector<int>{4})) << c.text;
        EXPECT_EQ(log.Has("Exception: RemoteSpecialLevels could not be parsed"), c.logs) << c.text;
    }
}

// A remote text is read member by member, as the save is: what is mistyped is lost (with a
// warning), everything else in the text still applies.
TEST_F(RemoteFixture, AMistypedMemberLosesOnlyItself) {
    RemoteConfigData asset;
    asset.RateUsAfterLevel = 99;
    LogCapture log;
    // The string "7" is not converted to a number, so that member keeps its default. In the list
    // the bad element alone goes, and [5,"x",15] becomes {5, 15}.
    RemoteConfigData parsed = RemoteParsing::ParseOr<RemoteConfigData>(
        R"({"Locations3D":true,"RateUsAfterLevel":"7","ChestCoins":[5,"x",15]})", asset, "RemoteConfigData");
    EXPECT_TRUE(parsed.Locations3D);
    EXPECT_EQ(parsed.RateUsAfterLevel, 5) << "the record's default, as for a missing member";
    EXPECT_EQ(parsed.ChestCoins, (std::vector<int>{5, 15})) << "a bad element is dropped";
    EXPECT_TRUE(log.Has("Warning: RemoteConfigData: RateUsAfterLevel: expected a whole number"));
    EXPECT_TRUE(log.Has("Warning: RemoteConfigData: ChestCoins[1]: dropped"));
    // The text as a whole was readable, so the path that logs an exception and returns the
    // fallback must not be taken.
    EXPECT_FALSE(log.Has("Exception: "));

    RemoteSpecialLevelsData fallback;
    fallback.KeysLevels = {4};
    // The first text has a string where a list belongs; the second has a number above 2147483647,
    // the largest 32-bit int. In both, the member after the bad one is still read.
    for (const char* text : {R"({"KeysLevels":"3","FortuneLevels":[6]})", R"({"KeysLevels":[99999999999],"FortuneLevels":[6]})"}) {
        auto r = RemoteParsing::ParseOr<RemoteSpecialLevelsData>(text, fallback, "RemoteSpecialLevels");
        // Empty, not {4}: once a text is an object, its lost members come from the record's
        // defaults and not from the fallback.
        EXPECT_TRUE(r.KeysLevels.empty()) << text;
        EXPECT_EQ(r.FortuneLevels, (std::vector<int>{6})) << text;
    }
}

TEST_F(RemoteFixture, UnplayableLevelOrdersGiveTheDefaultOrder) {
    // Takes the size of the whole build, not the number of levels: 19 scenes give the five levels
    // 0 to 4 in one group.
    LevelsData fallback = GameManagement::LevelsService::DefaultOrder(14 + 5);
    // The level order is stricter than the other records: one bad part rejects the whole text. The
    // cases include no groups, an empty group, index 5 where 4 is the last, a negative index, an
    // event with a mistyped level beside a good order, and a flat list in place of groups.
    const char* broken[] = {
        R"({"OrderOfLevels":[]})",      R"({"OrderOfLevels":[[0,1],[]]})",
        R"({"OrderOfLevels":[[0,5]]})", R"({"OrderOfLevels":[[-1]]})",
        R"({"OrderOfEvents":[]})",      R"({"OrderOfLevels":[[0]],"OrderOfEvents":[{"Level":"x"}]})",
        R"({"OrderOfLevels":[0,1]})",   "{{",
    };
    for (const char* text : broken) {
        LogCapture log;
        LevelsData d = RemoteParsing::ParseLevelsOr(text, fallback, 5);
        EXPECT_EQ(d.OrderOfLevels, fallback.OrderOfLevels) << text;
        EXPECT_TRUE(log.Has("Exception: OrderOfLevels")) << text;
    }
    // An accepted order may leave levels out (1 and 2 are missing here) and may carry unknown
    // members. Type 3 is read as a location event, whose Value then names the location.
    LevelsData good = RemoteParsing::ParseLevelsOr(
        R"({"OrderOfLevels":[[4,3],[0]],"OrderOfEvents":[{"Level":2,"Type":3,"Value":"Garage"}],"Extra":1})",
        fallback, 5);
    EXPECT_EQ(good.OrderOfLevels, (std::vector<std::vector<int>>{{4, 3}, {0}}));
    ASSERT_EQ(good.OrderOfEvents.size(), 1u);
    EXPECT_EQ(good.OrderOfEvents[0].Type, LevelEventType::Location);
    EXPECT_EQ(good.OrderOfEvents[0].Location(), LocationType::Garage);
}

TEST_F(RemoteFixture, OneBrokenTextDoesNotAffectTheOtherThree) {
    // The shared configuration object plays the asset here, so its value must be set before Apply
    // reads it as the fallback.
    Configs::Remote.Get().Data.RateUsAfterLevel = 77;  // what the asset held
    RemoteService* service = MakeService();
    RemoteGameConfig config;
    config.RemoteConfigData = "{broken";
    config.RemoteShopData =
        R"({"Content":[{"Name":"Hot dog","LevelType":"Rare","Rating":3,"CostType":1,"Cost":250}]})";
    config.OrderOfLevels = R"({"OrderOfLevels":[[2,1],[0]]})";
    config.RemoteSpecialLevels = R"({"FortuneLevels":[5]})";
    LogCapture log;
    // Apply is called directly, so this test needs neither a publisher nor any frames.
    service->Apply(config, "{}");
    EXPECT_TRUE(service->Inited());
    EXPECT_EQ(service->GetRemoteConfigData()->RateUsAfterLevel, 77)
        << "the broken text keeps the asset's record";
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(service->GetRemoteShopData()->Content.size(), 1u);
    EXPECT_EQ(service->GetRemoteShopData()->Content[0].Cost, 250);
    // LevelIndexes joins the groups in order: {2, 1} and {0} become 2, 1, 0.
    EXPECT_EQ(service->GetLevelsData()->LevelIndexes(), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(Configs::Remote.Get().SpecialLevelsData.FortuneLevels, (std::vector<int>{5}));
    // Exactly one: the broken text is reported once, and the three good ones add no error of their
    // own.
    EXPECT_EQ(log.Count("Exception: "), 1);
    EXPECT_TRUE(log.Has("Log: Icoming config/{\"RemoteConfigData\":\"{broken\""));
    EXPECT_TRUE(log.Has("Log: Loaded remote data: {\"Data\":{\"Locations3D\":false,"));
    EXPECT_TRUE(log.Has("Log: Loaded levels data: {\"OrderOfLevels\":[[2,1],[0]]"));
}

TEST_F(RemoteFixture, EmptyTextsKeepTheAssetAndTheDefaultOrder) {
    Configs::Remote.Get().Data.GiftCoins = 321;
    RemoteService* service = MakeService();
    // All four texts are empty, so the asset's record stays and the order is built from the five
    // level scenes of the fixture.
    service->Apply(RemoteGameConfig{}, "{}");
    EXPECT_EQ(service->GetRemoteConfigData()->GiftCoins, 321);
    EXPECT_EQ(service->GetLevelsData()->OrderOfLevels, (std::vector<std::vector<int>>{{0, 1, 2, 3, 4}}));
}

TEST_F(RemoteFixture, TheServiceWaitsForThePublisher) {
    auto* publisher = world.CreateObject("Publisher")->AddComponent<FakePublisher>();
    // The text is in place from the start but the publisher is not yet ready, so the checks after
    // five frames show that readiness, not the presence of a text, releases it.
    publisher->config.RemoteConfigData = R"({"Locations3D":true})";
    RemoteService* service = MakeService();
    for (int i = 0; i < 5; ++i) world.Frame(1.0 / 60);
    EXPECT_FALSE(service->Inited());
    EXPECT_FALSE(Configs::Remote.Get().Data.Locations3D);
    publisher->ready = true;
    // Two frames are allowed between the publisher becoming ready and the values being applied.
    world.Frame(1.0 / 60);
    world.Frame(1.0 / 60);
    EXPECT_TRUE(service->Inited());
    EXPECT_TRUE(Configs::Remote.Get().Data.Locations3D);
}

TEST(LocalPublisher, ReadsTheFourFilesAndMissingOnesAreEmpty) {
    testing_support::TempDataDir dir;
    std::filesystem::create_directory(dir.file("remote"));
    dir.Write("remote/OrderOfLevels.json", R"({"OrderOfLevels":[[0]]})");
    dir.Write("remote/RemoteConfigData.json", "{}");
    // A directory under the file's name exists but cannot be read as text. It gives an empty
    // string with a warning, while the RemoteSpecialLevels file, which is not there at all, is
    // simply empty.
    std::filesystem::create_directory(dir.file("remote/RemoteShopData.json"));  // unreadable
    LogCapture log;
    RemoteGameConfig c = LocalPublisher::ReadFolder(dir.file("remote"));
    // ReadFolder hands the texts over as they are written; parsing them is left to RemoteParsing.
    EXPECT_EQ(c.OrderOfLevels, R"({"OrderOfLevels":[[0]]})");
    EXPECT_EQ(c.RemoteConfigData, "{}");
    EXPECT_EQ(c.RemoteShopData, "");
    EXPECT_EQ(c.RemoteSpecialLevels, "");
    EXPECT_TRUE(log.Has("Warning: Remote text RemoteShopData not read"));
}

TEST(RemoteRanges, NumbersOutsideTheirRangeAreBroughtBackWithAWarning) {
    LogCapture log;
    // Amounts are moved to the nearest limit, so -500 gives 0. The settings for levels, location
    // and delay do not go to 0: RateUsAfterLevel -2, for example, returns to its default of 5.
    RemoteConfigData d = RemoteParsing::ParseOr<RemoteConfigData>(
        R"({"StartLocation": 999, "FortunaSpinsCount": -3, "GiftCoins": -500, "FortunaGifts": -1,
            "FortunaCoins": [75, -10, 2147483647], "ChestCoins": [-1], "RateUsAfterLevel": -2,
            "ShowShopButtonAfterLevel": -1, "SkipButtonShowDelay": -4})",
        RemoteConfigData{}, "RemoteConfigData");
    EXPECT_EQ(d.StartLocation, 1);  // an unknown location: the default one, never 999
    EXPECT_EQ(d.FortunaSpinsCount, 0);
    EXPECT_EQ(d.GiftCoins, 0);
    EXPECT_EQ(d.FortunaGifts, 0);
    // List elements are limited one by one and keep their places: 75 stays, -10 becomes 0 and
    // 2147483647 comes down to Counters::MAX.
    EXPECT_EQ(d.FortunaCoins, (std::vector<int>{75, 0, Counters::MAX}));
    EXPECT_EQ(d.ChestCoins, std::vector<int>{0});
    EXPECT_EQ(d.RateUsAfterLevel, 5);
    EXPECT_EQ(d.ShowShopButtonAfterLevel, 15);
    EXPECT_EQ(d.SkipButtonShowDelay, 10);
    EXPECT_TRUE(log.Has("Warning: Remote StartLocation 999 is outside 1..4; 1 used"));
    EXPECT_TRUE(log.Has("Warning: Remote GiftCoins -500 is outside"));
    // One warning for each corrected number, not for each member: FortunaCoins gives two and the
    // other eight members one each, which makes 10.
    EXPECT_EQ(log.Count("Warning: Remote "), 10);

    // Values in range pass untouched and quietly.
    LogCapture quiet;
    // Both values lie on the edge of their range, 4 being the top of 1..4 and 0 the lowest amount,
    // so the limits themselves count as valid.
    RemoteConfigData ok = RemoteParsing::ParseOr<RemoteConfigData>(R"({"StartLocation": 4, "GiftCoins": 0})",
                                                                   RemoteConfigData{}, "RemoteConfigData");
    EXPECT_EQ(ok.StartLocation, 4);
    EXPECT_EQ(quiet.Count("Warning:"), 0);
}

TEST(LocalPublisher, ARemoteTextThatIsAFifoIsRefusedWithoutWaiting) {
    testing_support::TempDataDir dir;
    std::filesystem::create_directory(dir.file("remote"));
    // mkfifo returns 0 on success; without the pipe in place the rest would test nothing.
    ASSERT_EQ(::mkfifo(dir.file("remote/RemoteConfigData.json").c_str(), 0644), 0);
    LogCapture log;
    // Opening a FIFO for reading normally blocks until a writer appears, so the reader has to
    // refuse it by its file type. If it did not, this call would hang instead of failing.
    RemoteGameConfig c = LocalPublisher::ReadFolder(dir.file("remote"));  // returns: no writer needed
    EXPECT_EQ(c.RemoteConfigData, "");
    EXPECT_TRUE(log.Has("RemoteConfigData not read, using none: refused"));
    EXPECT_TRUE(log.Has("it is a FIFO, not a regular file"));
}
