// The serial port and the link on POSIX systems, against pseudo-terminals whose other side the
// test plays: the faults of opening, a board that answers, one that goes away, and a port that
// one link holds. Timeouts are the protocol's business and are tested there, with a fake clock.
#include "board_link.h"
#include "serial_port_list.h"
#include "settings_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace {

// A pseudo-terminal: the port's name, and the other side, where a board would be.
class PseudoTerminal {
public:
    PseudoTerminal() {
        int port = -1;
        char name[256];
        EXPECT_EQ(::openpty(&board_, &port, name, nullptr, nullptr), 0);
        termios settings{};
        ::tcgetattr(port, &settings);
        ::cfmakeraw(&settings);
        ::tcsetattr(port, TCSANOW, &settings);
        // Kept open, as a board keeps its side, so that the terminal outlives each open.
        port_ = port;
        name_ = name;
    }
    ~PseudoTerminal() {
        closeBoard();
        ::close(port_);
    }

    const std::string& name() const { return name_; }
    int port() const { return port_; }

    // Reads what the host sent until it holds want, for at most two seconds.
    std::string readUntil(const std::string& want) {
        std::string got;
        while (got.find(want) == std::string::npos) {
            pollfd entry{board_, POLLIN, 0};
            if (::poll(&entry, 1, 2000) <= 0)
                break;
            char buffer[64];
            const ssize_t count = ::read(board_, buffer, sizeof buffer);
            if (count <= 0)
                break;
            got.append(buffer, static_cast<std::size_t>(count));
        }
        return got;
    }

    void send(const std::string& bytes) {
        EXPECT_EQ(::write(board_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // The board goes away, as an unplugged USB serial port does.
    void closeBoard() {
        if (board_ >= 0)
            ::close(board_);
        board_ = -1;
    }

private:
    int board_ = -1;
    int port_ = -1;
    std::string name_;
};

using SerialPortTest = SettingsFolder;

TEST_F(SerialPortTest, OpenFaultsSayWhatIsWrong) {
    writeFile("file", "not a port");
    std::filesystem::create_directory(pathOf("folder"));
    struct Row {
        const char* name;
        std::string path;
        BoardFaultKind kind;
    };
    const Row rows[] = {
        {"missing", filePath("ttyACM7"), BoardFaultKind::NoSuchPort},
        {"through a missing folder", filePath("none/ttyACM7"), BoardFaultKind::NoSuchPort},
        {"a file", filePath("file"), BoardFaultKind::NotSerialPort},
        {"a folder", filePath("folder"), BoardFaultKind::NotSerialPort},
        {"a device that is no terminal", "/dev/null", BoardFaultKind::NotSerialPort},
    };
    for (const Row& row : rows) {
        SerialPort port;
        EXPECT_EQ(port.open(row.path, DefaultBaudRate).kind, row.kind) << row.name;
        EXPECT_FALSE(port.isOpen()) << row.name;
    }
}

TEST_F(SerialPortTest, PortTheUserMayNotOpenIsRefused) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root opens any file";
    writeFile("locked", "");
    std::filesystem::permissions(pathOf("locked"), std::filesystem::perms::none);
    SerialPort port;
    EXPECT_EQ(port.open(filePath("locked"), DefaultBaudRate).kind,
              BoardFaultKind::PermissionDenied);
}

TEST(SerialPort, PortAnotherProgramHoldsIsBusy) {
    PseudoTerminal terminal;
    // A serial monitor that keeps the port to itself locks it; root is refused too.
    const int monitor = ::open(terminal.name().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(monitor, 0);
    ASSERT_EQ(::flock(monitor, LOCK_EX | LOCK_NB), 0);
    SerialPort port;
    EXPECT_EQ(port.open(terminal.name(), DefaultBaudRate).kind, BoardFaultKind::Busy);
    ::close(monitor);
    EXPECT_FALSE(port.open(terminal.name(), DefaultBaudRate));
}

TEST(BoardLink, GreetsPutsAndLetsThePortGo) {
    PseudoTerminal terminal;
    std::string heard;
    std::thread board([&terminal, &heard] {
        heard = terminal.readUntil("?\n");
        terminal.send("Segmentor board 1\r\n");
        heard += terminal.readUntil("DA\n");
        terminal.send("ok DA\r\n");
    });
    BoardLink link;
    const BoardFault opened = link.open(terminal.name(), 9600);
    const BoardFault put = opened ? opened : link.put(0xDA);
    board.join();
    EXPECT_FALSE(opened) << boardFaultText(opened);
    EXPECT_FALSE(put) << boardFaultText(put);
    EXPECT_EQ(heard, "\n?\nDA\n");
    EXPECT_TRUE(link.isOpen());

    // While the link holds the port, no other program gets it.
    SerialPort second;
    EXPECT_EQ(second.open(terminal.name(), DefaultBaudRate).kind, BoardFaultKind::Busy);
    link.close();
    EXPECT_FALSE(second.open(terminal.name(), DefaultBaudRate));
}

TEST(BoardLink, BoardThatGoesAwayMidPutIsAFault) {
    PseudoTerminal terminal;
    std::thread board([&terminal] {
        terminal.readUntil("?\n");
        terminal.send("Segmentor board 1\r\n");
        terminal.readUntil("\n");
        terminal.closeBoard();
    });
    BoardLink link;
    const BoardFault opened = link.open(terminal.name());
    const BoardFault put = opened ? opened : link.put(0x01);
    board.join();
    EXPECT_FALSE(opened) << boardFaultText(opened);
    EXPECT_EQ(put.kind, BoardFaultKind::WentAway) << boardFaultText(put);
    EXPECT_EQ(put.port, terminal.name());
    EXPECT_FALSE(link.isOpen());
}

TEST_F(SerialPortTest, PortsAreListedStableNamesFirst) {
    namespace fs = std::filesystem;
    for (const char* device : {"ttyACM0", "ttyACM10", "ttyACM2", "ttyUSB0", "ttyS0", "tty1"})
        writeFile(device, "");
    fs::create_directories(pathOf("serial/by-id"));
    fs::create_symlink("../../ttyACM2", pathOf("serial/by-id/usb-Arduino_Uno_1234-if00"));
    fs::create_symlink("../../ttyUSB0", pathOf("serial/by-id/usb-FTDI_FT232R_A5-if00-port0"));
    fs::create_symlink("../../ttyACM9", pathOf("serial/by-id/usb-gone-if00"));

    const std::vector<SerialPortEntry> ports = listSerialPortsIn(folder().string());
    std::vector<std::string> lines;
    for (const SerialPortEntry& port : ports)
        lines.push_back(port.name + (port.device.empty() ? "" : " -> " + port.device));
    const std::string dev = folder().string();
    const std::vector<std::string> expected = {
        dev + "/serial/by-id/usb-Arduino_Uno_1234-if00 -> " + dev + "/ttyACM2",
        dev + "/serial/by-id/usb-FTDI_FT232R_A5-if00-port0 -> " + dev + "/ttyUSB0",
        dev + "/ttyACM0",
        dev + "/ttyACM10",
    };
    EXPECT_EQ(lines, expected);
}

TEST(SerialPortList, NamesAreOrderedByTheirNumbers) {
    std::vector<std::string> names = {"COM10", "COM2", "ttyACM1", "COM1", "ttyACM01", "COM"};
    std::ranges::sort(names, portNameBefore);
    const std::vector<std::string> expected = {"COM",   "COM1",     "COM2",
                                               "COM10", "ttyACM01", "ttyACM1"};
    EXPECT_EQ(names, expected);
}

} // namespace
