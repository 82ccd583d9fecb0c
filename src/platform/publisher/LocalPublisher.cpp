/*
 * Plays the publisher offline: remote texts come from JSON files in a folder, adverts and the
 * rating prompt are overlays drawn in a UI pass, and analytics events go to one log. Showing an
 * advert stores the caller's callback, opens the overlay and holds the game through _modal; Update
 * advances the overlay until it ends, and FinishAdvert clears the state, releases the game and
 * runs the callback. The show methods refuse while an advert or the rating prompt is open, so the
 * two do not overlap. Awake sets the mode, pacing and interactivity the rest relies on.
 */
#include "src/platform/publisher/LocalPublisher.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "src/core/Debug.h"
#include "src/core/GameOptionsStore.h"
#include "src/core/storage/AtomicFile.h"
#include "src/platform/publisher/Publisher.h"
#include "src/platform/publisher/local/OverlayStyle.h"
#include "src/platform/publisher/local/OverlayTexts.h"

using Json = JsonRecord::Json;

namespace {
// A read that returns no value gives an empty text silently; one that throws is logged and gives
// an empty text too, so one unreadable file does not stop the others from loading.
std::string ReadText(const std::string& folder, const char* name) {
    std::string path = folder + "/" + name + ".json";
    try {
        return AtomicFile::Read(path, LocalPublisher::MAX_TEXT_BYTES).value_or(std::string());
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("Remote text ") + name + " not read, using none: " + e.what());
        return {};
    }
}

engine::Vec2 ScreenSize() {
    return {float(engine::Screen::width()), float(engine::Screen::height())};
}

const char* KindName(AdvertOverlay::Kind kind) {
    return kind == AdvertOverlay::Kind::Rewarded ? "rewarded" : "interstitial";
}
}  // namespace

// ---- Life ------------------------------------------------------------------------------

void LocalPublisher::Awake() {
    Publisher::Register(this);
    _privacy = PrivacyConsent::Load();
    _pacing.SetRules(_pacingRules);
    _pacing.Load();
    _mode = ParseAdsMode(GameOptionsStore::Get().ads);
    engine::Application* app = engine::Application::Current();
    // Without an application or a window nobody can press a button, so Open and ShowRateUs use
    // this flag to choose overlays that need no player.
    _interactive = app && app->platform().HasWindow();
    if (_mode != AdsMode::Player) Debug::Log(std::string("LocalPublisher: adverts ") + AdsModeName(_mode));
}

void LocalPublisher::Start() {
    StartRoutine(Initialise());
}

engine::Routine LocalPublisher::Initialise() {
    // Waits in real time, so a game time scale of zero does not hold up initialisation. A delay of
    // zero or less skips the wait.
    if (_initDelay > 0) co_await engine::RealSeconds(_initDelay);
    _folder = RemoteFolder();
    _config = ReadFolder(_folder);
    // Set last, once _config is filled, so the flag is not seen as true before the texts are in.
    _initialized = true;
}

void LocalPublisher::Update() {
    // Called each frame because the renderer may not exist yet at start, or may be replaced later;
    // with the same renderer it returns at once.
    AttachToRenderer();
    // Overlays count in real time: game time stands still under them.
    float dt = engine::Time::unscaledDeltaTime();
    // Time spent under an overlay does not count as play time for the interstitial pacing.
    if (!_advert && !_rateUs) _pacing.Played(dt);
    // The callback run by FinishAdvert may open the rating prompt, which the test below then
    // already sees in this same frame.
    if (_advert && _advert->Update(dt, ScreenSize())) FinishAdvert();
    if (_rateUs) {
        RateUsDialog::Answer answer = _rateUs->Update(dt, ScreenSize());
        if (answer != RateUsDialog::Answer::None) FinishRateUs(answer);
    }
}

void LocalPublisher::LateUpdate() {
    // Game code may set a time scale of its own while an overlay shows (a level starting
    // under its interstitial); the overlay keeps the game paused and restores that value.
    _modal.Hold();
}

