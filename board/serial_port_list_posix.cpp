#include "serial_port_list.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The names in folder that start with prefix, by number.
std::vector<std::string> namesIn(const fs::path& folder, std::string_view prefix) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
            names.push_back(name);
    }
    std::ranges::sort(names, portNameBefore);
    return names;
}

} // namespace

std::vector<SerialPortEntry> listSerialPortsIn(const std::string& devFolder) {
    const fs::path dev(devFolder);
    std::vector<SerialPortEntry> ports;
    std::set<std::string> reached;
    const fs::path byId = dev / "serial" / "by-id";
    for (const std::string& name : namesIn(byId, "")) {
        std::error_code error;
        const fs::path device = fs::canonical(byId / name, error);
        if (error)
            continue;
        ports.push_back({(byId / name).string(), device.string()});
        reached.insert(device.string());
    }
    for (const std::string_view prefix : {"ttyACM", "ttyUSB"}) {
        for (const std::string& name : namesIn(dev, prefix)) {
            std::error_code error;
            const std::string device = fs::canonical(dev / name, error).string();
            if (!reached.contains(error ? (dev / name).string() : device))
                ports.push_back({(dev / name).string(), std::string()});
        }
    }
    return ports;
}

std::vector<SerialPortEntry> listSerialPorts() {
    return listSerialPortsIn("/dev");
}
