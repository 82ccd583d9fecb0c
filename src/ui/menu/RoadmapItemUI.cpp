/*
 * Switches one roadmap node between a number on a disc and a copied icon, and sets its tick. Each
 * Init first removes the icon of the previous one, so a node can be set up again and again. The
 * icon variants meet in ShowIcon, and all variants finish with SetCheck, which has the last word
 * on the badge and the number.
 */
#include "src/ui/menu/RoadmapItemUI.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"

namespace {
void Show(engine::GameObject* g, bool shown) {
    if (g) g->SetActive(shown);
}
template <class C>
void Show(engine::Ref<C>& c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}
}  // namespace

// The disc's colour is read only once, so that a later call cannot take a changed colour for the
// default.
void RoadmapItemUI::Awake() {
    if (_awoken) return;
    _awoken = true;
    if (_back) _defaultColor = _back->color();
}

void RoadmapItemUI::ClearIcon() {
    if (_shownIcon) engine::Object::Destroy(_shownIcon.Get());
    _shownIcon = nullptr;
}

void RoadmapItemUI::Init(int level, bool check) {
    Awake();  // Init may come before the node was first shown
    ClearIcon();
    Show(_icon.Get(), false);
    if (_textMesh) {
        _textMesh->SetText(std::to_string(level));
        Show(_textMesh, true);
    }
    if (_back) {
        _back->SetColor(_defaultColor);
        Show(_back, true);
    }
    Show(_new.Get(), false);
    SetCheck(check, false);
}

// With no icon object the number and disc are still hidden, which leaves the holder empty.
void RoadmapItemUI::Init(engine::GameObject* icon, bool check, bool isNew) {
    Awake();
    ClearIcon();
    ShowIcon(_icon && icon ? engine::Instantiate(*icon, &_icon->transform()) : nullptr, check, isNew);
    if (_shownIcon) _shownIcon->name = icon->name;
}

void RoadmapItemUI::Init(const engine::Template& icon, engine::GameObject* fallback, bool check, bool isNew) {
    Awake();
    ClearIcon();
    engine::GameObject* shown = _icon && icon ? engine::Instantiate(icon, &_icon->transform()) : nullptr;
    if (!shown) {
        // The fallback goes through the object variant, whose own Awake and ClearIcon calls then
        // have nothing left to do.
        Init(fallback, check, isNew);
        return;
    }
    ShowIcon(shown, check, isNew);
}

void RoadmapItemUI::ShowIcon(engine::GameObject* shown, bool check, bool isNew) {
    Show(_textMesh, false);
    Show(_back, false);
    _shownIcon = shown;
    if (_shownIcon) _shownIcon->SetActive(true);
    Show(_icon.Get(), true);
    Show(_new.Get(), isNew);
    // Must follow the badge line: a ticked node loses its badge even when isNew is true.
    SetCheck(check, false);
}

// Clearing the tick does not bring back the badge or the number; only a new Init does.
void RoadmapItemUI::SetCheck(bool check, bool animated) {
    if (check) {
        Show(_new.Get(), false);
        Show(_textMesh, false);
        if (animated && _checkAnimation) _checkAnimation->Play();
    }
    if (!_check) return;
    Show(_check, check);
    SetAlpha(_check.Get(), 1);
    // Puts the tick upright at full size, undoing what an earlier animation may have left. An
    // animated tick is left alone, so that its animation controls scale and rotation.
    if (!animated || !check) {
        engine::Transform& t = _check->transform();
        t.SetLocalScale({1, 1, 1});
        t.SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
}

void RoadmapItemUI::SetAlpha(engine::ui::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

bool RoadmapItemUI::Checked() const { return _check && _check->gameObject().activeSelf(); }

void RoadmapItemUI::fields(engine::Fields& f) {
    f("_textMesh", _textMesh)("_check", _check)("_new", _new)("_icon", _icon)("_back", _back);
    f("_checkAnimation", _checkAnimation);
}
