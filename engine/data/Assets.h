// Assets: files under the assets folder, addressed by paths relative to it
// ("scenes/00_Bootstrap.json", "templates/Star.json", "GameSettings.json").
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"

namespace engine {

class Assets {
public:
    static void SetRoot(const std::string& directory);
    static const std::string& Root();
    static std::string FullPath(const std::string& relativePath);
    static bool Exists(const std::string& relativePath);
    /// Parses a JSON file; throws LoadError naming the file on a missing or broken one.
    static Json ReadJson(const std::string& relativePath);
    /// ReadJson for files read again and again (templates): the parsed document is kept
    /// and a copy handed out while the file keeps its size and modification time.
    static Json ReadJsonKept(const std::string& relativePath);
    /// From now on ReadJson and ReadJsonKept hand out `document` for this path in place of
    /// the file's text, until UnpinAll: a level author's live reload builds a level from
    /// the last good versions of its files this way while one of them is broken on disk.
    static void Pin(const std::string& relativePath, Json document);
    static void UnpinAll();
    /// Reads a whole file; throws LoadError when it cannot.
    static std::string ReadText(const std::string& relativePath);

    /// A data asset (a type with fields()) read from "<name>.json", shared and loaded on
    /// first use. A missing or broken file is logged and gives the type's defaults.
    template <class T>
    static std::shared_ptr<T> LoadData(const std::string& name) {
        static std::map<std::string, std::shared_ptr<T>> cache;
        auto& slot = cache[Root() + "|" + name];
        if (slot) return slot;
        slot = std::make_shared<T>();
        std::string path = name + ".json";
        try {
            Json j = ReadJson(path);
            FieldContext ctx;
            ctx.file = path;
            ReadFields(j, *slot, ctx);
        } catch (const std::exception& e) {
            Log::Error(std::string("asset ") + path + " could not be read, using defaults: " + e.what());
            slot = std::make_shared<T>();
        }
        return slot;
    }
};

template <class T>
struct FieldCodec<AssetRef<T>> {
    static void Read(const Json& j, AssetRef<T>& v, FieldContext& c) {
        if (j.is_null()) {
            v = AssetRef<T>();
            return;
        }
        if (!j.is_string()) c.Fail("expected an asset path, got " + j.dump());
        std::string path = j.get<std::string>();
        if (!Assets::Exists(path)) c.Fail("no asset file '" + path + "'");
        v = AssetRef<T>(path);
    }
    static Json Write(const AssetRef<T>& v, FieldContext&) {
        return v.empty() ? Json(nullptr) : Json(v.path());
    }
};

}  // namespace engine
