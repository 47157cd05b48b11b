#include "settings_fault.h"

#include <string>

namespace {

class SettingsFaultCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "settings file"; }

    std::string message(int value) const override {
        switch (static_cast<SettingsFault>(value)) {
        case SettingsFault::NotRegularFile:
            return "not a regular file";
        case SettingsFault::ForeignLink:
            return "a symbolic link that belongs to another user";
        case SettingsFault::SeveralNames:
            return "the file has other names (hard links)";
        }
        return "unknown fault";
    }
};

} // namespace

std::error_code make_error_code(SettingsFault fault) {
    static const SettingsFaultCategory category;
    return {static_cast<int>(fault), category};
}
