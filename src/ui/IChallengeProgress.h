// IChallengeProgress: what the HUD's challenge bar reads from the level's challenge: how
// many of its targets are done and how many there are. The challenge mechanic implements
// it on one of its components and hands it to GameUI::ChallengeBar.
#pragma once

class IChallengeProgress {
public:
    virtual ~IChallengeProgress() = default;
    /// Targets done so far.
    virtual int Passed() const = 0;
    /// Targets of the challenge (0 while it has none).
    virtual int Count() const = 0;
};
