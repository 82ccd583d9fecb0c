// CrossBowAnimationCallBack: sits on the crossbow's animated part and hands the firing
// animation's events (reload, fire) to the crossbow among its parents.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

class Crossbow;

class CrossBowAnimationCallBack final : public engine::Component {
public:
    static constexpr const char* TypeName = "CrossBowAnimationCallBack";
    void fields(engine::Fields&) {}
    static void methods(engine::Methods<CrossBowAnimationCallBack>& m);
    void ReloadCallback();
    void FireCallback();

private:
    void Awake() override;
    engine::Ref<Crossbow> _crossBow;
};
