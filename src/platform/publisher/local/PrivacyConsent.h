// PrivacyConsent: the offline SDK's record of the player's privacy consent, kept in
// privacy.json in the data folder: {"required": false, "consent": true}. A real SDK asks
// the player's region and remembers the answer itself; here a developer writes the file
// to try the consent paths (e.g. "required": true shows the HUD's privacy button).
#pragma once

#include <string>

struct PrivacyConsent {
    static constexpr const char* FILE_NAME = "privacy.json";

    bool required = false;  // whether the player's region asks for a consent
    bool consent = true;    // whether the player has given it

    template <class V>
    void visit(V& v) {
        v("required", required);
        v("consent", consent);
    }

    /// The record of this run's data folder; a missing file gives the defaults, a broken
    /// one the defaults and a warning in the log.
    static PrivacyConsent Load();
    /// Writes the record over the file; a failure is logged and the record kept in memory.
    void Save() const;
    /// The file of this run's data folder.
    static std::string Path();
};
