/*
 * Keeps a pool of flying reward icons and drives them all from one Update. Awake hides the
 * template and may fill the pool, Spawn hands flights to idle items and grows the pool when they
 * run out, and Update ticks every item. An item frees itself on arrival, so nothing has to be
 * given back.
 */
#include "src/ui/RewardUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/Canvas.h"

namespace {
// A random shift between -r and r, or none when r is zero or negative.
float Spread(float r) {
    return r > 0 ? engine::Random::Range(-r, r) : 0.0f;
}
}  // namespace

void RewardUI::Awake() {
    if (!_itemTemplate) return;
    _itemTemplate->gameObject().SetActive(false);
    if (!_prewarm) return;
    // The count is held at 0 or more because a negative one would turn into a huge size.
    _items.reserve(std::size_t(std::max(0, _prewarmCount)));
    for (int i = 0; i < _prewarmCount; ++i) MakeItem();
}

// The template is inactive by now, so the copy is switched on here. The returned pointer holds
// only until the pool next grows.
RewardItemUI* RewardUI::MakeItem() {
    if (!_itemTemplate) return nullptr;
    engine::GameObject* copy = engine::Instantiate(_itemTemplate->gameObject(), &transform());
    if (!copy) return nullptr;
    copy->SetActive(true);  // idle items stay shown with the picture off
    _items.emplace_back(copy->GetComponent<engine::ui::RectTransform>());
    RewardItemUI& item = _items.back();
    item.Stop();
    return &item;
}

// With 48 idle items and a count of 60, the first loop starts 48 and the second makes 12 more. A
// count of 0 or less starts none.
void RewardUI::Spawn(const RewardItemSettings& settings, engine::ui::RectTransform* start,
                     engine::ui::RectTransform* target, int count) {
    int started = 0;
    auto begin = [&](RewardItemUI& item) {
        engine::Vec2 offset(Spread(settings.SpawnArea.x), Spread(settings.SpawnArea.y));
        float delay = settings.Delay > 0 ? engine::Random::Range(0.0f, settings.Delay) : 0.0f;
        item.Begin(settings, start, target, offset, delay);
        ++started;
    };
    // Idle items first, and no more of them than asked for.
    for (RewardItemUI& item : _items) {
        if (started >= count) break;
        if (!item.Active && item.RectTransform) begin(item);
    }
    while (started < count) {
        RewardItemUI* item = MakeItem();  // may move _items: taken by pointer after growing
        if (!item) break;
        begin(*item);
    }
}

void RewardUI::Update() {
    // The overlay flies on real time: rewards come on screens that may pause the game.
    const float dt = engine::Time::unscaledDeltaTime();
    const float scale = CanvasScale();
    for (RewardItemUI& item : _items) item.Tick(dt, scale);
}

void RewardUI::StopAll() {
    for (RewardItemUI& item : _items) item.Stop();
}

int RewardUI::ActiveItems() const {
    return int(std::count_if(_items.begin(), _items.end(), [](const RewardItemUI& i) { return i.Active; }));
}

// Falls back to 1 without a canvas or with a scale that is not positive, so that spawn offsets
// never collapse to nothing.
float RewardUI::CanvasScale() const {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
    float s = canvas ? canvas->scaleFactor() : 1.0f;
    return s > 0 ? s : 1.0f;
}

void RewardUI::fields(engine::Fields& f) { f("_itemTemplate", _itemTemplate)("_prewarm", _prewarm)("_prewarmCount", _prewarmCount); }
