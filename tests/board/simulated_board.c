/* A simulated Arduino Uno for the tests: runs a firmware on simavr's ATmega328P at 16 MHz, joins
 * its serial port (UART 0) to a new pseudo-terminal, and logs the levels of its pins each time
 * the board ends a line, which the firmware does only once the pins show a byte.
 *
 * Usage: simulated_board FIRMWARE.elf LINK LOG
 * LINK is made a symbolic link to the pseudo-terminal, for the programs under test to open, once
 * the firmware is loaded. Each line of LOG is the levels
 * of the Uno's pins 0 to 19 (D0-D13, then A0-A5), '1' or '0' for an output and '-' for an input,
 * a space, and the line the board sent. Simulated time is held to wall-clock time, so that the
 * board neither spins nor runs late. SIGTERM or SIGINT ends it and removes LINK. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include "avr_ioport.h"
#include "avr_uart.h"
#include "sim_avr.h"
#include "sim_elf.h"
#include "sim_irq.h"
#include "sim_time.h"

enum { PinCount = 20, LineLength = 128, InputLength = 4096 };

/* How often the simulation looks at the pseudo-terminal and at the clock: 250 microseconds. */
#define TICK_US 250

static volatile sig_atomic_t stopping;
static int master = -1;
static FILE* logFile;
static const char* linkPath;

/* The ports' pin levels and directions, as the I/O ports last reported them. */
static uint8_t levels[3], outputs[3];
/* The line the board is sending, and the bytes the host sent that the UART has not taken. */
static char line[LineLength];
static size_t lineUsed;
static uint8_t input[InputLength];
static size_t inputStart, inputEnd;
static int uartFull;
static avr_irq_t* uartInput;
static struct timespec startTime;

static void stop(int signal) {
    (void)signal;
    stopping = 1;
}

/* The Uno's pin numbers on the ATmega328P's ports: D0-D7 on port D, D8-D13 on port B, A0-A5 on
 * port C. */
static int pinPort(int pin) {
    return pin < 8 ? 2 : pin < 14 ? 0 : 1;
}

static int pinBit(int pin) {
    return pin < 8 ? pin : pin < 14 ? pin - 8 : pin - 14;
}

static void logLine(void) {
    char text[PinCount + 1];
    for (int pin = 0; pin < PinCount; ++pin) {
        const int port = pinPort(pin), bit = pinBit(pin);
        text[pin] = !(outputs[port] >> bit & 1) ? '-' : (levels[port] >> bit & 1) ? '1' : '0';
    }
    text[PinCount] = '\0';
    fprintf(logFile, "%s %.*s\n", text, (int)lineUsed, line);
    fflush(logFile);
}

static void pinsChanged(avr_irq_t* irq, uint32_t value, void* param) {
    (void)irq;
    levels[(intptr_t)param] = (uint8_t)value;
}

static void directionsChanged(avr_irq_t* irq, uint32_t value, void* param) {
    (void)irq;
    outputs[(intptr_t)param] = (uint8_t)value;
}

/* A byte the board sends: to the pseudo-terminal, and at a line end the pins to the log, before
 * the line end goes out, so that a host that has read the answer finds the log written. */
static void boardSent(avr_irq_t* irq, uint32_t value, void* param) {
    (void)irq;
    (void)param;
    const char ch = (char)value;
    if (ch == '\r' || ch == '\n') {
        /* The host takes either as the line's end, so the line is logged at the first; the
         * second of CR LF ends no line. */
        if (lineUsed > 0)
            logLine();
        lineUsed = 0;
    } else if (lineUsed < LineLength) {
        line[lineUsed++] = ch;
    }
    /* A host that reads nothing leaves the terminal's buffer full; the byte is then lost, as on
     * a real line. */
    if (write(master, &ch, 1) < 0 && errno != EAGAIN)
        stopping = 1;
}

static void feedUart(void) {
    while (!uartFull && inputStart < inputEnd)
        avr_raise_irq(uartInput, input[inputStart++]);
    if (inputStart == inputEnd)
        inputStart = inputEnd = 0;
}

static void uartFilled(avr_irq_t* irq, uint32_t value, void* param) {
    (void)irq;
    (void)value;
    (void)param;
    uartFull = 1;
}

static void uartDrained(avr_irq_t* irq, uint32_t value, void* param) {
    (void)irq;
    (void)value;
    (void)param;
    uartFull = 0;
    feedUart();
}

