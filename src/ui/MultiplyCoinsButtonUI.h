// MultiplyCoinsButtonUI: the victory screen's claim button as the screen sees it. A press
// (the pointer going down on it) is raised as OnClick; enabled, the button pulses gently
// to draw the eye, disabled it stops listening and shows greyed out. The claim itself (the
// advert and the payout) stays with the button's own click, which the game service wires.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"

class MultiplyCoinsButtonUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "MultiplyCoinsButtonUI";
    /// The clip of an offered claim: a gentle pulse.
    static constexpr const char* LOOP = "MultipliyButtonLoop";
    /// The clip of a claim on offer no more: still and greyed.
    static constexpr const char* DEFAULT = "MultipliyButtonDisable";

    void fields(engine::Fields& f);

    /// Raised when the pointer goes down on the button while it is enabled.
    engine::Event<> OnClick;

    /// Listens for presses and pulses.
    void Enable();
    /// Ignores presses and shows greyed out.
    void Disable();
    /// Only the look: pulsing when an advert can pay the claim, greyed when none can. A
    /// greyed claim still listens, so a press stops the arrow and shows the "no video" sign.
    /// A disabled claim stays greyed whatever the advert's availability.
    void ShowOffered(bool offered);
    /// Whether presses are listened to.
    bool Enabled() const { return _trigger && _trigger->enabled(); }

private:
    void Awake() override;
    /// Pulses exactly while the claim listens and an advert can pay it.
    void Draw();

    engine::Ref<engine::ui::EventTrigger> _trigger;
    engine::Ref<engine::Animation> _animation;
    bool _offered = true;
};
