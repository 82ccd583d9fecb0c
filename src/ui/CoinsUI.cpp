/*
 * Keeps a displayed coin number and a pool of icons that fly into it. SpawnCoins takes icons from
 * the pool and hands them to a Fly routine, which moves them frame by frame. Each arrival switches
 * its icon off, raises the number and enlarges _coinsParent; Update eases that enlargement back to
 * 1 and drives the glow from it. An icon's active flag is what marks it as in use, so TakeIcon,
 * Fly, FlyingIcons and Stop all depend on it.
 */
#include "src/ui/CoinsUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "src/core/Counters.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/storage/Storage.h"

using engine::Vec2;
using engine::Vec3;
using engine::ui::RectTransform;

namespace {
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * t;
}
float Rand(float r) {
    return r > 0 ? engine::Random::Range(-r, r) : 0.0f;
}
}  // namespace

void CoinsUI::Awake() {
    _deInitToken = ServicesEvents::OnDeInit.Subscribe(this, [this] { Stop(); });
}

void CoinsUI::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    ServicesEvents::OnDeInit.Unsubscribe(_deInitToken);
}

void CoinsUI::Start() {
    FillPool();
}

// Runs its loop once, from Start or from an earlier SpawnCoins, so a spawn that comes before Start
// still finds a filled pool.
void CoinsUI::FillPool() {
    if (_poolFilled) return;
    _poolFilled = true;
    for (int i = 0; i < _moneyPoolCount; ++i)
        if (RectTransform* icon = MakeIcon()) icon->gameObject().SetActive(false);
}

void CoinsUI::SetActive(bool active) {
    BaseUI::SetActive(active && !Tavro::Storage::Storage::Data().HideGameUI);
}

void CoinsUI::SetCoins(int coins) {
    _coins = coins;
    if (_coinsText) _coinsText->SetText(std::to_string(coins));
}

float CoinsUI::ScaleFactor() const {
    engine::ui::Canvas* canvas = _coinsParent ? _coinsParent->canvas() : nullptr;
    float s = canvas ? canvas->scaleFactor() : 1.0f;
    // SpawnCoins divides by this value, so a zero or negative factor becomes 1.
    return s > 0 ? s : 1.0f;
}

RectTransform* CoinsUI::MakeIcon() {
    // Icons are made beside _coinsParent, not under it, so its bump in scale does not enlarge them
    // too.
    engine::Transform* parent = _coinsParent && _coinsParent->transform().parent()
                                    ? _coinsParent->transform().parent()
                                    : &transform();
    RectTransform* icon = nullptr;
    if (!_moneyPool.empty()) {
        const engine::Template& t = _moneyPool[std::size_t(engine::Random::Range(0, int(_moneyPool.size())))];
        if (engine::GameObject* g = engine::Instantiate(t, parent)) icon = g->GetComponent<RectTransform>();
    }
    if (!icon) {  // no usable template: a plain gold coin
        icon = engine::ui::CreateUiObject("Coin", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72});
        auto* img = icon->gameObject().AddComponent<engine::ui::Image>();
        img->SetType(engine::ui::ImageType::Sliced);
        img->SetCornerRadius(36);
        img->SetBottomBand(8);
        img->SetColor(engine::Color::Hex(0xFFC83D));
        img->SetRaycastTarget(false);
    }
    _moneyObjectsPool.emplace_back(icon);
    return icon;
}

RectTransform* CoinsUI::TakeIcon() {
    for (auto& ref : _moneyObjectsPool) {
        if (ref && !ref->gameObject().activeSelf()) {
            // Switching the icon on claims it at once, so the next call in the same SpawnCoins
            // loop picks a different one.
            ref->gameObject().SetActive(true);
            return ref.Get();
        }
    }
    return MakeIcon();
}

int CoinsUI::FlyingIcons() const {
    return int(std::count_if(_moneyObjectsPool.begin(), _moneyObjectsPool.end(),
                             [](const auto& r) { return r && r->gameObject().activeSelf(); }));
}

void CoinsUI::SpawnCoins(const Vec3& worldPosition, int count, const SpawnCoinsData& data) {
    Vec2 screen(float(engine::Screen::width()) * 0.5f, float(engine::Screen::height()) * 0.5f);
    if (engine::Camera* cam = engine::Camera::main()) {
        Vec3 p = cam->WorldToScreenPoint(worldPosition);
        screen = Vec2(p.x, p.y);
    }
    // The projection gives pixels and the other overload takes canvas units; Fly multiplies the
    // factor back in. At factor 1.5, pixel 300 becomes 200 units and then 300 again.
    SpawnCoins(screen / ScaleFactor(), count, data);
}

void CoinsUI::SpawnCoins(const Vec2& screenPosition, int count, const SpawnCoinsData& data) {
    if (!enabled()) return;
    FillPool();
    std::vector<engine::Ref<RectTransform>> icons;
    const int m = data.MoneyScale;
    // A flight is a picture of the payout, not the payout: a huge amount flies a handful.
    count = std::min(count, MAX_FLIGHT_COINS);
    for (int i = 0; i < count; ++i) {
        // One icon stands for several coins: a count of 10 with MoneyScale 5 takes i = 0 and 5,
        // two icons that each carry 5. Zero flies a single icon, and a negative scale thins the
        // icons by its size. Widening to 64 bits before negating keeps the lowest int from
        // overflowing.
        bool take = m == 0 ? i == 0 : (m < 0 ? i % (-std::int64_t(m)) == 0 : i % m == 0);
        if (take) icons.emplace_back(TakeIcon());
    }
    _stop = false;
    // Flights run on the screen object; a hidden counter (HideGameUI) still counts up.
    if (gameObject().activeInHierarchy())
        _flights.push_back(StartRoutine(Fly(std::move(icons), screenPosition, data)));
    else
        for (auto& icon : icons) {
            // No routine will land these icons, so each goes back to the pool here and its share
            // is counted at once.
            if (icon) icon->gameObject().SetActive(false);
            SetCoins(Counters::Add(_coins, data.MoneyScale));
        }
}

