// Ownership of catalogue items: owned by the catalogue or by the save, offers, advert
// payments, and that every change keeps the rest of the item's state and reaches the file.
#include <gtest/gtest.h>

#include "src/content/ShopUtils.h"
#include "src/core/storage/Storage.h"
#include "tests/game/content/ContentFixture.h"

using content_test::Catalogue;
using content_test::Item;
using content_test::Type;
using Tavro::Storage::Storage;

namespace {

Catalogue MakeCatalogue() {
    return Catalogue({Type("Skins", "t")},
                     {Item("Classic", "d-default", "t", true, "templates/Sausage.json"),
                      Item("Chorizo", "d-chorizo", "t", false, "templates/skins/Chorizo.json"),
                      Item("Salami", "d-salami", "t")},
                     {});
}

ShopContentDataState State(bool unlocked, bool avaible, float paid) {
    return {unlocked, avaible, paid};
}

}  // namespace

TEST(ShopUtils, OwnedByTheCatalogueOrByTheSave) {
    Catalogue catalogue = MakeCatalogue();
    Storage::Data().Shop.Set("d-chorizo", State(true, false, 0));
    Storage::Data().Shop.Set("d-salami", State(false, true, 1));
    Storage::Data().Shop.Set("d-gone", State(true, false, 0));  // an item no longer in the catalogue

    struct Case {
        const char* id;
        bool unlocked, avaible;
    };
    for (const Case& c :
         {Case{"d-default", true, false}, Case{"d-chorizo", true, false}, Case{"d-salami", false, true},
          Case{"d-gone", true, false}, Case{"d-never", false, false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ShopUtils::IsUnlocked(c.id), c.unlocked);
        EXPECT_EQ(ShopUtils::IsAvaible(c.id), c.avaible);
    }
}

TEST(ShopUtils, ReadingAStateNeverStoresOne) {
    Catalogue catalogue = MakeCatalogue();
    EXPECT_EQ(ShopUtils::GetState("d-salami"), ShopContentDataState{});
    EXPECT_FALSE(ShopUtils::IsUnlocked("d-salami"));
    EXPECT_FALSE(ShopUtils::IsAvaible("d-salami"));
    EXPECT_EQ(Storage::Data().Shop.Count(), 0u);
    EXPECT_FALSE(catalogue.data.Exists("storage.json"));
}

TEST(ShopUtils, EachChangeKeepsTheOtherFlagsAndIsSaved) {
    Catalogue catalogue = MakeCatalogue();
    ShopUtils::SetAvaible("a");  // offered, then paid for with adverts, then bought
    EXPECT_FLOAT_EQ(ShopUtils::Paid("a", 1), 1);
    EXPECT_FLOAT_EQ(ShopUtils::Paid("a", 1.5f), 2.5f);
    ShopUtils::Unlock("a");
    ShopUtils::Unlock("b");  // bought, then offered again
    ShopUtils::SetAvaible("b");
    EXPECT_FLOAT_EQ(ShopUtils::Paid("c", 1), 1);  // paid for without an offer
    ShopUtils::Unlock("d");
    ShopUtils::SetAvaible("e");
    ShopUtils::Unlock("d");  // again: no change

    struct Case {
        const char* id;
        ShopContentDataState expected;
    };
    const Case cases[] = {{"a", State(true, true, 2.5f)},
                          {"b", State(true, true, 0)},
                          {"c", State(false, false, 1)},
                          {"d", State(true, false, 0)},
                          {"e", State(false, true, 0)}};
    for (const Case& c : cases) EXPECT_EQ(ShopUtils::GetState(c.id), c.expected) << c.id;

    // The file holds the same, read back from disk.
    Storage::Reset();
    EXPECT_EQ(Storage::Data().Shop.Count(), 5u);
    for (const Case& c : cases) EXPECT_EQ(ShopUtils::GetState(c.id), c.expected) << c.id << " after reload";

    // The last change of all is on disk too.
    EXPECT_FLOAT_EQ(ShopUtils::Paid("c", 2), 3);
    Storage::Reset();
    EXPECT_FLOAT_EQ(ShopUtils::GetState("c").Paid, 3);
}

TEST(ShopUtils, ThePrefabOfAnItem) {
    Catalogue catalogue = MakeCatalogue();
    EXPECT_EQ(ShopUtils::GetContentPrefab("d-chorizo").path, "templates/skins/Chorizo.json");
    EXPECT_TRUE(ShopUtils::GetContentPrefab("d-salami").empty()) << "an item without a template";
    EXPECT_TRUE(ShopUtils::GetContentPrefab("d-never").empty()) << "an unknown item";
}
