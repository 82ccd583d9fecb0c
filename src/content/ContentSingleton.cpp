/*
 * Answers catalogue lookups from three tables held in static slots. Each accessor goes through
 * Load, which fills its slot on first use; the lookups then scan the list from the front. All
 * callers share the slots, so replacing or clearing one changes what later lookups see everywhere.
 */
#include "src/content/ContentSingleton.h"

#include <algorithm>

#include "engine/data/Assets.h"
#include "src/core/Debug.h"

std::shared_ptr<ContentTypesAsset> ContentSingleton::_typesAsset;
std::shared_ptr<ContentDataAsset> ContentSingleton::_dataAsset;
std::shared_ptr<ContentLevelAsset> ContentSingleton::_levelsAsset;

namespace {

// Loads a table on first use. The asset loader already logs why a file could not be read;
// an empty table gets one more line, since every lookup in it will come back empty.
template <class Table, class Entries>
Table& Load(std::shared_ptr<Table>& slot, Entries Table::*entries) {
    if (!slot) {
        slot = engine::Assets::LoadData<Table>(Table::ResourcePath);
        // Checked once per load: an empty table still fills its slot, so it is neither read again
        // nor warned about twice. The raw pointer is needed because shared_ptr has no ->*
        // operator.
        if ((slot.get()->*entries).empty())
            Debug::LogWarning(std::string("Content: the table '") + Table::ResourcePath +
                              "' has no entries; its lookups find nothing");
    }
    return *slot;
}

// The result points into the table's own vector, so it must not be kept across a change of the
// list or a replacement of the table.
template <class Entry, class Pred>
Entry* First(std::vector<Entry>& list, Pred pred) {
    auto it = std::find_if(list.begin(), list.end(), pred);
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

ContentTypesAsset& ContentSingleton::TypesAsset() {
    return Load(_typesAsset, &ContentTypesAsset::Types);
}
ContentDataAsset& ContentSingleton::DataAsset() {
    return Load(_dataAsset, &ContentDataAsset::Data);
}
ContentLevelAsset& ContentSingleton::LevelsAsset() {
    return Load(_levelsAsset, &ContentLevelAsset::Levels);
}

ContentType* ContentSingleton::GetFirstContentType() {
    auto& types = TypesAsset().Types;
    return types.empty() ? nullptr : &types.front();
}

ContentType* ContentSingleton::GetContentTypeById(const std::string& id) {
    return First(TypesAsset().Types, [&](const ContentType& t) { return t.Id == id; });
}

ContentData* ContentSingleton::GetContentDataById(const std::string& id) {
    return First(DataAsset().Data, [&](const ContentData& d) { return d.Id == id; });
}

ContentLevel* ContentSingleton::GetContentLevelById(const std::string& id) {
    return First(LevelsAsset().Levels, [&](const ContentLevel& l) { return l.Id == id; });
}

ContentLevel* ContentSingleton::GetContentLevelByName(const std::string& name) {
    return First(LevelsAsset().Levels, [&](const ContentLevel& l) { return l.Name == name; });
}

// Loops by index because the position itself is the answer: with the ids a, b, c, looking up c
// gives 2. Callers must check for -1 before using the result as an index.
int ContentSingleton::GetContentLevelIndexById(const std::string& id) {
    const auto& levels = LevelsAsset().Levels;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].Id == id) return int(i);
    return -1;
}

ContentData* ContentSingleton::GetFirstDataByType(const std::string& typeId) {
    return First(DataAsset().Data, [&](const ContentData& d) { return d.Type == typeId; });
}

ContentData* ContentSingleton::GetFirstUnlockedDataByType(const std::string& typeId) {
    return First(DataAsset().Data, [&](const ContentData& d) { return d.Type == typeId && d.Unlocked; });
}

void ContentSingleton::SetForTests(std::shared_ptr<ContentTypesAsset> types,
                                   std::shared_ptr<ContentDataAsset> data,
                                   std::shared_ptr<ContentLevelAsset> levels) {
    // A null slot counts as not loaded, so the next accessor reads that table from its file; Reset
    // relies on this for all three.
    _typesAsset = std::move(types);
    _dataAsset = std::move(data);
    _levelsAsset = std::move(levels);
}

void ContentSingleton::Reset() {
    SetForTests(nullptr, nullptr, nullptr);
}