void LocalPublisher::OnDestroy() {
    _pacing.Save();  // the play time since the last change
    // The stored pointer is only compared until it proves to be the current renderer, since a
    // replaced one may no longer exist.
    if (_renderer && _renderer == engine::Renderer::Current()) _renderer->RemoveUiPass(_uiPass);
    _renderer = nullptr;
    // Lets the game go on if the component is destroyed while an overlay is showing.
    _modal.Close();
}

void LocalPublisher::AttachToRenderer() {
    engine::Renderer* current = engine::Renderer::Current();
    if (!current || current == _renderer) return;
    _renderer = current;
    // The pass can outlive this component, so it holds a Ref and draws nothing once the Ref is
    // empty.
    engine::Ref<LocalPublisher> self(this);
    _uiPass = current->AddUiPass(
        [self](engine::UiDrawList& list) {
            if (self) self->Draw(list);
        },
        1000);  // over the game's own screens
}

// ---- Remote configuration --------------------------------------------------------------

std::string LocalPublisher::RemoteFolder() {
    // An empty option selects the "remote" folder under the persistent data path.
    const std::string& given = GameOptionsStore::Get().remoteConfigDir;
    return given.empty() ? engine::Paths::persistentDataPath() + "/remote" : given;
}

RemoteGameConfig LocalPublisher::ReadFolder(const std::string& folder) {
    RemoteGameConfig config;
    config.RemoteConfigData = ReadText(folder, "RemoteConfigData");
    config.RemoteShopData = ReadText(folder, "RemoteShopData");
    config.OrderOfLevels = ReadText(folder, "OrderOfLevels");
    config.RemoteSpecialLevels = ReadText(folder, "RemoteSpecialLevels");
    return config;
}

std::string LocalPublisher::SdkRemoteConfigJson() const {
    Json j = Json::object();
    j["sdk"] = "local";
    j["folder"] = _folder;
    j["initialized"] = _initialized;
    j["ads"] = AdsModeName(_mode);
    return j.dump();
}

// ---- Adverts ---------------------------------------------------------------------------

void LocalPublisher::ShowBanner() {
    // Only a change of state is logged; repeated calls do nothing.
    if (_banner) return;
    _banner = true;
    Debug::Log("LocalPublisher: banner shown");
}

void LocalPublisher::HideBanner() {
    if (!_banner) return;
    _banner = false;
    Debug::Log("LocalPublisher: banner hidden");
}

void LocalPublisher::ReportInterstitialOffer(const std::string& placement) {
    Track(Json{{"event", "interstitial_offer"}, {"placement", placement}});
}

void LocalPublisher::ReportRewardedOffer(const std::string& placement) {
    Track(Json{{"event", "rewarded_offer"}, {"placement", placement}});
}

void LocalPublisher::ShowInterstitial(const std::string& placement, Action onClose) {
    std::string why;
    // The pacing is asked last, and only when the mode and the overlays raise no objection. `why`
    // therefore stays empty for those refusals, and the log line then carries no reason.
    if (_mode == AdsMode::Never || _advert || _rateUs || !_pacing.Allows(why)) {
        Debug::Log("LocalPublisher: no interstitial at " + placement + (why.empty() ? "" : " (" + why + ")"));
        // The callback runs on refusal as well, so a caller waiting on it to continue does not get
        // stuck.
        if (onClose) onClose();
        return;
    }
    _onInterstitialClose = std::move(onClose);
    // Pacing is told when the advert opens, not when it closes.
    _pacing.Shown();
    Open(AdvertOverlay::Kind::Interstitial, placement);
}

bool LocalPublisher::IsRewardedAvailable(const std::string& /*placement*/) const {
    // Pacing plays no part in rewarded adverts. The rating prompt is not considered here;
    // ShowRewarded tests for it separately.
    return _mode != AdsMode::Never && !_advert;
}

