// The catalogue lookups: first match in table order, exact comparisons, null or -1 for
// what is absent, the default item by the catalogue flag only, and broken table files.
#include <gtest/gtest.h>

#include "src/content/ContentSingleton.h"
#include "src/content/ShopUtils.h"
#include "tests/game/content/ContentFixture.h"

using content_test::Catalogue;
using content_test::Item;
using content_test::Level;
using content_test::Type;

namespace {

// Duplicated ids and names on purpose: the earlier entry must win.
Catalogue MakeCatalogue() {
    // The tests compare against positions in these lists, so inserting or reordering an entry
    // shifts their expected results. Catalogue can be neither copied nor moved; returning it as a
    // temporary builds it directly in the caller's variable, so its destructor resets the tables
    // once, when the test ends.
    return Catalogue(
        {Type("Skins", "t-skin"), Type("Skins copy", "t-skin"), Type("Hats", "t-hat")},
        {Item("Plain", "d-plain", "t-skin"), Item("Classic", "d-classic", "t-skin", true),
         Item("Classic copy", "d-classic", "t-skin", true), Item("Chorizo", "d-chorizo", "t-skin"),
         Item("Cap", "d-cap", "t-hat"), Item("Top hat", "d-top", "t-hat", true)},
        {Level("Common", "l-common"), Level("Rare", "l-rare"), Level("Rare", "l-rare-2"),
         Level("Rare again", "l-rare")});
}

}  // namespace

TEST(ContentSingleton, LookupsReturnTheFirstExactMatchOrNothing) {
    Catalogue catalogue = MakeCatalogue();
    // Taken after the catalogue is in place, so they refer to the replacement tables. The expected
    // results below are addresses inside them, which means a lookup has to return the stored entry
    // and not an equal copy.
    const auto& types = ContentSingleton::Types();
    const auto& data = ContentSingleton::Data();
    const auto& levels = ContentSingleton::Levels();

    EXPECT_EQ(ContentSingleton::GetFirstContentType(), &types[0]);
    struct TypeCase {
        std::string id;
        const ContentType* expected;
    };
    // "t-skin" is the id of entries 0 and 1 and must give entry 0. A change of case or a trailing
    // space is enough to miss.
    for (const TypeCase& c :
         {TypeCase{"t-skin", &types[0]}, TypeCase{"t-hat", &types[2]}, TypeCase{"T-SKIN", nullptr},
          TypeCase{"t-skin ", nullptr}, TypeCase{"", nullptr}}) {
        SCOPED_TRACE("type '" + c.id + "'");
        EXPECT_EQ(ContentSingleton::GetContentTypeById(c.id), c.expected);
    }

    struct DataCase {
        std::string id;
        const ContentData* expected;
    };
    // "d-classic" stands at 1 and 2, so 1 wins. "t-skin" is a type's id and must not find an item.
    for (const DataCase& c : {DataCase{"d-classic", &data[1]}, DataCase{"d-top", &data[5]},
                              DataCase{"D-CLASSIC", nullptr}, DataCase{"t-skin", nullptr}}) {
        SCOPED_TRACE("item '" + c.id + "'");
        EXPECT_EQ(ContentSingleton::GetContentDataById(c.id), c.expected);
        EXPECT_EQ(ShopUtils::GetContentData(c.id), c.expected);
    }

    struct LevelCase {
        std::string key;
        const ContentLevel* byId;
        int index;
        const ContentLevel* byName;
    };
    // Each key is tried both as an id and as a name. "Rare" names entries 1 and 2 and gives 1 by
    // name, but is no id. Entry 3 shares the id "l-rare" with entry 1, so only its name "Rare
    // again" reaches it.
    for (const LevelCase& c :
         {LevelCase{"l-common", &levels[0], 0, nullptr}, LevelCase{"l-rare", &levels[1], 1, nullptr},
          LevelCase{"l-rare-2", &levels[2], 2, nullptr}, LevelCase{"Rare", nullptr, -1, &levels[1]},
          LevelCase{"Rare again", nullptr, -1, &levels[3]}, LevelCase{"rare", nullptr, -1, nullptr},
          LevelCase{"", nullptr, -1, nullptr}}) {
        SCOPED_TRACE("level '" + c.key + "'");
        EXPECT_EQ(ContentSingleton::GetContentLevelById(c.key), c.byId);
        EXPECT_EQ(ContentSingleton::GetContentLevelIndexById(c.key), c.index);
        EXPECT_EQ(ContentSingleton::GetContentLevelByName(c.key), c.byName);
    }
}

