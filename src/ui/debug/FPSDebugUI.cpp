/*
 * Times each frame while the component is enabled and writes the results to labels and line
 * graphs. Update and LateUpdate only stamp the clock; the Count routine resumes at the end of the
 * frame, turns the stamps into durations, feeds them to the counter and at intervals calls
 * Refresh. Awake has to run before the first Refresh, because it keeps the labels' initial texts
 * as the format templates that Refresh fills in. Log lines take a separate path, from the Debug
 * events straight to the console text.
 */
#include "src/ui/debug/FPSDebugUI.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Debug.h"
#include "src/core/Format.h"
#include "src/platform/device/MemoryUse.h"

namespace {
std::string Fixed(float v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, double(v));
    return buf;
}
std::string Hex(const engine::Color& c) {
    // Adding 0.5 makes the cut to int round to the nearest value: 0.5 becomes 128, printed as 80.
    auto byte = [](float v) { return int(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}
float Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<float, std::milli>(d).count(); }
}  // namespace

void FPSDebugUI::Awake() {
    auto capture = [](engine::Ref<engine::ui::Text>& t, std::string& into) {
        if (t) into = t->text();
    };
    capture(_fpsText, _fpsTemplate);
    capture(_cpuText, _cpuTemplate);
    capture(_gpuText, _gpuTemplate);
    capture(_memoryText, _memoryTemplate);
    engine::Ref<FPSDebugUI> self(this);
    auto console = [self](const std::string& line) {
        if (self && self->_consoleText) self->_consoleText->SetText(line);
    };
    // The order matters, since OnDestroy releases the tokens by position: exception is third and
    // warning fourth.
    _logTokens = {Debug::OnLog.Subscribe(this, console), Debug::OnError.Subscribe(this, console),
                  Debug::OnException.Subscribe(this, console), Debug::OnWarning.Subscribe(this, console)};
}

void FPSDebugUI::OnDestroy() {
    Debug::OnLog.Unsubscribe(_logTokens[0]);
    Debug::OnError.Unsubscribe(_logTokens[1]);
    Debug::OnException.Unsubscribe(_logTokens[2]);
    Debug::OnWarning.Unsubscribe(_logTokens[3]);
}

void FPSDebugUI::OnEnable() {
    _counter = FrameCounter();  // the range runs from this showing on
    _framesSinceEnable = 0;
    _updateTimer = 0;
    // Both stamps are reset so that a routine pass before the next Update measures from this
    // moment, not from an earlier showing.
    _updateAt = _lateAt = std::chrono::steady_clock::now();
    StartRoutine(Count());
}

void FPSDebugUI::OnDisable() { StopAllRoutines(); }

void FPSDebugUI::Update() { _updateAt = std::chrono::steady_clock::now(); }
void FPSDebugUI::LateUpdate() { _lateAt = std::chrono::steady_clock::now(); }

std::string FPSDebugUI::GradientHex(float t) const {
    if (_colorGradient.empty()) return "FFFFFFFF";
    if (_colorGradient.size() == 1) return Hex(_colorGradient.front());
    const float x = std::clamp(t, 0.0f, 1.0f) * float(_colorGradient.size() - 1);
    // The cap keeps i + 1 inside the list at t = 1: with three stops x is 2, i stays 1 and k is 1,
    // which gives the last stop. At t = 0.75, x is 1.5 and the last two stops mix evenly.
    const std::size_t i = std::min(std::size_t(x), _colorGradient.size() - 2);
    const float k = x - float(i);
    const engine::Color& a = _colorGradient[i];
    const engine::Color& b = _colorGradient[i + 1];
    return Hex(engine::Color(a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k));
}

engine::Routine FPSDebugUI::Count() {
    for (;;) {
        co_await engine::EndOfFrame();
        const auto now = std::chrono::steady_clock::now();
        const float fps = FrameCounter::RateOf(engine::Time::unscaledDeltaTime());
        // The CPU figure runs from Update to LateUpdate and the GPU figure from LateUpdate to this
        // point, so the second is elapsed clock time and not a reading from the graphics device.
        _counter.Add(fps, Ms(_lateAt - _updateAt), Ms(now - _lateAt), _updateAlways);
        ++_framesSinceEnable;
        _updateTimer += engine::Time::unscaledDeltaTime();
        // The first refresh comes no sooner than the sixth frame after enabling, even if the timer
        // is already due.
        if (_framesSinceEnable > 5 && _updateTimer >= _updateTime) {
            _updateTimer = 0;
            // With _updateAlways off the lists gain one sample per refresh, so the graph covers a
            // longer time, while minimum, maximum and average still take in every counted frame.
            if (!_updateAlways) _counter.AppendSamples();
            Refresh();
        }
    }
}

void FPSDebugUI::Draw(engine::Ref<engine::ui::UILineRenderer>& line, const FrameCounter::Samples& values,
                      const FrameCounter::FPS& range) {
    if (!line) return;
    auto* rect = line->GetComponent<engine::ui::RectTransform>();
    // Graph points lie in -1..1, so half the size stretches them over the rectangle: 300 by 100
    // gives x from -150 and y within -50..50.
    const engine::Vec2 half = rect ? rect->rect().size() * 0.5f : engine::Vec2(1, 1);
    std::vector<engine::Vec2> points = FrameCounter::GraphPoints(values, range.MinFPS, range.MaxFPS);
    for (engine::Vec2& p : points) p *= half;  // the line draws in its own canvas units
    line->SetPoints(std::move(points));
}

void FPSDebugUI::Refresh() {
    const FrameCounter::FPS& fps = _counter.fps();
    Draw(_fpsLine, _counter.fpsValues(), fps);
    Draw(_cpuLine, _counter.cpuValues(), _counter.cpu());
    Draw(_gpuLine, _counter.gpuValues(), _counter.gpu());
    // The colour runs over 20 to 50 frames per second: 35 gives 0.5, and GradientHex clamps rates
    // outside that span.
    if (_fpsText)
        _fpsText->SetText(Format(_fpsTemplate, Fixed(fps.AverageFPS, 0), Fixed(fps.CurrentFPS, 0), Fixed(fps.MinFPS, 0),
                                 Fixed(fps.MaxFPS, 0), GradientHex((fps.CurrentFPS - 20) / 30)));
    if (_cpuText) _cpuText->SetText(Format(_cpuTemplate, Fixed(_counter.cpu().CurrentFPS, 2)));
    if (_gpuText) _gpuText->SetText(Format(_gpuTemplate, Fixed(_counter.gpu().CurrentFPS, 2)));
    if (_memoryText) {
        const MemoryUse m = MemoryUse::Now();
        _memoryText->SetText(Format(_memoryTemplate, Fixed(float(m.allocated) / 1e6f, 1),
                                    Fixed(float(m.reserved) / 1e6f, 1), Fixed(float(m.unusedReserved) / 1e6f, 1)));
    }
}

void FPSDebugUI::fields(engine::Fields& f) {
    f("_colorGradient", _colorGradient)("_updateAlways", _updateAlways)("_updateTime", _updateTime);
    f("_fpsLine", _fpsLine)("_cpuLine", _cpuLine)("_gpuLine", _gpuLine);
    f("_fpsText", _fpsText)("_cpuText", _cpuText)("_gpuText", _gpuText)("_memoryText", _memoryText);
    f("_consoleText", _consoleText);
}
