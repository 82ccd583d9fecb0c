/*
 * Loads font assets from JSON and turns them into faces that can be drawn. ResolvePath fetches an
 * asset through AssetRef, then Resolve walks its fallback chain until a font file is found on
 * disk. Load keeps its results in a cache for the whole run, failures included, and warnings about
 * missing fonts are printed once per distinct text.
 */
#include "src/core/config/FontAsset.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/data/FieldCodecs.h"
#include "src/core/Debug.h"

namespace {

std::string FilePath(const std::string& file) {
    // An empty name stays empty, so callers can still read it as "no file" instead of getting the
    // assets folder itself.
    if (file.empty() || file.front() == '/') return file;
    return engine::Assets::FullPath(file);
}

void LogOnce(const std::string& message) {
    static std::set<std::string> logged;
    if (logged.insert(message).second) Debug::LogWarning(message);
}

}  // namespace

bool FontAsset::Installed() const {
    // With an error code, a failed file lookup counts as not installed instead of throwing.
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(FilePath(file), ec);
}

FontFace FontAsset::Resolve(const std::string& assetPath) const {
    const FontAsset* font = this;
    std::string path = assetPath;
    // Owns the fallback being examined; without it the raw font pointer could outlive its asset.
    std::shared_ptr<FontAsset> hold;
    for (int depth = 0; font && depth < 8; ++depth) {  // the depth ends a loop of fallbacks
        if (font->Installed()) {
            std::error_code ec;
            std::string bold = FilePath(font->boldFile);
            // A missing bold file only drops the bold face; the regular font is still used.
            if (!bold.empty() && !std::filesystem::is_regular_file(bold, ec)) bold.clear();
            return FontFace{FilePath(font->file), bold, font->index, path};
        }
        if (font->fallback.empty()) break;
        // Logged before path moves on, so the message names the font that is missing as well as
        // its replacement.
        LogOnce("Font " + path + ": " + font->file + " is not installed, using " + font->fallback);
        path = font->fallback;
        hold = engine::AssetRef<FontAsset>(path).Get();
        font = hold.get();
    }
    LogOnce("Font " + assetPath + ": no font file is installed, using the default font");
    return FontFace{};
}

FontFace FontAsset::ResolvePath(const std::string& path) {
    if (path.empty()) return FontFace{};
    std::shared_ptr<FontAsset> font = engine::AssetRef<FontAsset>(path).Get();
    return font ? font->Resolve(path) : FontFace{};
}

std::shared_ptr<FontAsset> engine::AssetLoader<FontAsset>::Load(const std::string& path) {
    static std::map<std::string, std::shared_ptr<FontAsset>> cache;
    // The assets root is part of the key, so the same relative path under another root is loaded
    // separately.
    auto key = engine::Assets::Root() + "|" + path;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<FontAsset> font;
    try {
        engine::Json j = engine::Assets::ReadJson(path);
        engine::FieldContext ctx;
        ctx.file = path;
        font = std::make_shared<FontAsset>();
        engine::ReadFields(j, *font, ctx);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Font asset could not be read: ") + e.what());
        // A read that fails midway may leave a half-filled font, so it is discarded. The null is
        // cached below, and later calls neither read the file nor log the error again.
        font = nullptr;
    }
    cache[key] = font;
    return font;
}

void FontAsset::fields(engine::Fields& f) {
    f("file", file);
    f("boldFile", boldFile);
    f("index", index);
    f("fallback", fallback);
}
