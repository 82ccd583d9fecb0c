// LocalizationObject: a label of a screen that shows the translation of its id. It keeps
// the text it was authored with as the fallback, takes the label font (Asian or European)
// when created, and when it first runs shows its translation, unless it has a template:
// then the screen fills it with SetValue, the translation as {0} and the values as {1},
// {2}... ("{0} {1}" with the level number gives "LEVEL 7"). A template with more
// placeholders than values shows the others as written; it never fails.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "src/core/Format.h"
#include "src/game/localisation/ITextComponent.h"
#include "src/game/localisation/LanguageType.h"

namespace Tavro::Localisation {

class LocalizationObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "LocalizationObject";
    void fields(engine::Fields& f);

    std::string Id;

    /// Shows the translation through the object's own template.
    void SetValue(const std::vector<FormatArg>& values);
    /// Shows the translation through `format`.
    void SetFormatValue(const std::string& format, const std::vector<FormatArg>& values);
    /// The text the label was authored with.
    const std::string& AuthoredText() const { return _authoredText; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnLanguageChanged(LanguageType language);
    /// Shows the translation through `format` and `values`; false without a text component.
    bool Localize(const std::string& format, const std::vector<FormatArg>& values);

    std::string _textTemplate;
    engine::Ref<ITextComponent> _tmpText;
    std::string _authoredText;
    bool _shown = false;  // localised at least once (a language change shows it again)
    std::string _lastFormat;
    std::vector<FormatArg> _lastValues;
};

}  // namespace Tavro::Localisation
