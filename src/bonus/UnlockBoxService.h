// UnlockBoxService: presents what the next level brings (a new location or a new level
// mechanic) in the surprise-box scene: the box is tapped open, the thing's model rises out,
// its caption and the collect button follow. Collecting unloads the box's scene and then
// lets the opener go on (to the next level).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/bonus/SurpriseBox.h"
#include "src/core/services/BonusServices.h"

class UnlockBoxUI;

namespace Tavro::Engine {

class UnlockBoxService final : public engine::Component, public IUnlockBoxService {
public:
    static constexpr const char* TypeName = "UnlockBoxService";
    static inline engine::Ref<UnlockBoxService> Instance;
    void fields(engine::Fields&) {}

    /// Loads the surprise-box scene and presents `itemTemplate` there; `OnCollectAction`
    /// runs once, after the player collected and the box's scene is gone.
    void ShowUnlockBox(const std::string& itemTemplate, bool isLocation, const std::string& name,
                       Action OnCollectAction) override;
    /// The display step on the loaded scene: the screen, the model in the box.
    void ShowUnlockBox(const std::string& itemTemplate, UnlockBoxItem itemType, const std::string& name);
    /// The box has opened: the caption and the collect button.
    void ShowCollectButton(UnlockBoxItem itemType, const std::string& name);
    /// The collect button: hides the screens, unloads the box, then raises OnCollect.
    void OnCollectButton();

    UnlockBoxUI* Screen() const;
    /// Raised once per presentation, after the box's scene is unloaded.
    engine::Event<> OnCollect;
    /// A presentation is under way (from the load to the end of the unload).
    bool Presenting() const { return _presenting; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void WireScreen();

    engine::Ref<UnlockBoxUI> _wired;
    engine::EventToken _collectToken, _sceneToken;
    bool _presenting = false, _collectShown = false, _collecting = false;
};

}  // namespace Tavro::Engine
