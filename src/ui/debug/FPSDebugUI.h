// FPSDebugUI: the debug panel's frame counter: frame rate (average, current, minimum,
// maximum, coloured from red to green), the frame's update and drawing times, the
// allocator's memory, graphs of the last 75 frames, and the latest log line.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"
#include "src/ui/debug/FrameCounter.h"

class FPSDebugUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "FPSDebugUI";
    void fields(engine::Fields& f);

    const FrameCounter& counter() const { return _counter; }
    /// The gradient's colour at t (0..1, clamped) as RRGGBBAA.
    std::string GradientHex(float t) const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    engine::Routine Count();
    void Refresh();
    void Draw(engine::Ref<engine::ui::UILineRenderer>& line, const FrameCounter::Samples& values,
              const FrameCounter::FPS& range);

    std::vector<engine::Color> _colorGradient;  // stops, evenly spaced from 0 to 1
    bool _updateAlways = true;
    float _updateTime = 0.1f;
    engine::Ref<engine::ui::UILineRenderer> _fpsLine, _cpuLine, _gpuLine;
    engine::Ref<engine::ui::Text> _fpsText, _cpuText, _gpuText, _memoryText, _consoleText;
    std::string _fpsTemplate, _cpuTemplate, _gpuTemplate, _memoryTemplate;
    FrameCounter _counter;
    float _updateTimer = 0;
    int _framesSinceEnable = 0;
    std::chrono::steady_clock::time_point _updateAt, _lateAt;
    std::vector<engine::EventToken> _logTokens;
};
