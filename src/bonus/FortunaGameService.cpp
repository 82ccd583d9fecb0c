// FortunaGameService: opening and closing the wheel scene, the deal, the two kinds of
// spin and the prizes.
#include "src/bonus/FortunaGameService.h"

#include "engine/core/Routine.h"
#include "src/core/Counters.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/bonus/BonusRoom.h"
#include "src/bonus/FortunaController.h"
#include "src/bonus/FortuneItem.h"
#include "src/content/ContentDataCostType.h"
#include "src/core/Debug.h"
#include "src/core/Format.h"
#include "src/core/EngineConstants.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/analytics/AnalyticsEvents.h"
#include "src/ui/CoinsUI.h"
#include "src/ui/bonus/FortunaGameUI.h"

namespace Tavro::Engine {

using Tavro::Storage::Storage;

void FortunaGameService::Awake() {
    Instance = this;
    Services::Register<IFortunaGameService>(this);
}

void FortunaGameService::Start() {
    WireScreen();
    // The wheel scene opened on its own (--scene 8, no bootstrap): start a visit right there,
    // after the game's own start, which hides every screen.
    if (BonusRoom::OpenedAlone(EngineConstants::FORTUNA_GAME_INDEX))
        StartRoutine(BonusRoom::BeginVisitWhenOpenedAlone([this] { BeginVisit(); }));
}

void FortunaGameService::Update() {
    FortunaGameUI* screen = _wired.Get();
    if (screen && screen->ActiveSelf()) SyncSpinButtons();
}

void FortunaGameService::SyncSpinButtons() {
    // The spin buttons wait for the deal: until the segments show what they hold, a spin
    // would aim at prizes the player has not seen (and the free spin at no gift yet).
    FortunaGameUI* screen = _wired.Get();
    if (!screen) return;
    const bool ready = Fortuna() && !Fortuna()->Dealing();
    for (engine::ui::Button* b : {screen->SpinButton.Get(), screen->SpinAdsButton.Get()})
        if (b && b->interactable() != ready) b->SetInteractable(ready);
}

void FortunaGameService::OnDestroy() {
    ServicesEvents::OnSceneLoaded.Unsubscribe(_sceneToken);
    if (Instance.Get() == this) Instance.Reset(nullptr);
}

FortunaGameUI* FortunaGameService::Screen() const {
    return Services::Screen<FortunaGameUI>();
}

void FortunaGameService::WireScreen() {
    FortunaGameUI* screen = Screen();
    if (!screen || _wired.Get() == screen) return;
    _wired = screen;
    if (screen->NoThanksButton) screen->NoThanksButton->onClick().AddListener([this] { FortunaGameClose(); });
    if (screen->ContinueButton) screen->ContinueButton->onClick().AddListener([this] { FortunaGameClose(); });
    if (screen->SpinButton) screen->SpinButton->onClick().AddListener([this] { Spin(); });
    if (screen->SpinAdsButton) screen->SpinAdsButton->onClick().AddListener([this] { AdsSpin(); });
}

FortunaController* FortunaGameService::Fortuna() const {
    return FortunaController::Instance.Get();
}

bool FortunaGameService::HaveSpins() const {
    return _spinsCount < Configs::Remote.Get().Data.FortunaSpinsCount;
}

void FortunaGameService::OpenFortunaGame(Action OnCloseAction) {
    OnFortunaGameClosed.Unsubscribe(_closeToken);
    _closeToken = OnFortunaGameClosed.Subscribe([this, done = std::move(OnCloseAction)] {
        OnFortunaGameClosed.Unsubscribe(_closeToken);
        _closeToken = {};
        if (done) done();
    });
    if (IUIController* ui = Services::UI()) ui->HideAll();
    ServicesEvents::OnSceneLoaded.Unsubscribe(_sceneToken);
    _sceneToken = ServicesEvents::OnSceneLoaded.Subscribe(this, [this] {
        ServicesEvents::OnSceneLoaded.Unsubscribe(_sceneToken);
        _sceneToken = {};
        BeginVisit();
    });
    Debug::Log("Fortune wheel: opened");
    if (ISceneService* scenes = Services::Scene())
        StartRoutine(scenes->LoadScene(EngineConstants::FORTUNA_GAME_INDEX, false, false));
    else
        Debug::LogWarning("Fortune wheel: no scene service to load the wheel");
}

void FortunaGameService::BeginVisit() {
    WireScreen();
    _spinsCount = 0;
    _spinRewardTracked = false;
    _busy = false;
    InitFortuna(false);
    if (FortunaGameUI* screen = Screen()) screen->SetActive(true);
    if (CoinsUI* counter = Services::Screen<CoinsUI>()) {
        counter->SetCoins(Storage::Data().Coins);
        counter->SetActive(true);
    }
}

void FortunaGameService::InitFortuna(bool dontUpdateUI) {
    if (!HaveSpins()) return;
    const auto& remote = Configs::Remote.Get().Data;
    const int gifts = FortunaDeal::GiftsToDeal(remote.FortunaGifts, Storage::Data().FirstFortunaSpin);
    if (FortunaController* wheel = Fortuna()) wheel->Init(remote.FortunaCoins, gifts);
    SyncSpinButtons();  // at once: a press in the same frame already finds them waiting
    if (!dontUpdateUI) UpdateUI(false);
}

void FortunaGameService::UpdateUI(bool onlyHide) {
    FortunaGameUI* screen = Screen();
    const bool first = Storage::Data().FirstFortunaSpin;
    const bool spins = HaveSpins();
    const bool showAds = !onlyHide && spins && !first;
    if (screen) {
        if (screen->FirstSpinBlock) screen->FirstSpinBlock->SetActive(!onlyHide && spins && first);
        if (screen->AdsSpinBlock) screen->AdsSpinBlock->SetActive(showAds);
        if (screen->ContinueButton) screen->ContinueButton->gameObject().SetActive(!onlyHide && !spins);
        if (screen->NoThanksButton) screen->NoThanksButton->gameObject().SetActive(!onlyHide && spins);
        if (screen->SpinsLeftText) {
            int left = Configs::Remote.Get().Data.FortunaSpinsCount - _spinsCount;
            if (left < 0) left = 0;
            // In words: a bare number under the button says nothing.
            ILocalisationService* loc = Services::Localisation();
            std::string text = left == 1 ? "1 SPIN LEFT" : "{0} SPINS LEFT";
            if (loc) text = loc->GetLocalizedValue(left == 1 ? "spins_left_one" : "spins_left", text);
            screen->SpinsLeftText->SetText(Format(text, left));
        }
    }
    if (showAds && !_spinRewardTracked) {
        _spinRewardTracked = true;
        AnalyticsEvents::TrackFortuneSpinRewardShown();
    }
}

void FortunaGameService::Spin() {
    FortunaController* wheel = Fortuna();
    // Only the first spin of the player's life is free; its button is hidden afterwards, and
    // a press that still arrives is ignored.
    // A press while the segments are still being dealt is ignored: what they hold is not shown yet.
    if (!wheel || _busy || wheel->Spinning() || wheel->Dealing() || !HaveSpins() || !Storage::Data().FirstFortunaSpin)
        return;
    if (_spinsCount > 0) InitFortuna(true);
    FortuneItem* target = nullptr;
    for (FortuneItem* item : wheel->Items())
        if (item->DealtAsGift()) {
            target = item;
            break;
        }
    if (!target) {  // no gift on the wheel (FortunaGifts is 0): nothing to aim at
        Debug::LogWarning("Fortune wheel: no gift segment for the free spin");
        return;
    }
    _busy = true;
    UpdateUI(true);
    wheel->Spin([this](FortuneItem* item) { Collect(item); }, target);
}

void FortunaGameService::AdsSpin() {
    if (_busy || !Fortuna() || Fortuna()->Spinning() || Fortuna()->Dealing() || !HaveSpins()) return;
    IAdsService* ads = Services::Ads();
    if (!ads) return;
    _busy = true;
    const bool shown = ads->ShowRewardedGetSpin([this](bool watched) {
        FortunaController* wheel = Fortuna();
        if (!watched || !wheel) {  // a skipped advert leaves the wheel as it was
            _busy = false;
            return;
        }
        if (_spinsCount > 0) InitFortuna(true);
        wheel->SpinRandom([this](FortuneItem* item) { Collect(item); });
        UpdateUI(true);
    });
    // No advert to show (none loaded): the press is dropped and the wheel stays as it was.
    if (!shown && !(Fortuna() && Fortuna()->Spinning())) _busy = false;
}

void FortunaGameService::Collect(FortuneItem* item) {
    _spinsCount += 1;
    StartRoutine([]() -> engine::Routine {
        co_await engine::RealSeconds(0.75f);
        StorageData& d = Storage::Data();
        if (!d.FirstFortunaSpin) co_return;
        d.FirstFortunaSpin = false;
        Storage::Save();
    }());
    if (!item) {
        _busy = false;
        UpdateUI(false);
        return;
    }
    if (item->IsGift()) {
        // The win shows first (the blink, the confetti), then the gift covers the wheel.
        StartRoutine([](FortunaGameService* self) -> engine::Routine {
            co_await engine::RealSeconds(self->_giftDelay);
            std::string id;
            if (IShopService* shop = Services::Shop()) shop->GetLockedItem(ContentDataCostType::Currency, id);
            // The screen refreshes once the gift is collected.
            auto collected = [self] {
                self->_busy = false;
                self->UpdateUI(false);
            };
            if (IGiftBoxService* box = Services::GiftBox())
                box->ShowGiftBox(id, collected);
            else
                collected();
        }(this));
        return;
    }
    const int sum = item->Coins();
    StorageData& d = Storage::Data();
    AnalyticsEvents::CoinsRecieved(EARNED_COINS_BY_FORTUNE, sum, d.Coins);
    d.Coins = Counters::Add(d.Coins, sum);
    Storage::Save();
    if (CoinsUI* counter = Services::Screen<CoinsUI>()) {
        const SpawnCoinsData flight(1, 5, 50, 150, 0.3f, 1, true);
        const engine::Vec3 at = item->transform().position();
        // A segment drawn on a canvas sits at screen pixels; a 3D one is projected by the camera.
        if (auto* rect = item->GetComponent<engine::ui::RectTransform>(); rect && rect->canvas()) {
            const float scale = rect->canvas()->scaleFactor();
            counter->SpawnCoins(engine::Vec2(at.x, at.y) / (scale > 0 ? scale : 1.0f), sum, flight);
        } else {
            counter->SpawnCoins(at, sum, flight);
        }
    }
    _busy = false;
    UpdateUI(false);
}

void FortunaGameService::FortunaGameClose() {
    if (FortunaGameUI* screen = Screen()) screen->SetActive(false);
    if (ISceneService* scenes = Services::Scene()) scenes->UnloadCurrentScene();
    StartRoutine(BonusRoom::WhenScenesAreFree([this] {
        Debug::Log("Fortune wheel: closed after " + std::to_string(_spinsCount) + " spins");
        OnFortunaGameClosed.Raise();
    }));
}

}  // namespace Tavro::Engine
