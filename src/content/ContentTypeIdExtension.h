// ContentTypeIdExtension: turns a configuration list of content type references
// (ShopConfig.PlayerSkinTypes and the like) into plain id strings.
#pragma once

#include <string>
#include <vector>

#include "src/core/config/ContentTypeId.h"

class ContentTypeIdExtension {
public:
    /// The Id of every entry, in order.
    static std::vector<std::string> GetIds(const std::vector<ContentTypeId>& ids) {
        std::vector<std::string> out;
        out.reserve(ids.size());
        for (const ContentTypeId& id : ids) out.push_back(id.Id);
        return out;
    }
};
