// ContentDataId: how a configuration record names a catalogue item (its GUID string),
// and ContentDataIdExtensions, which turns a list of them into plain id strings.
#pragma once

#include <string>
#include <vector>

#include "engine/data/FieldsFwd.h"

struct ContentDataId {
    std::string Id;
    void fields(engine::Fields& f);
};

class ContentDataIdExtensions {
public:
    /// The Id of every entry, in order.
    static std::vector<std::string> ToStringArray(const std::vector<ContentDataId>& ids) {
        std::vector<std::string> out;
        out.reserve(ids.size());
        for (const ContentDataId& id : ids) out.push_back(id.Id);
        return out;
    }
};
