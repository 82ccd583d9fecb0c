// ContentType: one shop category of the catalogue (for example the sausage skins).
#pragma once

#include <string>

#include "src/content/BaseContent.h"

struct ContentType : BaseContent {
    std::string LocaleId;  // localisation id of the category's title

    void fields(engine::Fields& f);
};