static void readHost(void) {
    if (inputEnd == InputLength)
        return;
    const ssize_t count = read(master, input + inputEnd, InputLength - inputEnd);
    if (count > 0)
        inputEnd += (size_t)count;
}

static long long wallMicroseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - startTime.tv_sec) * 1000000LL + (now.tv_nsec - startTime.tv_nsec) / 1000;
}

/* Every tick: take what the host sent, and when the simulation is ahead of the clock, wait for
 * the clock or for the host, whichever comes first. */
static avr_cycle_count_t tick(avr_t* avr, avr_cycle_count_t when, void* param) {
    (void)param;
    const long long ahead = (long long)avr_cycles_to_usec(avr, when) - wallMicroseconds();
    if (ahead > 0) {
        struct pollfd entry = {master, POLLIN, 0};
        const struct timespec wait = {ahead / 1000000, (ahead % 1000000) * 1000};
        ppoll(&entry, 1, &wait, NULL);
    }
    readHost();
    feedUart();
    return when + avr_usec_to_cycles(avr, TICK_US);
}

static void listen(avr_t* avr, uint32_t ioctl, int irq, avr_irq_notify_t notify, void* param) {
    avr_irq_register_notify(avr_io_getirq(avr, ioctl, irq), notify, param);
}

int main(int argc, char* argv[]) {
    if (argc != 4) {
        fprintf(stderr, "usage: simulated_board FIRMWARE.elf LINK LOG\n");
        return 2;
    }
    linkPath = argv[2];
    logFile = fopen(argv[3], "w");
    if (!logFile) {
        perror(argv[3]);
        return 1;
    }

    elf_firmware_t firmware;
    memset(&firmware, 0, sizeof firmware);
    if (elf_read_firmware(argv[1], &firmware) != 0) {
        fprintf(stderr, "simulated_board: cannot read %s\n", argv[1]);
        return 1;
    }
    avr_t* avr = avr_make_mcu_by_name("atmega328p");
    if (!avr || avr_init(avr) != 0) {
        fprintf(stderr, "simulated_board: no ATmega328P in simavr\n");
        return 1;
    }
    firmware.frequency = 16000000;
    strcpy(firmware.mmcu, "atmega328p");
    avr->log = LOG_ERROR;
    avr_load_firmware(avr, &firmware);

    int slave = -1;
    char slaveName[256];
    if (openpty(&master, &slave, slaveName, NULL, NULL) != 0) {
        perror("openpty");
        return 1;
    }
    /* Raw both ways, so that the terminal neither echoes the board's lines back to it nor
     * changes its bytes; the slave stays open here, as a plugged-in board's port stays. */
    struct termios settings;
    tcgetattr(slave, &settings);
    cfmakeraw(&settings);
    tcsetattr(slave, TCSANOW, &settings);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    unlink(linkPath);
    if (symlink(slaveName, linkPath) != 0) {
        perror(linkPath);
        return 1;
    }

    /* The UART would otherwise sleep whenever the firmware polls it, and fall behind the clock. */
    uint32_t flags = 0;
    avr_ioctl(avr, AVR_IOCTL_UART_SET_FLAGS('0'), &flags);
    uartInput = avr_io_getirq(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_INPUT);
    listen(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUTPUT, boardSent, NULL);
    listen(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUT_XOFF, uartFilled, NULL);
    listen(avr, AVR_IOCTL_UART_GETIRQ('0'), UART_IRQ_OUT_XON, uartDrained, NULL);
    const char ports[3] = {'B', 'C', 'D'};
    for (intptr_t port = 0; port < 3; ++port) {
        listen(avr, AVR_IOCTL_IOPORT_GETIRQ(ports[port]), IOPORT_IRQ_PIN_ALL, pinsChanged,
               (void*)port);
        listen(avr, AVR_IOCTL_IOPORT_GETIRQ(ports[port]), IOPORT_IRQ_DIRECTION_ALL,
               directionsChanged, (void*)port);
    }

    signal(SIGTERM, stop);
    signal(SIGINT, stop);
    signal(SIGPIPE, SIG_IGN);
    clock_gettime(CLOCK_MONOTONIC, &startTime);
    avr_cycle_timer_register(avr, avr_usec_to_cycles(avr, TICK_US), tick, NULL);

    int state = cpu_Running;
    while (!stopping && state != cpu_Done && state != cpu_Crashed)
        state = avr_run(avr);
    unlink(linkPath);
    avr_terminate(avr);
    close(slave);
    close(master);
    fclose(logFile);
    return state == cpu_Crashed ? 1 : 0;
}
