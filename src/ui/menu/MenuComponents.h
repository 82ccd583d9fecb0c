// The level menu's and roadmap's component types.
#pragma once

void RegisterMenuComponents();
