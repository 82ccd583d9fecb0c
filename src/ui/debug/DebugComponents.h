// The debug panel's component types.
#pragma once

void RegisterDebugComponents();