void LocalPublisher::ShowRewarded(const std::string& placement, ActionBool onClose) {
    if (!IsRewardedAvailable(placement) || _rateUs) {
        Debug::Log("LocalPublisher: no rewarded advert at " + placement);
        if (onClose) onClose(false);
        return;
    }
    _onRewardedClose = std::move(onClose);
    Open(AdvertOverlay::Kind::Rewarded, placement);
}

void LocalPublisher::Open(AdvertOverlay::Kind kind, const std::string& placement) {
    // Watching to the end is the default, and it also serves Player mode without a window. Skip
    // mode closes early, and only Player mode with a window leaves the ending to the player.
    AdvertOverlay::Ending ending = AdvertOverlay::Ending::WatchToEnd;
    if (_mode == AdsMode::Skip) ending = AdvertOverlay::Ending::CloseEarly;
    if (_mode == AdsMode::Player && _interactive) ending = AdvertOverlay::Ending::Player;
    float seconds = kind == AdvertOverlay::Kind::Rewarded ? _rewardedSeconds : _interstitialSeconds;
    _advert.emplace(kind, placement, seconds, ending, _skipAfterSeconds);
    _modal.Open();
    Track(Json{{"event", "advert_shown"}, {"kind", KindName(kind)}, {"placement", placement}});
}

void LocalPublisher::FinishAdvert() {
    // Take everything out first: a callback may ask for the next advert at once.
    AdvertOverlay advert = std::move(*_advert);
    _advert.reset();
    Action onInterstitial = std::move(_onInterstitialClose);
    ActionBool onRewarded = std::move(_onRewardedClose);
    // A moved-from callback need not be empty, so both are cleared explicitly; otherwise an old
    // one could run after a later advert.
    _onInterstitialClose = nullptr;
    _onRewardedClose = nullptr;
    // Released before the callback runs. If the callback opens another advert, that advert's own
    // hold is then not undone here.
    if (!_rateUs) _modal.Close();

    const bool rewarded = advert.kind() == AdvertOverlay::Kind::Rewarded;
    // Both conditions are needed: an interstitial watched to the end earns nothing, and its record
    // has no "earned" entry.
    const bool earned = rewarded && advert.WatchedToEnd();
    Json record{{"event", "advert_closed"},
                {"kind", KindName(advert.kind())},
                {"placement", advert.placement()},
                {"watched", advert.WatchedToEnd()}};
    if (rewarded) record["earned"] = earned;
    // Written before the callback, so advert_closed comes ahead of any advert_shown the callback
    // causes.
    Track(std::move(record));
    if (rewarded) {
        if (onRewarded) onRewarded(earned);
    } else if (onInterstitial) {
        onInterstitial();
    }
}

// ---- Store rating ----------------------------------------------------------------------

bool LocalPublisher::ShowRateUs() {
    // There is no callback for this prompt; the return value is all the caller learns.
    if (_advert || _rateUs) return false;
    // With a window the dialog is given -1; without one it gets _rateUsSeconds, as nobody is there
    // to answer.
    _rateUs.emplace(_interactive ? -1.0f : _rateUsSeconds);
    _modal.Open();
    Debug::Log("LocalPublisher: rating prompt shown");
    return true;
}

void LocalPublisher::FinishRateUs(RateUsDialog::Answer answer) {
    // The dialog is removed before the game is released, so _rateUs is already empty when play
    // resumes.
    _rateUs.reset();
    if (!_advert) _modal.Close();
    Debug::Log(std::string("LocalPublisher: rating prompt answered ") +
               (answer == RateUsDialog::Answer::Rate ? "rate" : "later"));
}

// ---- Privacy ---------------------------------------------------------------------------

void LocalPublisher::RevokePrivacyConsent() {
    _privacy.consent = false;
    // Saved at once rather than at shutdown, so the withdrawal is kept for the next Awake to load.
    _privacy.Save();
    Debug::Log("LocalPublisher: privacy consent revoked");
    Track(Json{{"event", "privacy_consent_revoked"}});
}

