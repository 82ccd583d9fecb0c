/*
 * Builds the screens from their templates on waking and keeps them in a static map keyed by
 * concrete type, which lookups and HideAll then read. The controller also publishes itself, both
 * as Instance and as the registered service.
 */
#include "src/ui/UIController.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/ui/BaseUI.h"

namespace {
// The screen type's name: the registered component name, which is the class name.
std::string ScreenName(const BaseUI& screen) {
    return static_cast<const engine::Component&>(screen).TypeName();
}
}  // namespace

void UIController::Awake() {
    // Published before the templates are instantiated, so code that runs during their creation can
    // already reach the controller.
    Instance = this;
    Services::Register<IUIController>(this);
    if (!_canvas) _canvas = GetComponent<engine::ui::Canvas>();
    engine::Transform* parent = _container ? &_container->transform() : &transform();
    for (const engine::Template& t : _uiScreens) {
        engine::GameObject* copy = engine::Instantiate(t, parent);
        if (!copy) continue;  // Instantiate has logged the broken template
        BaseUI* screen = copy->GetComponent<BaseUI>();
        if (!screen) {
            Debug::LogError("UI template \"" + t.path + "\" has no screen component");
            continue;
        }
        screen->SetActive(false);
        RegisterScreen(*screen);
    }
}

void UIController::OnDestroy() {
    // The map is shared by all controllers, so one that is no longer the current Instance must not
    // empty it.
    if (Instance.Get() == this) _screens.clear();
}

void UIController::RegisterScreen(BaseUI& screen) {
    Debug::Log("UI \"" + ScreenName(screen) + "\" screen registered.");
    // typeid on a reference to a polymorphic object yields the derived class, so a TitleUI is
    // filed under TitleUI and not BaseUI.
    _screens[std::type_index(typeid(screen))] = &screen;
}

BaseUI* UIController::GetScreen(std::type_index type) {
    auto it = _screens.find(type);
    return it == _screens.end() ? nullptr : it->second.Get();
}

std::vector<BaseUI*> UIController::Screens() const {
    std::vector<BaseUI*> out;
    for (auto& [type, screen] : _screens)
        if (screen) out.push_back(screen.Get());
    return out;
}

void UIController::HideAll() {
    // Screens that do not deactivate on init are switched on here, not merely left alone.
    // Screens() returns a separate list, so registering a screen during the loop cannot disturb
    // it.
    for (BaseUI* screen : Screens()) screen->SetActive(!screen->DeactivateOnInit());
}

void UIController::fields(engine::Fields& f) {
    f("_container", _container)("_transition", _transition)("_canvas", _canvas);
    f("_uiScreens", _uiScreens);
}
