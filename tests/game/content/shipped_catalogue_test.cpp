// The catalogue the game ships: the three tables load cleanly and agree with each other and
// with the shop configuration, and every skin's template is a working sausage.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "engine/render/TubeRenderer.h"
#include "src/content/ContentSingleton.h"
#include "src/content/ContentTypeIdExtension.h"
#include "src/core/config/Configs.h"
#include "tests/game/player/SausageLevel.h"

namespace {

// Loads the shipped tables afresh, so that no test's replacement tables leak in.
struct ShippedCatalogue {
    // The order leaves nothing cached once the shipped root is set: the first access in the test
    // does the loading, inside any log capture opened by then.
    ShippedCatalogue() {
        engine::Assets::SetRoot(FORKFALL_ASSETS_DIR);
        ContentSingleton::Reset();
    }
    ~ShippedCatalogue() { ContentSingleton::Reset(); }
};

// The whole string has to match, in lower case; an upper-case GUID or one in braces is refused.
bool IsGuid(const std::string& id) {
    static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(id, guid);
}

// Works for any entry with a Name and an Id. The sets are local to the call, so uniqueness is
// required within one table and not between tables. A repeated value makes insert return false in
// second.
template <class Entry>
void ExpectUniqueGuidsAndNames(const std::vector<Entry>& entries, const char* table) {
    std::set<std::string> ids, names;
    for (const Entry& e : entries) {
        SCOPED_TRACE(std::string(table) + " '" + e.Name + "'");
        EXPECT_TRUE(IsGuid(e.Id)) << e.Id;
        EXPECT_TRUE(ids.insert(e.Id).second) << "id used twice: " << e.Id;
        EXPECT_TRUE(names.insert(e.Name).second) << "name used twice";
    }
}

}  // namespace

TEST(ShippedCatalogue, TheTablesLoadAndAgree) {
    ShippedCatalogue shipped;
    testing_support::LogCapture log;
    const auto& types = ContentSingleton::Types();
    const auto& data = ContentSingleton::Data();
    const auto& levels = ContentSingleton::Levels();
    EXPECT_FALSE(log.Has("could not be read")) << "a table failed to load";
    // Loops over empty tables would check nothing. The item table needs no such line, because
    // every type must find its default item there further down.
    ASSERT_FALSE(types.empty());
    ASSERT_FALSE(levels.empty());
    ExpectUniqueGuidsAndNames(types, "type");
    ExpectUniqueGuidsAndNames(data, "item");
    ExpectUniqueGuidsAndNames(levels, "level");

    // Reading a type id that was never counted creates it with 0, so a type without a default item
    // fails as 0 against 1, and one with two fails as 2.
    std::map<std::string, int> defaults;  // type id -> items owned from the start
    for (const ContentData& d : data) {
        SCOPED_TRACE("item '" + d.Name + "'");
        EXPECT_NE(ContentSingleton::GetContentTypeById(d.Type), nullptr) << "unknown type " << d.Type;
        EXPECT_NE(ContentSingleton::GetContentLevelById(d.LevelType), nullptr)
            << "unknown level " << d.LevelType;
        EXPECT_TRUE(engine::Assets::Exists(d.Prefab.path)) << "prefab " << d.Prefab.path;
        EXPECT_TRUE(engine::Assets::Exists(d.PreviewPrefab.path)) << "preview " << d.PreviewPrefab.path;
        for (const ContentDataId& member : d.Group)
            EXPECT_NE(ContentSingleton::GetContentDataById(member.Id), nullptr);
        if (d.Unlocked) {
            ++defaults[d.Type];
            EXPECT_EQ(d.CostType, ContentDataCostType::None) << "a default item is free";
        } else {
            // Sellable: coins, or a whole number of adverts.
            EXPECT_TRUE(d.CostType == ContentDataCostType::Currency ||
                        d.CostType == ContentDataCostType::Ads);
            EXPECT_GT(d.Cost, 0);
            // The cast drops the fraction: 3.0 comes back equal, while 3.5 becomes 3 and fails.
            if (d.CostType == ContentDataCostType::Ads) EXPECT_EQ(d.Cost, float(int(d.Cost)));
        }
    }
    for (const ContentType& t : types)
        EXPECT_EQ(defaults[t.Id], 1) << "type '" << t.Name << "' needs one default item";

    // The worn skin types are listed in the shop configuration, a separate file from the tables,
    // so an id changed in only one of the two shows up here.
    std::vector<std::string> skinTypes = ContentTypeIdExtension::GetIds(Configs::Shop.Get().PlayerSkinTypes);
    ASSERT_FALSE(skinTypes.empty());
    for (const std::string& id : skinTypes)
        EXPECT_NE(ContentSingleton::GetContentTypeById(id), nullptr) << id;
}

// Every skin of the worn skin type, instanced in a level through the engine: each is a
// whole sausage player with its six body parts, and each looks different.
TEST(ShippedCatalogue, EverySkinIsASausageOfItsOwnColour) {
    ShippedCatalogue shipped;
    // Only the first configured type is examined; at throws on an empty list, which fails the
    // test.
    const std::string skinType = Configs::Shop.Get().PlayerSkinTypes.at(0).Id;
    // The pointers lead into the loaded table and stay usable because it is not reset until
    // shipped goes out of scope.
    std::vector<const ContentData*> skins;
    for (const ContentData& d : ContentSingleton::Data())
        if (d.Type == skinType) skins.push_back(&d);
    ASSERT_GE(skins.size(), 8u);

    // Opened before the level is built, so that messages from loading the templates are caught.
    testing_support::LogCapture log;
    sausage_test::Level level([&](engine::Json& doc) {
        // Adds the skins to the scene document in a row 8 units apart: the first stands at x =
        // -40, the sixth at 0 and the eighth at 16. The "Skin " prefix gives the names by which
        // they are fetched later.
        for (std::size_t i = 0; i < skins.size(); ++i)
            doc["objects"].push_back({{"template", skins[i]->Prefab.path},
                                      {"name", "Skin " + skins[i]->Name},
                                      {"transform", {{"position", {-40.0 + 8.0 * double(i), 30, 0}}}}});
    });
    EXPECT_FALSE(log.Has("Error")) << "a skin template failed to load";
    level.Begin();

    std::set<std::string> colours;
    for (const ContentData* skin : skins) {
        SCOPED_TRACE(skin->Name);
        PlayerController* player = level.Sausage("Skin " + skin->Name);
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(player->Inited());
        EXPECT_EQ(player->BodyParts().size(), 6u);
        for (const auto& part : player->BodyParts()) EXPECT_TRUE(part);
        auto* tube = player->gameObject().GetComponentInChildren<engine::TubeRenderer>();
        ASSERT_NE(tube, nullptr);
        // Colours are compared as whole steps of 0 to 255, so 0.5 becomes 127, and shades that
        // fall on the same three steps count as equal. Alpha is left out.
        engine::Color c = tube->GetColor(PlayerController::DIFFUSE_COLOR_NAME);
        colours.insert(std::to_string(int(c.r * 255)) + "," + std::to_string(int(c.g * 255)) + "," +
                       std::to_string(int(c.b * 255)));
    }
    // The set merges equal colours: eight skins with two alike would leave seven.
    EXPECT_EQ(colours.size(), skins.size()) << "two skins have the same body colour";
}
