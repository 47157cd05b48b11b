#include "serial_port_list.h"

#include "wide_text.h"

#include <windows.h>

#include <algorithm>

std::vector<SerialPortEntry> listSerialPorts() {
    std::vector<SerialPortEntry> ports;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ,
                        &key) != ERROR_SUCCESS)
        return ports;
    // Each value is named after a driver's device and holds the port's name, "COM3".
    for (DWORD index = 0;; ++index) {
        wchar_t device[256];
        DWORD deviceLength = static_cast<DWORD>(std::size(device));
        wchar_t port[64];
        DWORD portBytes = sizeof port - sizeof(wchar_t);
        DWORD type = 0;
        const LONG result = ::RegEnumValueW(key, index, device, &deviceLength, nullptr, &type,
                                            reinterpret_cast<BYTE*>(port), &portBytes);
        if (result == ERROR_NO_MORE_ITEMS)
            break;
        if (result != ERROR_SUCCESS || type != REG_SZ)
            continue;
        std::wstring_view name(port, portBytes / sizeof(wchar_t));
        while (!name.empty() && name.back() == L'\0')
            name.remove_suffix(1);
        if (!name.empty())
            ports.push_back({utf8Text(name), utf8Text(std::wstring_view(device, deviceLength))});
    }
    ::RegCloseKey(key);
    std::ranges::sort(ports, [](const SerialPortEntry& a, const SerialPortEntry& b) {
        return portNameBefore(a.name, b.name);
    });
    return ports;
}
