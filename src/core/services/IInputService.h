// Touch input of the gameplay surface.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

class IInputService {
public:
    virtual ~IInputService() = default;
    /// Each carries the touch's screen point (zero on release).
    virtual engine::Event<engine::Vec2>& OnPressed() = 0;
    virtual engine::Event<engine::Vec2>& OnHold() = 0;
    virtual engine::Event<engine::Vec2>& OnReleased() = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual bool IsPressed() const = 0;
    virtual engine::Vec2 Point() const = 0;
};
