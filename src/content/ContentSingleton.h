// ContentSingleton: the content catalogue, three tables loaded on first use and kept for
// the whole run (types, items, rarity levels). Lookups are linear scans in table order:
// the first entry with an exactly equal (case-sensitive) id or name wins.
//
// A missing or broken table is logged and reads as empty, so every lookup answers
// null (or -1) instead of failing. Tests replace the tables with SetForTests() and go back
// to the files with Reset().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/content/ContentDataAsset.h"
#include "src/content/ContentLevelAsset.h"
#include "src/content/ContentTypesAsset.h"

class ContentSingleton {
public:
    /// The tables themselves, each loaded from its file on first use.
    static ContentTypesAsset& TypesAsset();
    static ContentDataAsset& DataAsset();
    static ContentLevelAsset& LevelsAsset();

    /// The three lists (the loaded objects; callers must not change them).
    static const std::vector<ContentType>& Types() { return TypesAsset().Types; }
    static const std::vector<ContentData>& Data() { return DataAsset().Data; }
    static const std::vector<ContentLevel>& Levels() { return LevelsAsset().Levels; }

    /// The first content type; null when the table is empty.
    static ContentType* GetFirstContentType();
    /// The first entry with this Id, or null.
    static ContentType* GetContentTypeById(const std::string& id);
    static ContentData* GetContentDataById(const std::string& id);
    static ContentLevel* GetContentLevelById(const std::string& id);
    /// The first level with this Name, or null.
    static ContentLevel* GetContentLevelByName(const std::string& name);
    /// The rank (index in Levels) of the first level with this Id, or -1.
    static int GetContentLevelIndexById(const std::string& id);
    /// The first item of a type, or null.
    static ContentData* GetFirstDataByType(const std::string& typeId);
    /// The type's default item: the first of the type the catalogue marks Unlocked (what
    /// the player bought does not count), or null.
    static ContentData* GetFirstUnlockedDataByType(const std::string& typeId);

    /// Uses these tables instead of the files (a null one is still read from its file).
    static void SetForTests(std::shared_ptr<ContentTypesAsset> types, std::shared_ptr<ContentDataAsset> data,
                            std::shared_ptr<ContentLevelAsset> levels);
    /// Forgets the tables held, so that the next use loads each from the assets folder.
    static void Reset();

private:
    static std::shared_ptr<ContentTypesAsset> _typesAsset;
    static std::shared_ptr<ContentDataAsset> _dataAsset;
    static std::shared_ptr<ContentLevelAsset> _levelsAsset;
};
