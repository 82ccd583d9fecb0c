// SplashUI: the splash screen's progress bar and objects. The bar's picture comes with the
// UI toolkit; the progress and visibility are kept and reported here.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SplashUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "SplashUI";
    static inline engine::Ref<SplashUI> Instance;

    /// Fill amount of the progress bar, 0..1.
    void SetProgress(float progress);
    /// Shows or hides the splash objects.
    void SetObjectsActive(bool active);

    float Progress() const { return _progress; }
    bool ObjectsActive() const { return _objectsActive; }

private:
    void Awake() override { Instance = this; }
    float _progress = 0;
    bool _objectsActive = false;
};
