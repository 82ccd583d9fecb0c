// UnlockBoxUI: the surprise box's screen: "a surprise!" and the tap hint while the box is
// closed, then what the box held ("new: SAW", "new room: GARAGE") and the collect button.
// The unlock box service fills and shows it; the box switches the tap hint.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

class UnlockBoxUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "UnlockBoxUI";
    void fields(engine::Fields& f);

    /// The closed box: the title shows, what it held does not.
    void SetupSurprizeBox();
    /// The opened box: the title gives way to `kind` ("NEW MECHANIC") over `name`.
    void Setup(const std::string& kind, const std::string& name);
    /// Shows or hides the tap hint (the finger and "tap to open").
    void SetTapToOpenActive(bool shown);
    bool TapToOpenActive() const;

    engine::Ref<engine::ui::Button> CollectButton;
    engine::Ref<engine::ui::Text> _titleTextMesh, _unlockTextMesh, _unlockKindText;
    engine::Ref<engine::GameObject> _tapToOpen, _fingerImage;
};
