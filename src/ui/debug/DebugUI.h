// DebugUI: the developer's panel, present only when GameSettings.IsDebug is set (the
// --debug switch sets it for a run; five fingers or the D key open and close it). It
// shows the game's log, lists levels to jump to (by scene, in the configured order, by
// event type), switches options of the save (faces, green screen, hand, hidden HUD),
// jumps between the locations' colour schemes, grows and shrinks the sausage, and opens
// the frame counter.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/Debug.h"
#include "src/ui/BaseUI.h"

enum class LocationType : int;

class DebugUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "DebugUI";
    void fields(engine::Fields& f);

    /// The sausage's size factor set from the panel; 1 again at every level start.
    static inline float SausageSize = 1;
    /// Log lines kept in the view; older ones are dropped.
    static constexpr int MAX_LINES = 200;

    engine::Ref<engine::ui::Button> GreenScreenButton;
    engine::Ref<engine::GameObject> LabelObject;

    /// Whether the panel works at all (GameSettings.IsDebug when it was created).
    bool Enabled() const { return _enabled; }
    void SetActive(bool active) override;
    /// Opens or closes the panel (the debug gesture).
    void Toggle() { SetActive(!ActiveSelf()); }

    void Log(const std::string& message);
    void LogError(const std::string& message);
    void LogWarning(const std::string& message);
    void LogException(const std::string& message);
    /// Adds a line (rich text) to the log view.
    void DebugLog(const std::string& message);
    int LineCount() const;

    void ToogleFaces();
    void CustomColorScheme(LocationType location);
    void ToggleGreenScreen();
    /// Multiplies the sausage's size by `factor` (when there is a sausage).
    void ChangeSize(float factor);
    void UpdateButtonViews();
    engine::Routine LoadLevel(int buildIndex);

    /// "<color=#RRGGBBAA>message</color>".
    static std::string Colored(const engine::Color& color, const std::string& message);
    /// The panel's buttons by name, for the tests and the window driver.
    engine::ui::Button* ButtonNamed(const std::string& field);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Wire();
    void ShowOrHide(engine::Ref<engine::GameObject>& panel);
    engine::Routine ScrollToEnd();

    engine::Color _defaultButtonColor{1, 1, 1, 1}, _activeButtonColor{0.3f, 0.77f, 0.42f, 1};
    engine::Ref<engine::ui::RectTransform> _buttonsParent;
    engine::Ref<engine::ui::Button> _logButton, _buildLevelsButton, _configLevelsButton, _challengeLevelsButton,
        _fpsButton, _reloadDebugButton, _faceButton, _sizeUpButton, _sizeDownButton, _lightButton, _biegeButton,
        _blueButton, _purpleButton, _hideUIButton, _hideHandButton, _closeButton;
    engine::Ref<engine::GameObject> _logUI, _buildLevelsUI, _configLevelsUI, _challengeLevelsUI, _fpsUI;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::ui::RectTransform> _scrollView;
    engine::Color _logColor{1, 1, 1, 1}, _warningColor{1, 0.85f, 0.3f, 1}, _errorColor{1, 0.4f, 0.35f, 1};

    bool _enabled = false;
    bool _started = false;
    bool _awoken = false;
    std::unique_ptr<Debug::LogHandler> _logHandler;
    engine::EventToken _logToken, _errorToken, _warningToken, _exceptionToken, _initToken;
};
