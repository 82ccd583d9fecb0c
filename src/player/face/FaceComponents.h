#pragma once

/// The faces' moods and the onlooker.
void RegisterFaceComponents();
