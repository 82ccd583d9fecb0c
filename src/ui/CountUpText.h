// CountUpText: a number on a label counts up to each new value instead of jumping to it.
// Whatever code writes the label keeps writing the true text; after the other updates of
// the frame this component shows the number part of it on its way there (from 0 when the
// label is shown, from the last shown value after that), over `_duration` real seconds.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"

class CountUpText final : public engine::Component {
public:
    static constexpr const char* TypeName = "CountUpText";
    void fields(engine::Fields& f);

    /// The number on show this frame (-1 when the label holds none).
    long long Shown() const { return _shown; }
    /// Splits `text` around its first run of digits; false when it has none.
    static bool SplitNumber(const std::string& text, std::string& before, long long& number, std::string& after);

private:
    void OnEnable() override;
    void LateUpdate() override;

    float _duration = 0.6f;
    std::string _target;   // the true text, as last written by its owner
    std::string _written;  // what we put on the label last frame
    long long _from = 0, _to = 0, _shown = -1;
    float _t = 0;
    bool _fresh = true;  // just shown: count from 0
};
