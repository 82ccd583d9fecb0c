// UiLocalizedText: shows the localisation data's text for `Id` on the UI Text of its
// object each time the object is shown; the text as authored stays as the fallback.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"

class UiLocalizedText final : public engine::Component {
public:
    static constexpr const char* TypeName = "UiLocalizedText";
    void fields(engine::Fields& f);
    std::string Id;

private:
    void Awake() override;
    void OnEnable() override;
    std::string _fallback;
};
