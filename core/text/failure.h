// The one exception of the core: a number beyond the range of its type, or
// another arithmetic step that cannot give a result.
#pragma once

#include <stdexcept>

namespace tessarin {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace tessarin
