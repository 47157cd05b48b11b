# The simulated Arduino Uno that the board tests and the benchmark drive: simavr's ATmega328P
# behind a pseudo-terminal, and the firmware that segcode writes, built as the Arduino IDE builds
# it for an Uno. The firmwares are built with the tests, once, and shared by every test file, which
# finds them in SEGMENTOR_BOARD_FIRMWARE_DIR.
set(SEGMENTOR_BOARD_FIRMWARE_DIR ${PROJECT_BINARY_DIR}/board-firmware)
if(TARGET simulated_board)
    return()
endif()
enable_language(C)
# simavr's pkg-config file asks for libelf's, which Debian's libsimavr-dev does not bring; the
# shared library needs nothing more.
find_path(SIMAVR_INCLUDE_DIR sim_avr.h PATH_SUFFIXES simavr REQUIRED)
find_library(SIMAVR_LIBRARY simavr REQUIRED)
find_program(AVR_GCC avr-gcc REQUIRED)
if(NOT EXISTS /usr/share/arduino/hardware/arduino/avr/cores/arduino/Arduino.h)
    message(FATAL_ERROR "The board tests need Debian's Arduino AVR core (arduino-core-avr)")
endif()

add_executable(simulated_board ${CMAKE_CURRENT_LIST_DIR}/simulated_board.c)
target_include_directories(simulated_board SYSTEM PRIVATE ${SIMAVR_INCLUDE_DIR})
target_link_libraries(simulated_board PRIVATE ${SIMAVR_LIBRARY} util)

set(arduinoBuild sh ${CMAKE_CURRENT_LIST_DIR}/arduino_build.sh)
set(arduinoCore ${SEGMENTOR_BOARD_FIRMWARE_DIR}/arduino-core.a)
add_custom_command(OUTPUT ${arduinoCore}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SEGMENTOR_BOARD_FIRMWARE_DIR}
    COMMAND ${arduinoBuild} core ${arduinoCore}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/arduino_build.sh
    COMMENT "Building the Arduino AVR core for an Uno")

# The sketch that segcode writes for the pins, built into
# ${SEGMENTOR_BOARD_FIRMWARE_DIR}/NAME.elf, its source beside it as NAME.ino.
function(segmentor_board_firmware name pins)
    set(sketch ${SEGMENTOR_BOARD_FIRMWARE_DIR}/${name}.ino)
    set(firmware ${SEGMENTOR_BOARD_FIRMWARE_DIR}/${name}.elf)
    add_custom_command(OUTPUT ${firmware} ${sketch}
        COMMAND ${arduinoBuild} sketch $<TARGET_FILE:segcode> ${pins} ${arduinoCore} ${firmware}
        DEPENDS segcode ${arduinoCore} ${CMAKE_CURRENT_LIST_DIR}/arduino_build.sh
        COMMENT "Building the board firmware for pins ${pins}"
        VERBATIM)
    add_custom_target(board_firmware_${name} ALL DEPENDS ${firmware})
endfunction()

# The wiring of the tests' Uno: pins 2 to 9, the usual choice; and a second order across the
# ports B, C and D, backwards and with gaps, so that no pin order is taken for granted.
segmentor_board_firmware(uno_pins_2_to_9 2,3,4,5,6,7,8,9)
segmentor_board_firmware(uno_pins_mixed 17,4,12,9,14,6,19,2)
