/*
 * Lays out the episode roadmap whenever it is enabled and then plays its changes over time. Layout
 * sets up the nodes and the location bar at once in their state before the win, then starts
 * routines that tick the current stage, run the bar, draw the connecting line and, on the last
 * stage, swap the map for the episode's finish caption. The line comes last in the set-up because
 * it reads the nodes' final positions. The routines test the objects they use after waiting, since
 * these may be gone by then.
 */
#include "src/ui/menu/RoadmapUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/Format.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/game/levels/EpisodeInfo.h"
#include "src/game/levels/LevelEvent.h"
#include "src/ui/menu/RoadmapPlan.h"

namespace {
// The first entry of a type wins. The pointer leads into the configuration and is not owned here.
const UnlockMechanicData* MechanicEntry(MechanicType type) {
    for (const UnlockMechanicData& m : Configs::Game.Get().UnlockMechanics)
        if (m.Type == type) return &m;
    return nullptr;
}
bool MechanicKnown(MechanicType type) { return MechanicEntry(type) != nullptr; }
}  // namespace

// Searches once and keeps the result, so nodes added under the container later are not picked up.
const std::vector<engine::Ref<RoadmapItemUI>>& RoadmapUI::items() {
    if (!_itemsFound) {
        _itemsFound = true;
        engine::GameObject& root = _container ? _container->gameObject() : gameObject();
        for (RoadmapItemUI* item : root.GetComponentsInChildren<RoadmapItemUI>(true)) _items.emplace_back(item);
    }
    return _items;
}

void RoadmapUI::OnEnable() {
    // Saves the label's pattern before FinishLater overwrites it; otherwise the next showing would
    // take a finished caption for the pattern.
    if (_finishTemplate.empty() && _finishEpisodeTextMesh) _finishTemplate = _finishEpisodeTextMesh->text();
    Layout();
}

void RoadmapUI::Layout() {
    // Undoes what FinishLater did on an earlier showing: map back on, finish caption off, old line
    // removed.
    if (_container) _container->gameObject().SetActive(true);
    if (_finish) _finish->SetActive(false);
    _points.clear();
    if (_uiLineRenderer) _uiLineRenderer->SetPoints({});

    IGameService* game = Services::Game();
    ILevelsService* levels = Services::Levels();
    if (!game) return;
    const EpisodeInfo& episode = game->GetEpisodeInfo();
    const auto& nodes = items();
    for (int i = 0; i < int(nodes.size()); ++i) {
        RoadmapItemUI* item = nodes[std::size_t(i)].Get();
        if (!item) continue;
        engine::Transform* slot = item->transform().parent();
        const bool shown = i < episode.StageCount;
        // The node's parent is hidden, not the node itself, so the whole slot goes when the
        // episode has fewer stages than there are nodes.
        if (slot) slot->gameObject().SetActive(shown);
        if (!shown) continue;
        const int level = episode.EpisodeLevel + i;
        // Only earlier stages start ticked. With EpisodeLevel 11 and StageIndex 2, levels 11 and
        // 12 are ticked at once, while level 13 starts unticked and gets its tick from CheckLater.
        const bool ticked = i < episode.StageIndex;
        const LevelEvent* event = levels ? levels->GetEventByLevel(level) : nullptr;
        // A Mechanic look comes only from a non-null event, so that case can use `event` without a
        // test.
        switch (Roadmap::LookFor(event, event && MechanicKnown(event->Mechanic()))) {
            case Roadmap::NodeLook::Boss: item->Init(_bossIcon.Get(), ticked, false); break;
            case Roadmap::NodeLook::Challenge: item->Init(_challengeIcon.Get(), ticked, false); break;
            case Roadmap::NodeLook::Mechanic: {
                // The mechanic's own icon; the generic one when it names none.
                const UnlockMechanicData* m = MechanicEntry(event->Mechanic());
                if (m && !m->Icon.empty()) item->Init(engine::Template{m->Icon}, _mechanicIcon.Get(), ticked, true);
                else item->Init(_mechanicIcon.Get(), ticked, true);
                break;
            }
            case Roadmap::NodeLook::Number: item->Init(level, ticked); break;
        }
        if (i == episode.StageIndex) StartRoutine(CheckLater(engine::Ref<RoadmapItemUI>(item)));
    }
    // True on the episode's last stage, such as index 4 of 5.
    if (episode.StageCount > 0 && episode.StageIndex == episode.StageCount - 1)
        StartRoutine(FinishLater(episode.EpisodeIndex));

    // The bar towards the next location.
    std::vector<int> locations;
    if (levels)
        for (const LevelEvent* e : levels->GetEventsByType(LevelEventType::Location))
            if (e) locations.push_back(e->Level);
    // LocationBarFor needs the levels in ascending order.
    std::sort(locations.begin(), locations.end());
    const Roadmap::LocationBar bar = Roadmap::LocationBarFor(locations, episode.EpisodeLevel + episode.StageIndex);
    if (_bar) {
        _bar->gameObject().SetActive(bar.shown);
        if (bar.shown) {
            // Sets the bar low, transparent and at its old fill now, because RunBar waits before
            // its first step.
            _bar->SetAnchoredPosition({_bar->anchoredPosition().x, BAR_LOW_Y});
            SetBarAlpha(0);
            SetBarProgress(bar.start);
            StartRoutine(RunBar(bar.start, bar.target));
        }
    }
    StartRoutine(DrawLineLater());
}

