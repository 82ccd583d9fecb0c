// FontAsset: a font as the game names it: a font file (a system font under /usr/share/fonts
// or a file under assets/), the face of a collection (.ttc), the bold file, and the font
// asset to use instead when the file is not installed on this machine. Stored as a small
// JSON file under assets/fonts/ and referenced by its path:
//
//   {"file": "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "index": 0,
//    "boldFile": "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
//    "fallback": "fonts/DejaVuSans.json"}
//
// Resolve() follows the fallbacks to the first font whose file exists and gives the
// FontFace that text components draw with.
#pragma once

#include <memory>
#include <string>

#include "engine/data/AssetRef.h"
#include "engine/data/FieldsFwd.h"

/// A font ready to draw with: the file to open and the face of a collection.
struct FontFace {
    std::string file;      // empty: the renderer's default font
    std::string boldFile;  // empty: no bold face
    int index = 0;         // face of a collection (.ttc)
    std::string asset;     // the font asset it came from ("fonts/DejaVuSans.json")

    bool operator==(const FontFace&) const = default;
};

struct FontAsset {
    std::string file;
    std::string boldFile;
    int index = 0;
    std::string fallback;  // font asset path used when `file` is not installed

    void fields(engine::Fields& f);

    /// True when the font file exists (absolute, or relative to the assets folder).
    bool Installed() const;
    /// This font, or the first installed one along its fallbacks (each missing file is
    /// logged once); the renderer's default (an empty file) when none is installed.
    FontFace Resolve(const std::string& assetPath) const;
    /// The face of `path`'s font asset, resolved; the default face for an empty path.
    static FontFace ResolvePath(const std::string& path);
};

template <>
struct engine::AssetLoader<FontAsset> {
    /// The font asset at `path` (relative to the assets folder); null (logged) when broken.
    static std::shared_ptr<FontAsset> Load(const std::string& path);
};