// ---- Analytics -------------------------------------------------------------------------

void LocalPublisher::Track(Json record) {
    // Every analytics event in this class passes through here, so a change to all records belongs
    // in this method.
    _analytics.Append(std::move(record));
}

void LocalPublisher::LevelStarted(int level) {
    // Pacing also hears of level starts, unlike completions and failures, which are only recorded.
    _pacing.LevelStarted();
    Track(Json{{"event", "level_started"}, {"level", level}});
}

void LocalPublisher::LevelCompleted(int level, int score) {
    Track(Json{{"event", "level_completed"}, {"level", level}, {"score", score}});
}

void LocalPublisher::LevelFailed(int level, int score) {
    Track(Json{{"event", "level_failed"}, {"level", level}, {"score", score}});
}

void LocalPublisher::CustomEvent(const std::string& name, const AnalyticsParams& parameters) {
    // Starting from an explicit object makes an event without parameters carry {} and not null.
    Json params = Json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    Track(Json{{"event", "custom"}, {"name", name}, {"parameters", std::move(params)}});
}

void LocalPublisher::ItemGained(const std::string& item, int ownedCount, int source) {
    Track(Json{{"event", "item_gained"}, {"item", item}, {"count", ownedCount}, {"source", source}});
}

void LocalPublisher::ItemLost(const std::string& item, int ownedCount, int source) {
    Track(Json{{"event", "item_lost"}, {"item", item}, {"count", ownedCount}, {"source", source}});
}

void LocalPublisher::SoftCurrencyIncome(int amount, int total, const std::string& place) {
    Track(Json{{"event", "soft_currency_income"}, {"amount", amount}, {"total", total}, {"place", place}});
}

void LocalPublisher::SoftCurrencySpend(int amount, int total, const std::string& place) {
    // The amount is written as passed, with no change of sign; the event name tells spending from
    // income.
    Track(Json{{"event", "soft_currency_spend"}, {"amount", amount}, {"total", total}, {"place", place}});
}

// ---- Drawing ---------------------------------------------------------------------------

void LocalPublisher::Draw(engine::UiDrawList& list) const {
    engine::Vec2 screen = ScreenSize();
    // The banner gives way while an advert shows, but _banner stays set, so it returns afterwards.
    // A _bannerHeight of zero or less draws nothing.
    if (_banner && !_advert && _bannerHeight > 0) {
        namespace st = OverlayStyle;
        float s = st::Scale(screen);
        engine::UiRect strip{0, 0, screen.x, _bannerHeight * s};
        list.RoundedRect(strip, 0, st::Card);
        const OverlayTexts::Face face = OverlayTexts::CurrentFace();
        // The text shrinks with the screen's scale but not below MinTextPixels.
        engine::TextStyle text{.size = std::max(34 * s, st::MinTextPixels), .color = st::Soft, .alignX = 0.5f, .alignY = 0.5f};
        // With no regular face the text style keeps its default font.
        if (!face.regular.empty()) text.font = face.regular, text.fontIndex = face.index;
        list.Text(strip.center(), OverlayTexts::Get("advert_title", "ADVERT"), text);
    }
    // Drawn after the banner, so the overlays lie over it.
    if (_advert) _advert->Draw(list, screen);
    if (_rateUs) _rateUs->Draw(list, screen);
}

void LocalPublisher::fields(engine::Fields& f) {
    f("_initDelay", _initDelay);
    f("_interstitialSeconds", _interstitialSeconds);
    f("_rewardedSeconds", _rewardedSeconds);
    f("_skipAfterSeconds", _skipAfterSeconds);
    f("_rateUsSeconds", _rateUsSeconds);
    f("_bannerHeight", _bannerHeight);
    // The key differs from the member's name. Awake passes these rules to _pacing, so they must be
    // filled in before it runs to take effect.
    f("_interstitialPacing", _pacingRules);
}
