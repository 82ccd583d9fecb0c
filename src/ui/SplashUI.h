// SplashUI: the splash screen's logo and progress bar. The start-up sequence drives both;
// this only stores and shows what it is given: the bar's fill and the objects' visibility.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/ui/Image.h"
#include "src/core/services/ISplashScreen.h"

class SplashUI final : public engine::Component, public ISplashScreen {
public:
    static constexpr const char* TypeName = "SplashUI";
    void fields(engine::Fields& f);

    /// Fill amount of the progress bar, 0..1.
    void SetProgress(float progress) override;
    /// Shows or hides the splash objects.
    void SetObjectsActive(bool active) override;

    float Progress() const override { return _progress; }
    bool ObjectsActive() const override { return _objectsActive; }

private:
    void Awake() override;
    std::vector<engine::Ref<engine::GameObject>> _objects;  // none: every child
    engine::Ref<engine::ui::Image> _fillImage;
    float _progress = 0;
    bool _objectsActive = false;
};
