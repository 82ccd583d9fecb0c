// Touch input of the gameplay surface.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

class IInputService {
public:
    virtual ~IInputService() = default;
    virtual engine::Event<>& OnPressed() = 0;
    virtual engine::Event<>& OnHold() = 0;
    virtual engine::Event<>& OnReleased() = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual bool IsPressed() const = 0;
    virtual engine::Vec2 Point() const = 0;
};
