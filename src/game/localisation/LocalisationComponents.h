// The localisation library's components. LocalisationId names the text of its object;
// the components below show that text (or follow the language's font only) on the
// object's text component, and update whenever the language changes:
//   LocalisationTextMesh       the text as it is
//   LocalisationTextMeshValue  the text as a template with one value as {0} ("LEVEL {0}")
//   LocalisationTextMeshFont   only the font of the language
// A text id that the tables lack leaves the text component as it was.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "src/game/localisation/ITextComponent.h"
#include "src/game/localisation/LanguageType.h"

namespace Tavro::Localisation {

/// The text id of its object.
class LocalisationId final : public engine::Component {
public:
    static constexpr const char* TypeName = "LocalisationId";
    void fields(engine::Fields& f);
    std::string Id;
};

/// Shared part: the object's id, the current text, and the language notification.
class BaseLocalisationComponent : public engine::Component {
public:
    /// The text shown now (none: the id has no text).
    const std::optional<std::string>& CurrentText() const { return _text; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The component was enabled (true) or disabled (false).
    virtual void Active(bool state) = 0;
    /// The text changed with the language.
    virtual void TextChanged() = 0;
    ITextComponent* Target() const { return _textMesh.Get(); }

    engine::Ref<LocalisationId> _localisationId;
    std::optional<std::string> _text;
    bool _state = true;

private:
    void OnLanguageChanged(LanguageType language);
    void Fetch();
    engine::Ref<ITextComponent> _textMesh;
};

class LocalisationTextMesh final : public BaseLocalisationComponent {
public:
    static constexpr const char* TypeName = "LocalisationTextMesh";
    void fields(engine::Fields&) {}

private:
    void Active(bool state) override;
    void TextChanged() override { UpdateText(); }
    void UpdateText();
};

class LocalisationTextMeshValue final : public BaseLocalisationComponent {
public:
    static constexpr const char* TypeName = "LocalisationTextMeshValue";
    void fields(engine::Fields& f);
    /// Stores the value shown as {0} and updates the text.
    void SetValue(const std::string& value);

private:
    void Active(bool state) override;
    void TextChanged() override { UpdateText(); }
    void UpdateText();
    std::string _value;
};

/// Follows the language's font only.
class LocalisationTextMeshFont final : public engine::Component {
public:
    static constexpr const char* TypeName = "LocalisationTextMeshFont";
    void fields(engine::Fields&) {}

private:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLanguageChanged(LanguageType language);
    void ApplyFont();
    engine::Ref<ITextComponent> _textMesh;
};

}  // namespace Tavro::Localisation