engine::Routine CoinsUI::Fly(std::vector<engine::Ref<RectTransform>> icons, Vec2 from, SpawnCoinsData data) {
    // One icon's path: from start out to middle, then on to the counter. Here time is progress
    // from 0 to 1, not seconds.
    struct Flight {
        engine::Ref<RectTransform> icon;
        Vec3 start, middle;
        float speed = 1, time = 0;
    };
    const float scale = data.Scale != 0 ? data.Scale : 1.0f;  // a zero scale would divide by zero
    // A speed or radius of zero or less in data means the component's own setting.
    const float speed = data.MoneySpeed > 0 ? data.MoneySpeed : _moneySpeed;
    const float r1 = (data.SpawnRadius > 0 ? data.SpawnRadius : _moneySpawnRadius) * scale;
    const float r2 = (data.MoveRadius > 0 ? data.MoveRadius : _moneyMoveRadius) * scale;
    const float sf = ScaleFactor();
    const Vec3 p(from.x * sf, from.y * sf, 0);
    const float share = Clamp01(data.MovePercent01);

    std::vector<Flight> flights;
    for (auto& icon : icons) {
        Flight f;
        f.icon = icon;
        f.start = p + Vec3(Rand(r1), Rand(r1), 0) * sf;
        f.middle = p + Vec3(Rand(r2), Rand(r2), 0) * sf;
        // Spreading the speeds makes the icons land one after another. At speed 2 and Scale 1 a
        // flight lasts between about a third of a second and one second.
        f.speed = engine::Random::Range(0.5f * speed, 1.5f * speed);
        if (icon) icon->transform().SetPosition(f.start);
        flights.push_back(f);
    }
    std::size_t arrived = 0;
    while (arrived < flights.size()) {
        // Read anew each frame, so the icons still hit the counter if it moves. Without _moneyIcon
        // they fall back to the spawn point.
        const Vec3 end = _moneyIcon ? _moneyIcon->transform().position() : p;
        for (Flight& f : flights) {
            if (f.time >= 1) continue;
            f.time = std::min(1.0f, f.time + engine::Time::deltaTime() * f.speed / scale);
            // MovePercent01 splits the progress between the two legs. With 0.25 the icon reaches
            // middle at time 0.25 and is halfway to the counter at 0.625, since 0.375 / 0.75 =
            // 0.5. The tests on share keep both divisions away from zero.
            Vec3 at = f.time <= share && share > 0
                          ? Lerp(f.start, f.middle, Clamp01(f.time / share))
                          : Lerp(f.middle, end, share < 1 ? Clamp01((f.time - share) / (1 - share)) : 1);
            if (f.icon) {
                f.icon->transform().SetPosition(at);
                // Shrinks the icon evenly from full size to two thirds on arrival.
                float s = 1 + (1 / 1.5f - 1) * f.time;
                f.icon->transform().SetLocalScale(Vec3(s, s, 1));
            }
            if (f.time >= 1) {
                if (f.icon) f.icon->gameObject().SetActive(false);
                SetCoins(Counters::Add(_coins, data.MoneyScale));
                if (_coinsParent) {
                    // Bumps add up: with _addScale 0.05 and Scale 1, three arrivals in one frame
                    // enlarge the counter by 0.15.
                    Vec3 ls = _coinsParent->transform().localScale() +
                              Vec3(_addScale / scale, _addScale / scale, 0);
                    _coinsParent->transform().SetLocalScale(Vec3(ls.x, ls.y, 1));
                }
                if (data.FinishHaptic)
                    if (IFeedbackService* feedback = Services::Feedback())
                        feedback->HapticLimited(FeedbackHapticTypes::LightImpact);
                ++arrived;
            }
        }
        co_await engine::EndOfFrame();
    }
}

void CoinsUI::Update() {
    if (!_coinsParent) return;
    float sx = _coinsParent->transform().localScale().x;
    // Alpha is twice the enlargement: 0.2 at scale 1.1, and full from 1.5 on.
    if (_glowImage) _glowImage->SetColorChannel(3, Clamp01((sx - 1) * 2));
    // Clamping the step keeps a long frame from overshooting: at _scaleDownSpeed 20, a frame of
    // 0.05 s or longer goes straight back to 1.
    float s = sx + (1 - sx) * Clamp01(engine::Time::deltaTime() * _scaleDownSpeed);
    _coinsParent->transform().SetLocalScale(Vec3(s, s, 1));
}

// Coins still in the air are not added to the number, because stopping a routine skips its
// remaining arrivals.
void CoinsUI::Stop() {
    _stop = true;
    for (auto& h : _flights) StopRoutine(h);
    _flights.clear();
    for (auto& icon : _moneyObjectsPool)
        if (icon) icon->gameObject().SetActive(false);
}

void CoinsUI::fields(engine::Fields& f) {
    f("_coinsText", _coinsText)("_moneyPool", _moneyPool)("_moneySpawnRadius", _moneySpawnRadius);
    f("_moneyMoveRadius", _moneyMoveRadius)("_moneySpeed", _moneySpeed)("_addScale", _addScale);
    f("_scaleDownSpeed", _scaleDownSpeed)("_coinsParent", _coinsParent)("_glowImage", _glowImage);
    f("_moneyIcon", _moneyIcon)("_moneyPoolCount", _moneyPoolCount);
}
