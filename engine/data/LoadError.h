// LoadError: a broken scene, template or data file. The message names the file, the
// object and the field so that the author can find the mistake.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
