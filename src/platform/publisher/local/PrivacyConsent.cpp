/*
 * Loads and saves the consent record as a small JSON file; exceptions from reading, parsing or
 * writing end here as log warnings, so the caller carries on with a usable record.
 */
#include "src/platform/publisher/local/PrivacyConsent.h"

#include "engine/core/Paths.h"
#include "src/core/Debug.h"
#include "src/core/storage/AtomicFile.h"
#include "src/core/storage/JsonRecord.h"

namespace {
constexpr std::size_t MAX_BYTES = 4096;
}

std::string PrivacyConsent::Path() {
    return engine::Paths::persistentDataPath() + "/" + FILE_NAME;
}

PrivacyConsent PrivacyConsent::Load() {
    PrivacyConsent record;
    try {
        std::optional<std::string> text = AtomicFile::Read(Path(), MAX_BYTES);
        // An absent file is no error: it leaves before the parser, with the defaults and no
        // warning.
        if (!text) return record;
        JsonRecord::ReadRecord(JsonRecord::Json::parse(*text), record, false);
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("Privacy consent file ") + Path() +
                          " not read, using the defaults: " + e.what());
        // A new record, because the one above may have been partly filled before the exception.
        return PrivacyConsent{};
    }
    return record;
}

void PrivacyConsent::Save() const {
    try {
        AtomicFile::Write(Path(), JsonRecord::WriteRecord(*this).dump(2) + "\n");
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("Privacy consent file ") + Path() + " not written: " + e.what());
    }
}
