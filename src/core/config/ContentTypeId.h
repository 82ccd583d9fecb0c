// ContentTypeId: how a configuration asset names a content type of the catalogue (its
// GUID string).
#pragma once

#include <string>

#include "engine/data/FieldsFwd.h"

struct ContentTypeId {
    std::string Id;
    void fields(engine::Fields& f);
};
