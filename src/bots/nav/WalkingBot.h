// WalkingBot: a navigation agent that notes each arrival in the log.
#pragma once

#include "src/bots/nav/NavigationAgentBase.h"

class WalkingBot final : public NavigationAgentBase {
public:
    static constexpr const char* TypeName = "WalkingBot";
    void fields(engine::Fields& f);

private:
    void Start() override;
    void GotPosition();
};
