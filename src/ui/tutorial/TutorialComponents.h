#pragma once

/// The tutorial's components: the level's hint and its hand, the finger cursor.
void RegisterTutorialComponents();
