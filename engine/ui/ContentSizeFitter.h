// ContentSizeFitter: sizes its own rectangle to what its content asks for (a layout
// group's total, a text's preferred size) along each axis it is told to fit.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component {
public:
    static constexpr const char* TypeName = "ContentSizeFitter";
    void fields(engine::Fields& f);

    FitMode fit(int axis) const { return _fit[axis & 1]; }
    void SetFit(int axis, FitMode m) { _fit[axis & 1] = m; }
    /// Applies the fit along one axis (the layout pass calls it).
    void Fit(int axis);

private:
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::FitMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<ui::FitMode, const char*> names[] = {
        {ui::FitMode::Unconstrained, "Unconstrained"},
        {ui::FitMode::MinSize, "MinSize"},
        {ui::FitMode::PreferredSize, "PreferredSize"}};
};
}  // namespace engine
