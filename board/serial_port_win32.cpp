#include "serial_port.h"

#include "system_error.h"
#include "wide_text.h"

#include <windows.h>

#include <algorithm>

struct SerialPort::Device {
    HANDLE handle = INVALID_HANDLE_VALUE;

    ~Device() {
        if (handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
    }
};

namespace {

// A failed open in the terms a person acts on. A COM port is never shared: the driver refuses a
// second program with "access denied".
BoardFault openFault(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_UNIT:
    case ERROR_DEV_NOT_EXIST:
        return boardFault(BoardFaultKind::NoSuchPort);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return boardFault(BoardFaultKind::Busy);
    }
    return boardFault(BoardFaultKind::PortFailed, systemError(static_cast<int>(error)));
}

// A read or write that fails on a port that was open: the device was unplugged, or its driver
// ended the transfer. Wine reports a serial device whose other end has hung up as not ready.
BoardFault transferFault(DWORD error) {
    switch (error) {
    case ERROR_NOT_READY:
    case ERROR_OPERATION_ABORTED:
    case ERROR_ACCESS_DENIED:
    case ERROR_BAD_COMMAND:
    case ERROR_GEN_FAILURE:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_INVALID_HANDLE:
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return boardFault(BoardFaultKind::WentAway);
    }
    return boardFault(BoardFaultKind::PortFailed, systemError(static_cast<int>(error)));
}

// "COM3" opens as \\.\COM3, which also reaches COM10 and above; a name already in that form is
// taken as it is.
std::wstring devicePath(const std::string& name) {
    const std::wstring wide = wideText(name);
    if (wide.rfind(L"\\\\.\\", 0) == 0)
        return wide;
    return L"\\\\.\\" + wide;
}

// Reads up to size bytes, waiting as the timeouts say; false with the error in GetLastError.
bool readWithin(HANDLE handle, COMMTIMEOUTS timeouts, char* buffer, DWORD size, DWORD& count) {
    return ::SetCommTimeouts(handle, &timeouts) &&
           ::ReadFile(handle, buffer, size, &count, nullptr);
}

DWORD milliseconds(BoardTime time) {
    return static_cast<DWORD>(std::max<BoardTime::rep>(time.count(), 0));
}

} // namespace

SerialPort::SerialPort() = default;

// Defined beside the device, which the pointer to it needs whole to delete it.
SerialPort::~SerialPort() {
    close();
}

BoardFault SerialPort::open(const std::string& name, unsigned baud) {
    close();
    if (name.empty())
        return boardFault(BoardFaultKind::NoSuchPort);
    const HANDLE handle = ::CreateFileW(devicePath(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return openFault(::GetLastError());
    device_ = std::make_unique<Device>();
    device_->handle = handle;

    DCB settings{};
    settings.DCBlength = sizeof settings;
    if (!::GetCommState(handle, &settings)) {
        close();
        return boardFault(BoardFaultKind::NotSerialPort);
    }
    settings.BaudRate = baud;
    settings.fBinary = TRUE;
    settings.fParity = FALSE;
    settings.fOutxCtsFlow = FALSE;
    settings.fOutxDsrFlow = FALSE;
    settings.fDtrControl = DTR_CONTROL_ENABLE;
    settings.fDsrSensitivity = FALSE;
    settings.fOutX = FALSE;
    settings.fInX = FALSE;
    settings.fNull = FALSE;
    settings.fRtsControl = RTS_CONTROL_ENABLE;
    settings.fAbortOnError = FALSE;
    settings.ByteSize = 8;
    settings.Parity = NOPARITY;
    settings.StopBits = ONESTOPBIT;
    if (!::SetCommState(handle, &settings)) {
        const DWORD error = ::GetLastError();
        close();
        return boardFault(BoardFaultKind::PortFailed, systemError(static_cast<int>(error)));
    }
    ::PurgeComm(handle, PURGE_RXCLEAR | PURGE_TXCLEAR);
    return {};
}

void SerialPort::close() {
    device_.reset();
}

bool SerialPort::isOpen() const {
    return device_ != nullptr;
}

BoardFault SerialPort::write(std::string_view bytes, BoardTime timeout) {
    if (!device_)
        return boardFault(BoardFaultKind::WentAway);
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.WriteTotalTimeoutConstant = std::max<DWORD>(milliseconds(timeout), 1);
    if (!::SetCommTimeouts(device_->handle, &timeouts))
        return transferFault(::GetLastError());
    DWORD written = 0;
    if (!::WriteFile(device_->handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr))
        return transferFault(::GetLastError());
    if (written < bytes.size())
        return boardFault(BoardFaultKind::NoAnswer);
    return {};
}

BoardFault SerialPort::read(std::string& received, BoardTime timeout) {
    if (!device_)
        return boardFault(BoardFaultKind::WentAway);
    // One byte is waited for with the total timeout alone, which every implementation of the COM
    // port API keeps (Wine does not return early on the documented MAXDWORD form); what else has
    // come is then taken without waiting.
    COMMTIMEOUTS firstByte{};
    firstByte.ReadTotalTimeoutConstant = std::clamp<DWORD>(milliseconds(timeout), 1, MAXDWORD - 1);
    COMMTIMEOUTS noWait{};
    noWait.ReadIntervalTimeout = MAXDWORD;
    char buffer[256];
    DWORD first = 0;
    DWORD more = 0;
    if (!readWithin(device_->handle, firstByte, buffer, 1, first))
        return transferFault(::GetLastError());
    if (first > 0 && !readWithin(device_->handle, noWait, buffer + 1, sizeof buffer - 1, more))
        return transferFault(::GetLastError());
    received.append(buffer, first + more);
    return {};
}
