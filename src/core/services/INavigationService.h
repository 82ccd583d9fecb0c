// Navigation surfaces for walking agents.
#pragma once

#include "engine/core/Event.h"

class INavigationService {
public:
    virtual ~INavigationService() = default;
    virtual engine::Event<>& OnBaked() = 0;
    virtual void Bake() = 0;
};
