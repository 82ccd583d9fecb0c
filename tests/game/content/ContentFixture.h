// Test kit of the content tests: a small catalogue built in code and put in place of the
// shipped tables while it lives, and a fresh data folder for the ownership state.
#pragma once

#include <memory>
#include <string>

#include "src/content/ContentSingleton.h"
#include "tests/game/TestSupport.h"

namespace content_test {

inline ContentType Type(const std::string& name, const std::string& id) {
    ContentType t;
    t.Name = name;
    t.Id = id;
    return t;
}

inline ContentData Item(const std::string& name, const std::string& id, const std::string& type,
                        bool unlocked = false, const std::string& prefab = "") {
    ContentData d;
    d.Name = name;
    d.Id = id;
    d.Type = type;
    d.Unlocked = unlocked;
    d.Prefab = engine::Template{prefab};
    return d;
}

inline ContentLevel Level(const std::string& name, const std::string& id) {
    ContentLevel l;
    l.Name = name;
    l.Id = id;
    return l;
}

/// The given tables replace the shipped ones until the fixture ends.
class Catalogue {
public:
    Catalogue(std::vector<ContentType> types, std::vector<ContentData> data,
              std::vector<ContentLevel> levels) {
        auto t = std::make_shared<ContentTypesAsset>();
        t->Types = std::move(types);
        auto d = std::make_shared<ContentDataAsset>();
        d->Data = std::move(data);
        auto l = std::make_shared<ContentLevelAsset>();
        l->Levels = std::move(levels);
        ContentSingleton::SetForTests(t, d, l);
    }
    ~Catalogue() { ContentSingleton::Reset(); }
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    testing_support::TempDataDir data;
};

}  // namespace content_test
