// RoadmapUI: the episode map on the victory screen. Each time it is shown it lays out the
// stage nodes of the current episode (ticking the stage just won after a second, icons
// for boss, challenge and new-mechanic stages), draws a line through them, replaces them
// with the end-of-episode banner when the episode is complete, and runs the progress bar
// towards the next location.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"
#include "src/ui/menu/RoadmapItemUI.h"

class RoadmapUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "RoadmapUI";
    void fields(engine::Fields& f);

    /// Delay before the stage just won is ticked, and before the banner of a finished episode.
    static constexpr float CHECK_DELAY = 1.0f;
    static constexpr float FINISH_DELAY = 4.0f;
    /// The bar waits, fades in rising from BAR_LOW_Y, then fills (each step in game seconds).
    /// A short rise: the multiplier arrow's knob is just under the bar's resting place, and
    /// a longer one would cross it.
    static constexpr float BAR_DELAY = 1.5f, BAR_SLIDE = 1.0f, BAR_FILL = 1.0f, BAR_LOW_Y = -10.0f;

    /// The stage nodes, in hierarchy order (found on first use).
    const std::vector<engine::Ref<RoadmapItemUI>>& items();
    /// Fill and "{0}%" text of the location bar.
    void SetBarProgress(float progress);
    /// The bar's opacity through its CanvasGroup (none: always opaque).
    void SetBarAlpha(float alpha);
    float BarProgress() const { return _barFillImage ? _barFillImage->fillAmount() : 0.0f; }
    bool BarShown() const { return _bar && _bar->gameObject().activeSelf(); }
    bool FinishShown() const { return _finish && _finish->activeSelf(); }

private:
    void OnEnable() override;
    void Layout();
    engine::Routine CheckLater(engine::Ref<RoadmapItemUI> item);
    engine::Routine FinishLater(int episodeIndex);
    engine::Routine RunBar(float start, float target);
    engine::Routine DrawLineLater();
    void DrawLine();

    engine::Ref<engine::ui::Text> _locationTextMesh;
    engine::Ref<engine::ui::RectTransform> _bar;
    engine::Ref<engine::ui::Image> _barFillImage;
    engine::Ref<engine::ui::Text> _barProgressTextMesh;
    engine::Ref<engine::ui::UILineRenderer> _uiLineRenderer;
    engine::Ref<engine::ui::RectTransform> _map;
    engine::Ref<engine::ui::RectTransform> _container;
    engine::Ref<engine::GameObject> _finish;
    engine::Ref<engine::ui::Text> _finishEpisodeTextMesh;
    engine::Ref<engine::GameObject> _bossIcon, _challengeIcon, _mechanicIcon;  // hidden templates
    float _minWidth = 250;
    std::vector<engine::Ref<RoadmapItemUI>> _items;
    bool _itemsFound = false;
    std::vector<engine::Vec2> _points;
    std::string _finishTemplate;
};
