/*
 * Runs an on-screen debug panel that lists log messages and whose buttons change stored settings,
 * the location and the sausage's size. Awake reads from the game config whether the panel works at
 * all; only then does it subscribe to the Debug events and wire the buttons, and OnDestroy ends
 * those subscriptions. Messages are coloured by kind and become copies of LabelObject in DebugLog.
 * Button colours are not kept as state of their own: UpdateButtonViews derives them from Storage,
 * the panels and the game service.
 */
#include "src/ui/debug/DebugUI.h"

#include <cstdio>

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/LevelTypes.h"
#include "src/player/fork/ForkController.h"
#include "src/player/sausage/PlayerController.h"

using Tavro::Storage::Storage;

namespace {
// An unset button is skipped, so a scene may leave some of them out.
void OnClick(engine::Ref<engine::ui::Button>& button, std::function<void()> fn) {
    if (button) button->onClick().AddListener(std::move(fn));
}
void Paint(engine::Ref<engine::ui::Button>& button, const engine::Color& color) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::ui::Image>()) image->SetColor(color);
}
bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
}  // namespace

// Wraps the message in a rich text colour tag with red, green, blue and alpha as two hex digits
// each. Opaque red gives FF0000FF.
std::string DebugUI::Colored(const engine::Color& c, const std::string& message) {
    // Clamping keeps each channel within two digits, and adding 0.5 rounds to nearest: 0.5 becomes
    // 128, written 80.
    auto byte = [](float v) { return int(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char hex[16];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return "<color=#" + std::string(hex) + ">" + message + "</color>";
}

void DebugUI::Awake() {
    // A second call would subscribe and wire everything twice, and each message would then be
    // listed twice.
    if (_awoken) return;
    _awoken = true;
    // Read once here; a later change of the config does not reach this panel.
    _enabled = Configs::Game.Get().IsDebug;
    if (!_enabled) return;
    // The frame counter is switched on and off once, so that it has taken its templates.
    if (_fpsUI) {
        const bool was = _fpsUI->activeSelf();
        _fpsUI->SetActive(true);
        _fpsUI->SetActive(was);
    }
    if (LabelObject) LabelObject->SetActive(false);
    // The handlers below may be called after this object is gone, so they hold a Ref and test it
    // instead of using a bare this.
    engine::Ref<DebugUI> self(this);
    _logHandler = std::make_unique<Debug::LogHandler>([self](const std::string& text) {
        if (self) self->LogException(text);
    });
    _logToken = Debug::OnLog.Subscribe(this, [self](const std::string& m) {
        if (self) self->Log(m);
    });
    _errorToken = Debug::OnError.Subscribe(this, [self](const std::string& m) {
        if (self) self->LogError(m);
    });
    _warningToken = Debug::OnWarning.Subscribe(this, [self](const std::string& m) {
        if (self) self->LogWarning(m);
    });
    _exceptionToken = Debug::OnException.Subscribe(this, [self](const std::string& m) {
        if (self) self->LogException(m);
    });
    // SausageSize is static and would otherwise carry over, so each init puts the factor back to
    // 1. That is also why this handler needs no self.
    _initToken = ServicesEvents::OnInit.Subscribe(this, [] { SausageSize = 1; });
    Wire();
}

void DebugUI::OnDestroy() {
    // A panel that was not enabled never subscribed, so it has no tokens to give back.
    if (!_enabled) return;
    Debug::OnLog.Unsubscribe(_logToken);
    Debug::OnError.Unsubscribe(_errorToken);
    Debug::OnWarning.Unsubscribe(_warningToken);
    Debug::OnException.Unsubscribe(_exceptionToken);
    ServicesEvents::OnInit.Unsubscribe(_initToken);
    _logHandler.reset();
}

// Callers may ask to show the panel at any time: without debug mode the request turns into hiding
// it.
void DebugUI::SetActive(bool active) { BaseUI::SetActive(active && _enabled); }

void DebugUI::Start() {
    if (_started) return;
    _started = true;
    // Drawn above the other screens.
    transform().SetAsLastSibling();
}

// Settings and location can change while the panel is hidden, so the colours are worked out anew
// whenever it is enabled.
void DebugUI::OnEnable() { UpdateButtonViews(); }

// The flip comes first, because the repaint reads the panel's new state.
void DebugUI::ShowOrHide(engine::Ref<engine::GameObject>& panel) {
    if (panel) panel->SetActive(!panel->activeSelf());
    UpdateButtonViews();
}

void DebugUI::Wire() {
    engine::Ref<DebugUI> self(this);
    // Turns a function on DebugUI into a click handler that does nothing once the panel is
    // destroyed. The returned lambda copies self and fn, so it stays valid after Wire has
    // returned.
    auto call = [self](auto fn) {
        return [self, fn] {
            if (self) fn(*self);
        };
    };
    OnClick(_logButton, call([](DebugUI& d) { d.ShowOrHide(d._logUI); }));
    OnClick(_buildLevelsButton, call([](DebugUI& d) { d.ShowOrHide(d._buildLevelsUI); }));
    OnClick(_configLevelsButton, call([](DebugUI& d) { d.ShowOrHide(d._configLevelsUI); }));
    OnClick(_challengeLevelsButton, call([](DebugUI& d) { d.ShowOrHide(d._challengeLevelsUI); }));
    OnClick(_fpsButton, call([](DebugUI& d) { d.ShowOrHide(d._fpsUI); }));
    // The flag is flipped before Restart, so the restarted level meets the new value. The panel
    // then hides itself.
    OnClick(_hideUIButton, call([](DebugUI& d) {
        Storage::Data().HideGameUI = !Storage::Data().HideGameUI;  // saved with the next save
        if (IGameService* game = Services::Game()) game->Restart();
        d.SetActive(false);
    }));
    OnClick(_hideHandButton, call([](DebugUI& d) {
        Storage::Data().HandOn = !Storage::Data().HandOn;
        if (IGameService* game = Services::Game()) game->Restart();
        d.SetActive(false);
    }));
    OnClick(_reloadDebugButton, call([](DebugUI& d) { d.SetActive(true); }));
    OnClick(_closeButton, call([](DebugUI& d) { d.SetActive(false); }));
    OnClick(_lightButton, call([](DebugUI& d) { d.CustomColorScheme(LocationType::Kitchen); }));
    OnClick(_blueButton, call([](DebugUI& d) { d.CustomColorScheme(LocationType::Bedroom); }));
    OnClick(_biegeButton, call([](DebugUI& d) { d.CustomColorScheme(LocationType::Garage); }));
    OnClick(_purpleButton, call([](DebugUI& d) { d.CustomColorScheme(LocationType::Kidsroom); }));
    OnClick(GreenScreenButton, call([](DebugUI& d) { d.ToggleGreenScreen(); }));
    OnClick(_faceButton, call([](DebugUI& d) { d.ToogleFaces(); }));
    OnClick(_sizeUpButton, call([](DebugUI& d) { d.ChangeSize(1.1f); }));
    OnClick(_sizeDownButton, call([](DebugUI& d) { d.ChangeSize(0.9f); }));
}

// Repaints every toggle and location button from current state. Code that changes one of these
// states while the panel is open must call this, or the old colour stays.
void DebugUI::UpdateButtonViews() {
    const StorageData& s = Storage::Data();
    auto paint = [this](engine::Ref<engine::ui::Button>& b, bool on) {
        Paint(b, on ? _activeButtonColor : _defaultButtonColor);
    };
    paint(_logButton, Shown(_logUI));
    paint(_fpsButton, Shown(_fpsUI));
    paint(_buildLevelsButton, Shown(_buildLevelsUI));
    paint(_configLevelsButton, Shown(_configLevelsUI));
    paint(_challengeLevelsButton, Shown(_challengeLevelsUI));
    // Painted active when the hand is off, since the button stands for hiding it.
    paint(_hideHandButton, !s.HandOn);
    paint(_hideUIButton, s.HideGameUI);
    paint(GreenScreenButton, s.GreenScreenOn);
    paint(_faceButton, s.ShowFaces);
    IGameService* game = Services::Game();
    // Without a game service the location counts as None, which leaves all four location buttons
    // in the default colour.
    const LocationType at = game ? game->Location() : LocationType::None;
    paint(_lightButton, at == LocationType::Kitchen);
    paint(_blueButton, at == LocationType::Bedroom);
    paint(_biegeButton, at == LocationType::Garage);
    paint(_purpleButton, at == LocationType::Kidsroom);
}

void DebugUI::CustomColorScheme(LocationType location) {
    if (IGameService* game = Services::Game()) {
        // The location is set first, so that Restart runs with it in place.
        game->SetLocation(location);
        game->Restart();
    }
    UpdateButtonViews();
}

void DebugUI::ToggleGreenScreen() {
    Storage::Data().GreenScreenOn = !Storage::Data().GreenScreenOn;
    Storage::Save();
    UpdateButtonViews();
}

void DebugUI::ToogleFaces() {
    Storage::Data().ShowFaces = !Storage::Data().ShowFaces;
    Storage::Save();
    const bool on = Storage::Data().ShowFaces;
    // The stored flag alone would not touch characters already in the scene, so each one found is
    // switched here as well.
    for (PlayerController* p : engine::FindObjectsOfType<PlayerController>()) p->SetFaceActive(on);
    for (ForkController* f : engine::FindObjectsOfType<ForkController>()) f->SetFaceActive(on);
    UpdateButtonViews();
}

// Steps multiply, so one step up and one down give 1.1 * 0.9 = 0.99 and not exactly 1.
void DebugUI::ChangeSize(float factor) {
    if (!_enabled) return;
    PlayerController* sausage = PlayerController::Instance.Get();
    // Leaving before the factor changes keeps SausageSize in step with what was really applied.
    if (!sausage) return;
    PlayerController::SausageSizeChangedByDebug = true;
    SausageSize *= factor;
    sausage->SetSize(SausageSize, false, false);
}

engine::Routine DebugUI::LoadLevel(int buildIndex) {
    // The routine waits until loading has finished before it turns input on. With no scene
    // service, input is turned on at once.
    if (ISceneService* scenes = Services::Scene()) co_await scenes->LoadScene(buildIndex, true, false);
    if (IInputService* input = Services::Input()) input->SetEnabled(true);
}

void DebugUI::Log(const std::string& message) { DebugLog(Colored(_logColor, message)); }
void DebugUI::LogWarning(const std::string& message) { DebugLog(Colored(_warningColor, message)); }
void DebugUI::LogError(const std::string& message) { DebugLog(Colored(_errorColor, message)); }
void DebugUI::LogException(const std::string& message) { DebugLog(Colored(_errorColor, message)); }

// Counts the template's living siblings. Lines already destroyed but still listed under the parent
// are left out, which DebugLog needs for its limit.
int DebugUI::LineCount() const {
    engine::Transform* parent = LabelObject ? LabelObject->transform().parent() : nullptr;
    if (!parent) return 0;
    int n = 0;
    for (std::size_t i = 0; i < parent->childCount(); ++i)
        if (&parent->GetChild(i)->gameObject() != LabelObject.Get() && parent->GetChild(i)->gameObject().IsAlive()) ++n;
    return n;
}

void DebugUI::DebugLog(const std::string& message) {
    // Making a line can itself log, which would come back here through the Debug events and
    // recurse. The flag is shared by all panels, and any new return added below must clear it
    // first, or no further line is ever added.
    static bool inside = false;  // a line logged while a line is being added is not added
    if (!_enabled || !LabelObject || inside) return;
    inside = true;
    engine::Transform* parent = LabelObject->transform().parent();
    // The oldest lines go first, so a long session keeps a short list.
    std::size_t alive = std::size_t(LineCount());
    // Stops at one below MAX_LINES, so the new line brings the list back to exactly the limit.
    // Destroyed lines may stay among the children for a while, so alive is counted down by hand
    // and the index moves on.
    for (std::size_t i = 0; parent && alive >= std::size_t(MAX_LINES) && i < parent->childCount(); ++i) {
        engine::GameObject& g = parent->GetChild(i)->gameObject();
        if (&g == LabelObject.Get() || !g.IsAlive()) continue;
        engine::Object::Destroy(&g);
        --alive;
    }
    if (engine::GameObject* line = engine::Instantiate(*LabelObject, parent)) {
        line->SetActive(true);
        if (auto* text = line->GetComponentInChildren<engine::ui::Text>(true)) text->SetText(message);
    }
    inside = false;
    // A hidden panel still collects its lines; only the scrolling is left out.
    if (gameObject().activeInHierarchy()) StartRoutine(ScrollToEnd());
}

engine::Routine DebugUI::ScrollToEnd() {
    // The wait gives the layout time to take in the new line, since scrolling at once would use
    // the old content height.
    co_await engine::EndOfFrame();
    if (_scrollRect) _scrollRect->SetNormalizedPosition({0, 0});
}

// Finds a button by its exact, case-sensitive field name. An unknown name gives null.
engine::ui::Button* DebugUI::ButtonNamed(const std::string& field) {
    const std::pair<const char*, engine::Ref<engine::ui::Button>*> all[] = {
        {"_logButton", &_logButton}, {"_buildLevelsButton", &_buildLevelsButton},
        {"_configLevelsButton", &_configLevelsButton}, {"_challengeLevelsButton", &_challengeLevelsButton},
        {"_fpsButton", &_fpsButton}, {"_reloadDebugButton", &_reloadDebugButton}, {"_faceButton", &_faceButton},
        {"_sizeUpButton", &_sizeUpButton}, {"_sizeDownButton", &_sizeDownButton}, {"_lightButton", &_lightButton},
        {"_biegeButton", &_biegeButton}, {"_blueButton", &_blueButton}, {"_purpleButton", &_purpleButton},
        {"_hideUIButton", &_hideUIButton}, {"_hideHandButton", &_hideHandButton},
        {"GreenScreenButton", &GreenScreenButton}, {"_closeButton", &_closeButton}};
    for (auto& [name, ref] : all)
        if (field == name) return ref->Get();
    return nullptr;
}

// The button names here and in ButtonNamed's table are separate lists, so a renamed or added
// button has to be changed in both.
void DebugUI::fields(engine::Fields& f) {
    f("_defaultButtonColor", _defaultButtonColor)("_activeButtonColor", _activeButtonColor);
    f("_buttonsParent", _buttonsParent)("_logButton", _logButton)("_buildLevelsButton", _buildLevelsButton);
    f("_configLevelsButton", _configLevelsButton)("_challengeLevelsButton", _challengeLevelsButton);
    f("_fpsButton", _fpsButton)("_reloadDebugButton", _reloadDebugButton)("_faceButton", _faceButton);
    f("_sizeUpButton", _sizeUpButton)("_sizeDownButton", _sizeDownButton)("_lightButton", _lightButton);
    f("_biegeButton", _biegeButton)("_blueButton", _blueButton)("_purpleButton", _purpleButton);
    f("_hideUIButton", _hideUIButton)("_hideHandButton", _hideHandButton)("GreenScreenButton", GreenScreenButton);
    f("_closeButton", _closeButton);
    f("_logUI", _logUI)("_buildLevelsUI", _buildLevelsUI)("_configLevelsUI", _configLevelsUI);
    f("_challengeLevelsUI", _challengeLevelsUI)("_fpsUI", _fpsUI)("LabelObject", LabelObject);
    f("_scrollRect", _scrollRect)("_scrollView", _scrollView);
    f("_logColor", _logColor)("_warningColor", _warningColor)("_errorColor", _errorColor);
}
