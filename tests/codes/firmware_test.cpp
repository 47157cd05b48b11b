#include "firmware.h"

#include "input_error.h"

#include <gtest/gtest.h>

namespace {

TEST(FirmwarePins, ReadsEightPinsForQ0ToQ7) {
    struct Row {
        const char* name;
        const char* text;
        FirmwarePins pins;
    };
    const Row rows[] = {
        {"Uno's digital pins", "2,3,4,5,6,7,8,9", {2, 3, 4, 5, 6, 7, 8, 9}},
        {"any order, blanks next to the commas", "9, 8 ,7,6,5,4,3,2", {9, 8, 7, 6, 5, 4, 3, 2}},
        {"leading zeros and the highest pin", "0,01,2,3,4,5,6,255", {0, 1, 2, 3, 4, 5, 6, 255}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(parseFirmwarePins(row.text), row.pins) << row.name;
}

TEST(FirmwarePins, FaultsNameTheProblem) {
    struct Row {
        const char* text;
        const char* message;
    };
    const Row rows[] = {
        {"2,3,4,5,6,7,8",
         "give eight pin numbers separated by commas, for Q0 to Q7; '2,3,4,5,6,7,8' has 7"},
        {"2,3,4,5,6,7,8,9,10",
         "give eight pin numbers separated by commas, for Q0 to Q7; '2,3,4,5,6,7,8,9,10' has 9"},
        {"", "give eight pin numbers separated by commas, for Q0 to Q7; '' has 1"},
        {"2,3,4,,6,7,8,9", "'' is no pin number"},
        {" 2,3,4,5,6,7,8,9", "' 2' is no pin number"},
        {"2,3,4,A0,6,7,8,9", "'A0' is no pin number"},
        {"2,3,4,-5,6,7,8,9", "'-5' is no pin number"},
        {"2,3,4,256,6,7,8,9", "pin 256 is out of range: pins are numbered 0 to 255"},
        {"2,3,4,99999999999999999999,6,7,8,9",
         "pin 99999999999999999999 is out of range: pins are numbered 0 to 255"},
        {"2,3,4,5,6,7,8,3", "pin 3 is given for both Q1 and Q7"},
    };
    for (const Row& row : rows) {
        try {
            parseFirmwarePins(row.text);
            ADD_FAILURE() << "accepted " << row.text;
        } catch (const InputError& error) {
            EXPECT_EQ(std::string(error.what()), row.message) << row.text;
        }
    }
}

TEST(FirmwarePins, SerialLinePinsAreNamedWithTheirBits) {
    struct Row {
        const char* name;
        FirmwarePins pins;
        const char* note;
    };
    const Row rows[] = {
        {"neither", {2, 3, 4, 5, 6, 7, 8, 9}, ""},
        {"pin 0 alone",
         {2, 3, 4, 0, 6, 7, 8, 9},
         "Pins 0 and 1 are the serial line of the Uno, the Nano and the Mega, and here pin 0 "
         "drives Q3: on those boards the display and the link would disturb each other."},
        {"both",
         {1, 3, 4, 5, 6, 7, 8, 0},
         "Pins 0 and 1 are the serial line of the Uno, the Nano and the Mega, and here pin 0 "
         "drives Q7 and pin 1 drives Q0: on those boards the display and the link would disturb "
         "each other."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(serialLinePinNote(row.pins), row.note) << row.name;
}

// The sketch and main.py are proven by building and running them (tests/board); here only that
// the first comment tells a person what they need before loading the program.
TEST(FirmwareSource, FirstCommentNamesThePinsTheSpeedAndTheSerialLine) {
    const FirmwareRequest request{{0, 3, 4, 5, 6, 7, 8, 9}, 9600};
    const std::string sketch = firmwareSource(request, FirmwareFormat::Arduino);
    const std::string comment = sketch.substr(0, sketch.find("*/"));
    for (const char* words : {"Pin 0 drives Q0, pin 3 Q1", "and pin 9", "Q7; all of them are low",
                              "9600 baud", "here pin 0", "arduino-cli compile", "Arduino IDE"})
        EXPECT_NE(comment.find(words), std::string::npos) << words;
    EXPECT_NE(sketch.find("Serial.begin(9600);"), std::string::npos);

    const std::string main = firmwareSource(request, FirmwareFormat::MicroPython);
    EXPECT_EQ(main.rfind("# Segmentor board firmware for MicroPython", 0), 0u);
    EXPECT_NE(main.find("mpremote cp main.py :main.py"), std::string::npos);
    EXPECT_NE(main.find("PORT_PINS = (0, 3, 4, 5, 6, 7, 8, 9)"), std::string::npos);
}

} // namespace
