// Publisher: where the game finds the publisher SDK. The SDK object (a component of the
// services scene) registers itself when created; Sdk() is null while none exists.
#pragma once

#include "engine/core/Ref.h"
#include "src/platform/publisher/IPublisherSdk.h"

class Publisher {
public:
    static IPublisherSdk* Sdk() { return Slot().Get(); }
    /// Called by the SDK object when created.
    template <class T>
    static void Register(T* sdk) {
        Slot().Reset(static_cast<IPublisherSdk*>(sdk));
    }

private:
    static engine::Ref<IPublisherSdk>& Slot() {
        static engine::Ref<IPublisherSdk> slot;
        return slot;
    }
};
