// The screen registry.
#pragma once

#include <typeindex>

class BaseUI;
class TransitionController;
namespace engine {
class Canvas;
}

class IUIController {
public:
    virtual ~IUIController() = default;
    virtual void HideAll() = 0;
    /// The screen of type T, or null.
    template <class T>
    T* Get() {
        return dynamic_cast<T*>(GetScreen(typeid(T)));
    }
    virtual BaseUI* GetScreen(std::type_index type) = 0;
    virtual TransitionController* Transition() const = 0;
    virtual engine::Canvas* Canvas() const = 0;
};
