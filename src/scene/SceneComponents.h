#pragma once

/// Small self-contained scene helpers: animation offsets and events, replays of a clip on
/// showing, the slow-motion toggle, the delayed-click button, the material switch.
void RegisterSceneComponents();