engine::Routine RoadmapUI::CheckLater(engine::Ref<RoadmapItemUI> item) {
    co_await engine::GameSeconds(CHECK_DELAY);
    if (item) item->SetCheck(true, true);
}

engine::Routine RoadmapUI::FinishLater(int episodeIndex) {
    co_await engine::GameSeconds(FINISH_DELAY);
    if (_finishEpisodeTextMesh) {
        std::string pattern = _finishTemplate.empty() ? std::string("EPISODE {0}") : _finishTemplate;
        if (ILocalisationService* loc = Services::Localisation())
            pattern = loc->GetLocalizedValue("episode_caption", pattern);
        // Episodes are counted from 0 but shown from 1: index 2 gives 3.
        _finishEpisodeTextMesh->SetText(Format(pattern, episodeIndex + 1));
    }
    if (_container) _container->gameObject().SetActive(false);
    _points.clear();
    if (_uiLineRenderer) _uiLineRenderer->SetPoints({});
    if (_finish) _finish->SetActive(true);
}

void RoadmapUI::SetBarAlpha(float alpha) {
    if (!_bar) return;
    if (auto* group = _bar->gameObject().GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(alpha);
}

void RoadmapUI::SetBarProgress(float progress) {
    if (_barFillImage) _barFillImage->SetFillAmount(progress);
    if (_barProgressTextMesh) _barProgressTextMesh->SetText(Format("{0}%", Roadmap::Percent(progress)));
}

engine::Routine RoadmapUI::RunBar(float start, float target) {
    co_await engine::GameSeconds(BAR_DELAY);
    float t = 0;
    while (t < BAR_SLIDE && _bar) {
        t += engine::Time::deltaTime();
        const float k = std::min(t / BAR_SLIDE, 1.0f);
        _bar->SetAnchoredPosition({_bar->anchoredPosition().x, BAR_LOW_Y * (1 - k)});
        SetBarAlpha(k);
        co_await engine::NextFrame();
    }
    SetBarAlpha(1);
    t = 0;
    while (t < BAR_FILL) {
        t += engine::Time::deltaTime();
        SetBarProgress(start + (target - start) * std::min(t / BAR_FILL, 1.0f));
        if (IFeedbackService* feedback = Services::Feedback()) feedback->HapticLimited(FeedbackHapticTypes::LightImpact);
        co_await engine::NextFrame();
    }
    SetBarProgress(target);
}

// Layout has just switched slots on and off, so the sizes and positions that DrawLine reads are
// given two frame ends to settle.
engine::Routine RoadmapUI::DrawLineLater() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    DrawLine();
}

void RoadmapUI::DrawLine() {
    // Once FinishLater has hidden the container, a late draw must not bring the line back.
    if (!_container || !_container->gameObject().activeSelf()) return;
    const engine::ui::Rect content = _container->rect();
    if (_map) _map->SetSizeDelta({std::max(_minWidth, content.width), content.height});
    // A long episode is shrunk to the roadmap's width rather than running off the screen.
    if (auto* own = GetComponent<engine::ui::RectTransform>(); own && content.width > 0) {
        // Shrinks but never enlarges: a width of 900 for content of 1200 gives 0.75. This has to
        // come before the node positions are read, as the map's scale moves the nodes under it.
        const float k = std::min(1.0f, own->rect().width / content.width);
        if (_map) _map->transform().SetLocalScale({k, k, 1});
    }
    if (!_uiLineRenderer) return;
    auto* lineRect = _uiLineRenderer->GetComponent<engine::ui::RectTransform>();
    if (!lineRect) return;
    engine::ui::Canvas* canvas = lineRect->canvas();
    // Node offsets in the line's own units: screen pixels over the canvas scale and the map's shrink.
    const float shrink = _map ? _map->transform().localScale().x : 1.0f;
    // With a canvas scale of 2 and a shrink of 0.75 the divisor is 1.5, so an offset of 300
    // becomes 200. A scale of zero or less counts as 1 to keep the division valid.
    const float scale = (canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f) * (shrink > 0 ? shrink : 1.0f);
    const engine::Vec3 origin = lineRect->transform().position();
    std::vector<engine::Vec2> positions;
    for (const auto& item : items()) {
        // Tests the whole hierarchy because Layout hides a node through its parent, which leaves
        // the node's own flag on.
        if (!item || !item->gameObject().activeInHierarchy()) continue;
        const engine::Vec3 p = item->transform().position();
        positions.push_back({(p.x - origin.x) / scale, (p.y - origin.y) / scale});
    }
    const engine::Vec2 size = lineRect->rect().size();
    _points = Roadmap::LinePoints(positions, size);
    // The line draws in its own canvas units: the -1..1 points times half its size.
    std::vector<engine::Vec2> local;
    for (const engine::Vec2& p : _points) local.push_back({p.x * size.x / 2, p.y * size.y / 2});
    _uiLineRenderer->SetPoints(std::move(local));
}

// Lists the members filled from scene data; the found nodes, the line points and the saved caption
// pattern are working state and stay out.
void RoadmapUI::fields(engine::Fields& f) {
    f("_locationTextMesh", _locationTextMesh)("_bar", _bar)("_barFillImage", _barFillImage);
    f("_barProgressTextMesh", _barProgressTextMesh)("_uiLineRenderer", _uiLineRenderer)("_map", _map);
    f("_container", _container)("_finish", _finish)("_finishEpisodeTextMesh", _finishEpisodeTextMesh);
    f("_bossIcon", _bossIcon)("_challengeIcon", _challengeIcon)("_mechanicIcon", _mechanicIcon);
    f("_minWidth", _minWidth);
}
