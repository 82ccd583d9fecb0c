// ISplashScreen: what the start-up sequence drives on the splash screen while the game
// loads: the progress bar's fill and whether the logo and bar show.
#pragma once

class ISplashScreen {
public:
    virtual ~ISplashScreen() = default;
    /// Fill amount of the progress bar, 0..1.
    virtual void SetProgress(float progress) = 0;
    /// Shows or hides the splash objects.
    virtual void SetObjectsActive(bool active) = 0;
    virtual float Progress() const = 0;
    virtual bool ObjectsActive() const = 0;
};
