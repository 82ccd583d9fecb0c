// The screen registry.
#pragma once

#include <typeindex>

#include "src/ui/BaseUI.h"

class TransitionController;
namespace engine::ui {
class Canvas;
}

class IUIController {
public:
    virtual ~IUIController() = default;
    virtual void HideAll() = 0;
    /// The registered screen of type T, or null when none of that type was registered.
    template <class T>
    T* Get() {
        return dynamic_cast<T*>(GetScreen(typeid(T)));
    }
    virtual BaseUI* GetScreen(std::type_index type) = 0;
    virtual TransitionController* Transition() const = 0;
    virtual engine::ui::Canvas* Canvas() const = 0;
};
