// BaseUI: the base of every screen. A screen is a component on its root object; the
// screen registry shows and hides screens through it and asks whether a screen stays
// shown when every screen is hidden at a level start.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class BaseUI : public engine::Component {
public:
    static constexpr const char* TypeName = "BaseUI";

    /// Shows or hides the screen's object.
    virtual void SetActive(bool active) { gameObject().SetActive(active); }
    /// Whether the screen's object is switched on.
    virtual bool ActiveSelf() const { return gameObject().activeSelf(); }
    /// False for screens that stay shown when every screen is hidden.
    virtual bool DeactivateOnInit() const { return true; }
};
