// SplashUI: the splash screen's logo and progress bar. The start-up sequence drives both;
// this only stores and shows what it is given: the bar's fill and the objects' visibility.
#pragma once

#include "engine/core/Component.h"
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class SplashUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "SplashUI";
    static inline engine::Ref<SplashUI> Instance;
    void fields(engine::Fields& f);

    /// Fill amount of the progress bar, 0..1.
    void SetProgress(float progress);
    /// Shows or hides the splash objects.
    void SetObjectsActive(bool active);

    float Progress() const { return _progress; }
    bool ObjectsActive() const { return _objectsActive; }

private:
    void Awake() override { Instance = this; }
    std::vector<engine::Ref<engine::GameObject>> _objects;  // none: every child
    engine::Ref<engine::ui::Image> _fillImage;
    float _progress = 0;
    bool _objectsActive = false;
};
