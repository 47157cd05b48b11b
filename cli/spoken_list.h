// Joins names the way segcode's messages list them: "a", "a and b", "a, b and c".
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline std::string spokenList(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}
