/*
 * Loads a shipped JSON record and passes it to the caller's reader, logging whatever goes wrong.
 * Read checks that the file exists and gives its text to Parse, which insists on an object before
 * running the reader. Standard exceptions on either path become a warning and false.
 */
#include "src/game/levels/ShippedRecord.h"

#include <exception>

#include "engine/data/Assets.h"
#include "src/core/Debug.h"
#include "src/core/storage/JsonRecord.h"

namespace GameManagement::ShippedRecord {

bool Parse(const std::string& text, const std::string& source, const std::string& label, const std::string& without,
           const Reader& read) {
    try {
        const engine::Json j = engine::Json::parse(text);
        if (!j.is_object()) {
            Debug::LogWarning(label + ": " + source + " is not a JSON object; " + without);
            return false;
        }
        std::vector<std::string> problems;
        // The reader runs inside the try: if it throws, the result is false and the problems
        // gathered so far go unlogged.
        read(j, problems);
        for (const std::string& p : problems) Debug::LogWarning(label + ": " + source + ": " + p);
    } catch (const std::exception& e) {
        Debug::LogWarning(label + ": " + source + " not read (" + e.what() + "); " + without);
        return false;
    }
    // Dropped members do not count as failure: two problems give two log lines and still true.
    return true;
}

bool Read(const std::string& file, const std::string& label, const std::string& without, const Reader& read) {
    if (!engine::Assets::Exists(file)) {
        Debug::LogWarning(label + ": no " + file + "; " + without);
        return false;
    }
    try {
        return Parse(engine::Assets::ReadText(file), file, label, without, read);
    } catch (const std::exception& e) {
        Debug::LogWarning(label + ": " + file + " not read (" + e.what() + "); " + without);
        return false;
    }
}

}  // namespace GameManagement::ShippedRecord
