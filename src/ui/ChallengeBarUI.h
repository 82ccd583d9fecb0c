// ChallengeBarUI: the progress bar of a challenge level at the top of the HUD: a fill and
// "passed / count", a bump each time a target is done and a bigger one, once, when all
// are. It reads the challenge through IChallengeProgress and holds no rules of its own.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/IChallengeProgress.h"

class ChallengeBarUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "ChallengeBarUI";
    void fields(engine::Fields& f);

    /// The challenge the bar follows (null: none, the bar reads 0 / 0).
    void SetProgress(IChallengeProgress* progress) { _progress.Reset(progress); }
    /// Whether the bar has shown the finished challenge since it was last shown.
    bool Finished() const { return _finished; }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    int Passed() const { return _progress ? _progress->Passed() : 0; }
    int Count() const { return _progress ? _progress->Count() : 0; }
    void RefreshText();
    void Play(const char* clip);

    engine::Ref<engine::ui::Image> _progressImage;
    engine::Ref<engine::ui::Text> _progressTextMesh;
    engine::Ref<engine::Animation> _animation;
    engine::AssetRef<engine::AnimationClip> _appearAnimation, _pulseAnimation, _victoryAnimation;
    engine::Ref<IChallengeProgress> _progress;
    int _lastPassed = 0;
    bool _finished = false;
};
