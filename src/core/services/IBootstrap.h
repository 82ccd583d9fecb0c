// Marker interface of the bootstrap component (it declares no operations).
#pragma once

class IBootstrap {
public:
    virtual ~IBootstrap() = default;
};
