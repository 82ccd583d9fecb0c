// UnlockBoxService: loading the surprise box, the display, the collect and the unload.
#include "src/bonus/UnlockBoxService.h"

#include "engine/data/SceneFile.h"
#include "src/bonus/BonusRoom.h"
#include "src/core/Debug.h"
#include "src/core/EngineConstants.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/ui/bonus/UnlockBoxUI.h"

namespace Tavro::Engine {

namespace {
// Gives the fallback when there is no localisation service or the id is empty; otherwise the
// service gets both and decides.
std::string Localised(const std::string& id, const std::string& fallback) {
    ILocalisationService* loc = Services::Localisation();
    return loc && !id.empty() ? loc->GetLocalizedValue(id, fallback) : fallback;
}
}  // namespace

void UnlockBoxService::Awake() {
    Instance = this;
    Services::Register<IUnlockBoxService>(this);
}

void UnlockBoxService::Start() {
    WireScreen();
    // The box opened on its own (--scene 9): present the first mechanic there, as a
    // developer or the screens gallery sees it.
    if (BonusRoom::OpenedAlone(EngineConstants::SURPRIZE_BOX_INDEX))
        StartRoutine(BonusRoom::BeginVisitWhenOpenedAlone([this] {
            const auto& mechanics = Configs::Game.Get().UnlockMechanics;
            if (mechanics.empty()) return;
            // The overload called here does not set _presenting itself, and OnCollectButton
            // ignores presses while it is false.
            _presenting = true;
            ShowUnlockBox(mechanics.front().Prefab, UnlockBoxItem::Mechanic,
                          Localised(mechanics.front().LocalizationID, mechanics.front().Name));
        }));
}

void UnlockBoxService::OnDestroy() {
    // The handler captures this, so it must not outlive the service when a scene load is still
    // pending.
    ServicesEvents::OnSceneLoaded.Unsubscribe(_sceneToken);
    if (Instance.Get() == this) Instance.Reset(nullptr);
}

UnlockBoxUI* UnlockBoxService::Screen() const {
    return Services::Screen<UnlockBoxUI>();
}

void UnlockBoxService::WireScreen() {
    UnlockBoxUI* screen = Screen();
    // The listener is added once per screen object: without this check, a second call for the same
    // screen would make one press call OnCollectButton twice. A replaced screen differs from
    // _wired and is wired anew.
    if (!screen || _wired.Get() == screen) return;
    _wired = screen;
    if (screen->CollectButton) screen->CollectButton->onClick().AddListener([this] { OnCollectButton(); });
}

void UnlockBoxService::ShowUnlockBox(const std::string& itemTemplate, bool isLocation, const std::string& name,
                                     Action OnCollectAction) {
    // Only the latest opener is told: a call made before the previous presentation is collected
    // drops the earlier callback.
    OnCollect.Unsubscribe(_collectToken);
    _collectToken = OnCollect.Subscribe([this, done = std::move(OnCollectAction)] {
        OnCollect.Unsubscribe(_collectToken);
        _collectToken = {};
        if (done) done();
    });
    _presenting = true;
    _collecting = false;
    if (IUIController* ui = Services::UI()) ui->HideAll();
    const UnlockBoxItem type = isLocation ? UnlockBoxItem::Location : UnlockBoxItem::Mechanic;
    // The handler is in place before the load starts, so the event cannot pass unheard. An older
    // pending handler goes first, or one load would present two items.
    ServicesEvents::OnSceneLoaded.Unsubscribe(_sceneToken);
    _sceneToken = ServicesEvents::OnSceneLoaded.Subscribe(this, [this, itemTemplate, type, name] {
        ServicesEvents::OnSceneLoaded.Unsubscribe(_sceneToken);
        _sceneToken = {};
        ShowUnlockBox(itemTemplate, type, name);
    });
    Debug::Log("Unlock box: opened for " + std::string(isLocation ? "location " : "mechanic ") + name);
    if (ISceneService* scenes = Services::Scene())
        StartRoutine(scenes->LoadScene(EngineConstants::SURPRIZE_BOX_INDEX, false, false));
    else
        Debug::LogWarning("Unlock box: no scene service to load the box");
}

void UnlockBoxService::ShowUnlockBox(const std::string& itemTemplate, UnlockBoxItem itemType,
                                     const std::string& name) {
    WireScreen();
    // Until ShowCollectButton sets this again, OnCollectButton turns presses away, so a box cannot
    // be collected half open.
    _collectShown = false;
    UnlockBoxUI* screen = Screen();
    if (screen) {
        screen->SetupSurprizeBox();
        screen->SetActive(true);
        if (screen->CollectButton) screen->CollectButton->gameObject().SetActive(false);
    }
    SurpriseBox* box = SurpriseBox::Instance.Get();
    if (!box) {
        // A box scene without its box: nothing to open, so the caption and collect show at once.
        Debug::LogError("Unlock box: the loaded scene has no SurpriseBox");
        ShowCollectButton(itemType, name);
        return;
    }
    // An empty template or a failed load leaves model null, and the box is still set up with it:
    // the taps, the burst and the collect button follow as usual, so the player can go on.
    engine::GameObject* model = itemTemplate.empty() ? nullptr : engine::Instantiate(engine::Template{itemTemplate});
    if (!itemTemplate.empty() && !model) Debug::LogWarning("Unlock box: no model in " + itemTemplate);
    box->Setup(model, itemType, [this, itemType, name] { ShowCollectButton(itemType, name); });
}

// Runs from the box's callback when the opening ends, or directly when the scene has no box.
// _collectShown is set last, once the caption and button are ready, and is what lets
// OnCollectButton through.
void UnlockBoxService::ShowCollectButton(UnlockBoxItem itemType, const std::string& name) {
    UnlockBoxUI* screen = Screen();
    if (!screen) return;
    const std::string kind = itemType == UnlockBoxItem::Location ? Localised("unlock_new_location", "NEW ROOM")
                                                                 : Localised("unlock_new_mechanic", "NEW MECHANIC");
    screen->Setup(kind, name);
    if (screen->CollectButton) screen->CollectButton->gameObject().SetActive(true);
    _collectShown = true;
}

void UnlockBoxService::OnCollectButton() {
    // Once per presentation, and only once the collect button was shown.
    if (!_presenting || !_collectShown || _collecting) return;
    // Set at once, while _presenting stays true through the unload, so a second press during that
    // time is turned away.
    _collecting = true;
    if (UnlockBoxUI* screen = Screen()) screen->SetActive(false);
    if (IUIController* ui = Services::UI()) ui->HideAll();
    // Scenes are unloaded only after the model is cleared, while the box that holds it can still
    // be reached.
    if (SurpriseBox* box = SurpriseBox::Instance.Get()) box->Clear();
    // The box's scene goes before the opener loads the next level: the scene service turns
    // a load down while an unload is under way.
    if (ISceneService* scenes = Services::Scene()) scenes->UnloadCurrentScene();
    StartRoutine(BonusRoom::WhenScenesAreFree([this] {
        // The flags are cleared before the event is raised: the opener may start the next
        // presentation from its callback, and ShowUnlockBox sets _presenting to true, which a
        // later reset would undo.
        _presenting = false;
        _collecting = false;
        _collectShown = false;
        Debug::Log("Unlock box: collected");
        OnCollect.Raise();
    }));
}

}  // namespace Tavro::Engine
