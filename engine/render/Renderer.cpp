// Renderer: the frame's collection, the 2D passes and the bookkeeping common to backends.
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/FontCache.h"
#include "engine/render/SceneCollector.h"

namespace engine {

namespace {
Renderer* g_current = nullptr;
}

Renderer::Renderer() : _previous(g_current) {
    g_current = this;
}

Renderer::~Renderer() {
    Detach();
    if (g_current == this) g_current = _previous;
}

Renderer* Renderer::Current() {
    return g_current;
}

void Renderer::Attach(World& world) {
    // A new world may sit where a finished one was: look at its systems, not the address.
    const auto& systems = world.Systems();
    if (_world == &world && std::find(systems.begin(), systems.end(), this) != systems.end()) return;
    Detach();
    _world = &world;
    world.AddSystem(this);
}

void Renderer::Detach() {
    // Only a world that is still running can be told; a finished one holds no systems.
    if (_world && World::Current() == _world) _world->RemoveSystem(this);
    _world = nullptr;
}

int Renderer::AddUiPass(std::function<void(UiDrawList&)> pass, int order) {
    int id = _nextPassId++;
    _uiPasses.push_back({id, order, std::move(pass)});
    std::stable_sort(_uiPasses.begin(), _uiPasses.end(),
                     [](const UiPass& a, const UiPass& b) { return a.order < b.order; });
    return id;
}

int Renderer::AddCameraUiPass(std::function<void(UiDrawList&)> pass) {
    const int id = AddUiPass(std::move(pass));
    for (UiPass& p : _uiPasses)
        if (p.id == id) p.cameraSpace = true;
    return id;
}

void Renderer::RemoveUiPass(int id) {
    std::erase_if(_uiPasses, [id](const UiPass& p) { return p.id == id; });
}

Vec2 Renderer::MeasureText(const std::string& text, const TextStyle& style) const {
    return FontCache::Instance().Measure(text, style);
}

void Renderer::Render() {
    if (_skipWorkWithoutPixels && !DrawsPixels()) {
        _ui.Clear();
        ++_stats.frames;
        return;
    }
    World* w = _world ? _world : World::Current();
    _plan = w ? SceneCollector::Collect(*w, Screen::width(), Screen::height()) : FramePlan{};
    _frameUi.Clear();
    _frameUi.Append(_ui);
    _ui.Clear();
    for (const UiPass& p : std::vector<UiPass>(_uiPasses)) p.fn(p.cameraSpace ? _plan.cameraUi : _frameUi);

    Draw(_plan, _frameUi);

    ++_stats.frames;
    _stats.passes = _plan.passes.size();
    _stats.draws = _plan.DrawCount();
    _stats.triangles = _plan.TriangleCount();
    _stats.uiCommands = _frameUi.size() + _plan.cameraUi.size();
    for (CameraPass& p : _plan.passes)
        if (p.target && DrawsPixels()) p.target->MarkDrawn();
}

}  // namespace engine
