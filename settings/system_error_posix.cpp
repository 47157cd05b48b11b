#include "system_error.h"

#include <cerrno>

std::error_code lastSystemError() {
    return systemError(errno);
}

std::error_code systemError(int error) {
    return {error, std::generic_category()};
}
