// KeysContainer: the keys bar of the gameplay HUD. When a key is picked up it shows the
// keys held before (still) and the new ones (popping in), stays two seconds and fades
// away. The icons are copies of one template icon, created beside it; a later show
// replaces them.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

class KeysContainer final : public engine::Component {
public:
    static constexpr const char* TypeName = "KeysContainer";
    void fields(engine::Fields& f);

    /// Shows `start` keys already held and `count` new ones, then fades the bar out. A show
    /// that is still running is replaced.
    void Show(int start, int count);
    /// Live key icons (the template not counted).
    int IconCount() const;
    /// The bar's present opacity.
    float Alpha() const;

private:
    void OnEnable() override { Hide(); }
    void Hide();
    engine::Routine Run(int start, int count);
    engine::Routine Fade(float from, float to, float seconds);
    void SetAlpha(float alpha);
    void Spawn(int n, const char* trigger);
    engine::ui::CanvasGroup* Group();

    engine::Ref<engine::GameObject> _item;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    float _fadeInTime = 0.25f;
    float _holdTime = 2;
    float _fadeOutTime = 1;
    engine::RoutineHandle _show;
};