TEST(ContentSingleton, TheFirstItemAndTheDefaultItemOfAType) {
    Catalogue catalogue = MakeCatalogue();
    const auto& data = ContentSingleton::Data();
    // This lookup ignores the unlocked flag: both results, Plain at 0 and Cap at 4, are locked
    // items.
    EXPECT_EQ(ContentSingleton::GetFirstDataByType("t-skin"), &data[0]);
    EXPECT_EQ(ContentSingleton::GetFirstDataByType("t-hat"), &data[4]);
    EXPECT_EQ(ContentSingleton::GetFirstDataByType("t-none"), nullptr);
    EXPECT_EQ(ContentSingleton::GetFirstUnlockedDataByType("t-skin"), &data[1])
        << "the first locked item is passed";
    EXPECT_EQ(ContentSingleton::GetFirstUnlockedDataByType("t-hat"), &data[5]);
    EXPECT_EQ(ContentSingleton::GetFirstUnlockedDataByType("t-none"), nullptr);

    // What the player owns does not make an item the default.
    ShopUtils::Unlock("d-plain");
    ShopUtils::Unlock("d-cap");
    // Confirms that the save now owns a locked item; otherwise the two checks below would prove
    // nothing.
    ASSERT_TRUE(ShopUtils::IsUnlocked("d-plain"));
    EXPECT_EQ(ContentSingleton::GetFirstUnlockedDataByType("t-skin"), &data[1]);
    EXPECT_EQ(ContentSingleton::GetFirstUnlockedDataByType("t-hat"), &data[5]);
}

TEST(ContentSingleton, EmptyTablesAnswerNothing) {
    Catalogue catalogue({}, {}, {});
    // With no entries there is no element 0 to point at, so the answer must be null.
    EXPECT_EQ(ContentSingleton::GetFirstContentType(), nullptr);
    EXPECT_EQ(ContentSingleton::GetFirstDataByType(""), nullptr);
    EXPECT_EQ(ContentSingleton::GetFirstUnlockedDataByType(""), nullptr);
    // The miss is -1 because 0 is a valid index.
    EXPECT_EQ(ContentSingleton::GetContentLevelIndexById(""), -1);
    EXPECT_TRUE(ShopUtils::GetContentPrefab("anything").empty());
}

// A table file that cannot be used is logged by name and reads as an empty table.
TEST(ContentSingleton, ABrokenTableFileIsLoggedAndReadsAsEmpty) {
    struct Case {
        const char* what;
        const char* text;  // null: no file at all
    };
    // Each text fails at a different point: no file, JSON cut short, a string in a numeric field,
    // an undeclared key, a template path that leads nowhere, and an array at the top level. Three
    // of them hold an entry with the id "a", so a loader that kept a half-read entry would be
    // caught by the lookups of "a".
    const Case cases[] = {
        {"missing", nullptr},
        {"not JSON", "{\"Data\": [ {\"Name\": "},
        {"wrong field type", R"({"Data": [{"Name": "A", "Id": "a", "Rating": "high"}]})"},
        {"unknown field", R"({"Data": [{"Name": "A", "Id": "a", "Colour": 3}]})"},
        {"missing template", R"({"Data": [{"Name": "A", "Id": "a", "Prefab": "templates/Nope.json"}]})"},
        {"not a table", R"([1, 2, 3])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDataDir dir;  // a fresh folder each time, also used as the assets root
        std::filesystem::create_directories(dir.file("ContentTypes"));
        if (c.text) dir.Write("ContentTypes/Content Data.json", c.text);
        // The levels file is good in every case, to show that one table's failure does not spread
        // to it.
        dir.Write("ContentTypes/Content Levels.json", R"({"Levels": [{"Name": "Common", "Id": "l"}]})");
        engine::Assets::SetRoot(dir.path());
        // Drops the tables held from before, so that the next access reads from the new root. The
        // log capture must open before that access, since that is when the load and its messages
        // happen.
        ContentSingleton::Reset();
        testing_support::LogCapture log;

        EXPECT_TRUE(ContentSingleton::Data().empty());
        EXPECT_EQ(ContentSingleton::GetContentDataById("a"), nullptr);
        EXPECT_EQ(ContentSingleton::GetFirstDataByType(""), nullptr);
        EXPECT_FALSE(ShopUtils::IsUnlocked("a"));
        EXPECT_TRUE(log.Has("Content Data.json could not be read")) << "the log names the file";
        // Several lookups have run by now, so a count of one shows that the empty result is kept
        // and the file is not tried again.
        EXPECT_EQ(log.Count("'ContentTypes/Content Data' has no entries"), 1)
            << "logged once, not per lookup";
        EXPECT_EQ(ContentSingleton::GetContentLevelIndexById("l"), 0) << "the other tables still load";

        // Forgets the tables of the temporary folder and then restores the root, so later tests
        // load the shipped ones.
        ContentSingleton::Reset();
        engine::Assets::SetRoot(FORKFALL_ASSETS_DIR);
    }
}
