// UIController: the root of the UI scene and the screen registry. When created it makes
// one copy of every screen template under its container, hidden, and registers each copy
// under its runtime screen type (a later copy of a type replaces an earlier one), so any
// code can ask for a screen by type through IUIController::Get<T>().
#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/core/services/IUIController.h"
#include "src/ui/TransitionController.h"

class UIController final : public engine::Component, public IUIController {
public:
    static constexpr const char* TypeName = "UIController";
    static inline engine::Ref<UIController> Instance;

    void fields(engine::Fields& f);

    void HideAll() override;
    BaseUI* GetScreen(std::type_index type) override;
    TransitionController* Transition() const override { return _transition.Get(); }
    engine::ui::Canvas* Canvas() const override { return _canvas.Get(); }
    /// The parent of the screen copies.
    engine::ui::RectTransform* Root() const { return _container.Get(); }
    /// Every registered screen (one per type).
    std::vector<BaseUI*> Screens() const;
    /// Registers a screen under its runtime type, replacing an earlier one of that type.
    void RegisterScreen(BaseUI& screen);

private:
    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::ui::RectTransform> _container;
    engine::Ref<TransitionController> _transition;
    engine::Ref<engine::ui::Canvas> _canvas;
    std::vector<engine::Template> _uiScreens;
    static inline std::map<std::type_index, engine::Ref<BaseUI>> _screens;
};
