#include "serial_port_list.h"

#include <cstddef>
#include <string_view>

namespace {

// Where a name's last run of digits starts; its size when it ends in none.
std::size_t numberStart(std::string_view name) {
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    return start;
}

} // namespace

bool portNameBefore(const std::string& a, const std::string& b) {
    const std::size_t aStart = numberStart(a);
    const std::size_t bStart = numberStart(b);
    const std::string_view aText(a.data(), aStart);
    const std::string_view bText(b.data(), bStart);
    if (aText != bText)
        return aText < bText;
    // Leading zeros aside, the longer run of digits is the larger number.
    std::string_view aDigits = std::string_view(a).substr(aStart);
    std::string_view bDigits = std::string_view(b).substr(bStart);
    while (aDigits.size() > 1 && aDigits.front() == '0')
        aDigits.remove_prefix(1);
    while (bDigits.size() > 1 && bDigits.front() == '0')
        bDigits.remove_prefix(1);
    if (aDigits.size() != bDigits.size())
        return aDigits.size() < bDigits.size();
    if (aDigits != bDigits)
        return aDigits < bDigits;
    return a < b;
}
