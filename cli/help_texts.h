// The texts of 'segcode --help' and of 'segcode help COMMAND'. Each command's text stands in two
// parts, before and after the list of its formats, which comes from the format tables, so that a
// new format shows up in the help of every command that takes it.
#pragma once

#include <string_view>

inline constexpr std::string_view OverviewHelp = R"(Usage: segcode [OPTION]... COMMAND [ARGUMENT]

Works out the bytes an 8-bit output port must carry to show characters on an
eight-segment display (bars a-g and point h) wired to the port bits Q0-Q7 in
any order, and reads such bytes back into segments.

Commands:
  table            the bytes of 0-9, A, b, C, d, E, F, H, L, P, U, - and blank
  font             the bytes of every printable ASCII character
  text STRING      the bytes that show STRING, one per digit
  encode SEGMENTS  the byte that lights SEGMENTS, e.g. abdeg
  decode BYTE      the segments and character a byte shows
  wiring           the wiring in effect, checked, in several forms
  discover         find the wiring by asking which segment each bit lights
  firmware         a program for a board that puts the bytes on its pins
  ports            the serial ports a board may be on
  help [COMMAND]   this help, or the help of COMMAND

Options for every command:
  --sav FILE       read the wiring and the Invert choice from FILE, a
                   settings file of the window program
  --wiring MASKS   the port bits of a,b,c,d,e,f,g,h as eight masks separated
                   by commas, e.g. 16,64,1,8,2,32,128,4 or Q4,Q6,Q0,Q3,Q1,Q5,Q7,Q2
  --wiring order:SEGMENTS
                   the segment each of Q0,Q1,...,Q7 drives, - for none, e.g.
                   order:cehdafbg (the default), order:abcdefgh (most driver
                   libraries), order:gfedcbah (8-digit driver chips, no decode)
  --invert         complement the byte, for displays lit by a low level
  --no-invert      do not complement, whatever the settings file says
  --flip           the display is turned 180 degrees
  --mirror         the display is seen in a mirror
  -h, --help       show this help and exit
  --version        show the version and exit

Formats of table, font and text (--format): c, hex, dec, bin, csv, picture,
and code for other toolchains: arduino, python, rust, verilog, vhdl, asm and
json. 'segcode help table' shows an example of each.

Without --sav or --wiring the wiring and Invert choice come from the settings
file of the window program segmentor beside segcode, wherever that program
keeps it (segmentor.sav in the same folder, or when that folder cannot hold it
in ~/.config/segmentor, on Windows in %APPDATA%\Segmentor), when the file
exists; otherwise the default wiring a=Q4 b=Q6 c=Q0 d=Q3 e=Q1 f=Q5 g=Q7 h=Q2
with Invert off. A file that is there but cannot be read gives a warning and
the default wiring; one named with --sav must be read whole. segcode writes no
file.

Every line segcode prints ends in LF alone, on Windows too, so that its output
is the same bytes everywhere; wiring --format sav prints the settings file's
own CR LF line ends.

With --flip or --mirror, segments and glyphs are named as the viewer sees
them: encode, table, font and text give the byte that makes the viewer see
them, and decode says what the viewer sees. Turned over, a and d, b and e,
c and f change places; in a mirror b and f, c and e do. The point h keeps its
bit, since no segment lies where a turned or mirrored point would appear.

On a real display: 'segcode firmware' writes a program for an Arduino or
MicroPython board that puts the bytes it is sent on eight pins; encode,
decode, text and discover then take --serial DEVICE and show their byte on
that board ('segcode help encode').

Exit status: 0 on success, 1 when the output cannot be written, 2 for a bad
argument, a settings file that cannot be read, or a board that cannot be
reached or does not answer.
)";

inline constexpr std::string_view TableHelp =
    R"(Usage: segcode table [--format FORMAT] [--dp] [OPTION]...

Prints the byte for each of 0-9, A, b, C, d, E, F, H, L, P, U, - and blank:
every port bit of each of the character's segments, through the wiring. The
first comment names each bit that drives several segments.

  --format FORMAT
)";

inline constexpr std::string_view TableHelpEnd =
    R"(  --dp             light the point h in every character as well

In every language with comments, each entry names its character and segments,
and the first comment names the wiring, the polarity and how the display is
mounted. The exports, in short, for the default wiring:

  arduino  const uint8_t segment_codes[22] PROGMEM = {
               0x7B, /* 0: a b c d e f */
  python   SEGMENT_CODES = bytes((
               0x7B,  # 0: a b c d e f
  rust     pub const SEGMENT_CODES: [u8; 22] = [
               0x7B, // 0: a b c d e f
  verilog  module segment_codes(input wire [4:0] index, output reg [7:0] code);
               5'd0: code = 8'h7B; // 0: a b c d e f
               default: code = 8'h00;
  vhdl     entity segment_codes ... index : in unsigned(4 downto 0);
               when 0 => code <= x"7B"; -- 0: a b c d e f
               when others => code <= x"00";
  asm      segment_codes:
               .byte 0x7B /* 0: a b c d e f */
  json     {"name": "segment_codes", "wiring": {"masks": [16, 64, ...], ...
            "entries": [{"glyph": "0", "segments": "abcdef", "code": 123},

An index with no entry gives the decoders the code of no segment lit: 0x00,
or 0xFF under --invert.

The options --sav, --wiring, --invert, --no-invert, --flip and --mirror apply
as for every command (see 'segcode --help').
)";

inline constexpr std::string_view FontHelp = R"(Usage: segcode font [--format FORMAT] [OPTION]...

Prints the byte of every printable ASCII character, space (0x20) to ~ (0x7E),
95 in all; in C the array segment_font[95] is indexed with ch - 0x20.

  $ segcode font --wiring order:abcdefgh --format hex
  ' '   0x00
  '!'   0x00
  '"'   0x22
  ...

  --format FORMAT
)";

inline constexpr std::string_view FontHelpEnd = R"(
The digits and the table's letters keep the table's shapes, so 0-9 and
A b C d E F give 3F 06 5B 4F 66 6D 7D 07 7F 6F 77 7C 39 5E 79 71 under
order:abcdefgh. Letters have one form for both cases, except a, c, e, h, i,
n, o and u, whose lower case has a form of its own.

Forms that stand for more than one character, besides the two cases of a
letter: 0 and O; 2, Z and z; 5, S and s; H, X and x; U, V and v; C, ( and [;
) and ]. Blank stands for space and for the punctuation with no fair form:
! # $ % & * + , . : ; < > @ { | } ~ (text refuses those but . and :, which
light points). I lights the two left bars, so it differs from 1; l takes the
form of L.

The degree sign ° (U+00B0, given as UTF-8) lights a b f g, the upper ring, as
in 'segcode text 23°C'; decode names it. It is not ASCII, so the font's 95
entries leave it out.

Poor forms, chosen since no seven-segment form is fair: K and k (acefg),
M and m (aceg), V and v (the U form), W and w (bdf), X and x (the H form).

Space is blank, - lights g, _ lights d, = lights d and g; " ' ` ( ) [ ] / \
? and ^ are drawn too. No glyph lights the point h; it belongs to text.

The exports name the array SEGMENT_FONT in Python and Rust (index it with
ord(ch) - 0x20), and the Verilog and VHDL decoders segment_font take the
character's own code on the 8-bit port ch. 'segcode help table' shows them.

The options --sav, --wiring, --invert, --no-invert, --flip and --mirror apply
as for every command (see 'segcode --help').
)";

inline constexpr std::string_view TextHelp =
    R"(Usage: segcode text [--digits N] [--colon N[,M]] [--format FORMAT]
                   [OPTION]... STRING

Prints one byte per display digit, left to right as the viewer reads them,
each character drawn as 'segcode font' draws it, the degree sign ° included.
A . right after a character lights that digit's point and takes no digit of
its own; a . at the start or after another . or a : is a blank digit with its
point lit. So 12.5 is three digits, and so is 1..2. In C the result is the
array segment_text[N].

  $ segcode text 12.5 --wiring order:abcdefgh --format hex
  "1"   0x06
  "2."  0xDB
  "5"   0x6D

A clock and a thermometer; under order:abcdefgh they give 06 DB 4F 66 and
5B 4F 63 39:

  $ segcode text 12:34 --digits 4 --colon 2
  $ segcode text 23°C

  --digits N       right-align the text on an N-digit display (N 1 to 255),
                   blank digits on the left; a longer text is an error
  --colon N[,M]    the digits, counted from the left, whose points light the
                   colon: 2 on common 4-digit clock modules, 2,3 on those whose
                   two dots are the points of digits 2 and 3. A : then takes no
                   digit of its own; once the text is aligned it must follow
                   one of these digits, and it lights the points of them all
  --format FORMAT
)";

inline constexpr std::string_view TextHelpEnd = R"(
A character the font cannot draw is an error that names it, and so is a :
without --colon. A digit whose point is both a . and the colon is an error:
on such a module the two are one LED. The first comment of the listing, and
the colon field of json, record --colon. A STRING that
reads as a negative number, such as -12.5 or -.5, is taken as it stands; put
-- before any other STRING that begins with -, as in 'segcode text -- -A-'.

The exports name the array SEGMENT_TEXT in Python and Rust; the Verilog and
VHDL decoders segment_text take the digit on the narrowest index that reaches
every digit, one bit at least. 'segcode help table' shows them. --serial
takes a text of one digit, whose byte the board then shows.

The options --sav, --wiring, --invert, --no-invert, --flip and --mirror apply
as for every command (see 'segcode --help').
)";

inline constexpr std::string_view EncodeHelp = R"(Usage: segcode encode [OPTION]... SEGMENTS

Prints the byte that lights SEGMENTS, the letters a to h in any order and
case (h is the point; an empty argument lights nothing), in the window's
readout form and in binary:

  $ segcode encode abdeg
  218. ,   0xDA
  0b11011010

The byte sets every port bit of every segment named. Where a bit it sets
also drives a segment not named, a warning on standard error says so, e.g.
"warning: Q3 also lights d"; table, font and text name such shared bits in
their first comment. A segment given twice is refused. The options --sav, --wiring, --invert,
--no-invert, --flip and --mirror apply as for every command (see
'segcode --help'). With --serial, the board shows the byte printed, so under
--invert it gets the complement.
)";

inline constexpr std::string_view DecodeHelp = R"(Usage: segcode decode [OPTION]... BYTE

Prints which segments BYTE lights through the wiring (complementing it first
under --invert), every character of the font with that form, in the font's
order (glyph  2 Z z), or "no glyph" when none has it, the port bits that
drive no segment, and a picture of the display. BYTE is decimal
(218), hexadecimal after 0x or $ (0xDA, $DA) or binary after 0b (0b11011010),
in the forms --wiring takes; a negative number needs no --.
With --flip or --mirror the segments, the character and the picture are what
the viewer sees. With --serial, the board gets BYTE as it is, so that its
display shows what decode prints, --invert or not.

The options --sav, --wiring, --invert, --no-invert, --flip and --mirror apply
as for every command (see 'segcode --help').
)";

inline constexpr std::string_view WiringHelp =
    R"(Usage: segcode wiring [--format FORMAT] [OPTION]...

Shows the wiring in effect, from --wiring, --sav, the settings file beside
segcode or the default, and warns of port bits that drive several segments or
none and of segments with no bit or several bits. What the settings file's
reader repaired in a hand-edited file (a field over 32 characters, one that is
no number, lines that end in LF alone) it tells on standard error.

  $ segcode wiring --wiring order:abcdefgh --format masks
  1,2,4,8,16,32,64,128
  $ segcode wiring --wiring order:abcdefgh --format sav > segmentor.sav

  --format FORMAT
)";

inline constexpr std::string_view WiringHelpEnd = R"(
A wiring whose segment has several bits, or whose bit drives several
segments, has no order: form; asking for one is an error that says why. The
settings file carries the Invert choice too (--invert, --no-invert). The
wiring names the display's own segments, so --flip and --mirror leave it as
it is.
)";

inline constexpr std::string_view DiscoverHelp =
    R"(Usage: segcode discover [--format FORMAT] [OPTION]...

Finds the wiring by asking. For each of Q0 to Q7 it says, on standard error,
which byte to put on the port (complemented under --invert) and asks which
segment lights. Answer one per line on standard input: a letter a to h, or -
when nothing lights. At the end it prints the wiring as 'segcode wiring' does.

  $ printf '%s\n' c e h d a f b g | segcode discover --format order
  order:cehdafbg

  --format FORMAT
)";

inline constexpr std::string_view DiscoverHelpEnd = R"(
A segment named for two bits gets both, with a warning. An answer that is not
a segment is asked again on a terminal, and is an error (status 2) when the
answers come from elsewhere. Answers that end early: status 2 and nothing on
standard output. With --flip or --mirror, answer with what you see; segcode
turns it into the display's own segment.

With --serial, segcode puts each byte on the board itself before it asks, Q0
first, and leaves the display dark at the end; only the answers are typed.
)";

inline constexpr std::string_view FirmwareHelp =
    R"(Usage: segcode firmware --pins P0,P1,P2,P3,P4,P5,P6,P7 [--format FORMAT]
                       [--baud N]

Prints a program for a board that puts every byte it is sent over its serial
port on eight pins, pin P0 driving Q0 and so on, so that segcode --serial and
the window show their bytes on a real display. The pins are low from the
start. The program's first comment says which pin drives which bit, the
speed, and how to load it with the Arduino IDE, arduino-cli or mpremote.

  $ segcode firmware --pins 2,3,4,5,6,7,8,9 > board/board.ino
  $ segcode firmware --pins 2,3,4,5,6,7,8,9 --format micropython > main.py

  --pins P0,...,P7 the board's pin numbers that drive Q0 to Q7, each from 0
                   to 255 and each once
  --baud N         the sketch's serial speed, 115200 unless given
  --format FORMAT
)";

inline constexpr std::string_view FirmwareHelpEnd = R"(
The sketch uses nothing of the Arduino core but Serial, pinMode and
digitalWrite, so it builds unchanged for the Uno, the Nano, the Mega and the
ESP32 and RP2040 cores. Pins 0 and 1 are the serial line of the Uno, the Nano
and the Mega; the sketch says so when they are among the pins, and segcode
warns. The MicroPython program talks over the board's REPL port, whose speed
is the board's own, so it takes no --baud.

The protocol is text, for a serial terminal too: the board greets with
"Segmentor board 1"; a line of two hexadecimal digits, such as DA, puts that
byte on the pins, and the board answers "ok DA" once they show it; a line
with ? asks for the greeting again.
)";

inline constexpr std::string_view PortsHelp = R"(Usage: segcode ports

Lists the serial ports a board may be on, one a line, each the name to give
--serial, on Linux with the device it leads to: first the stable names under
/dev/serial/by-id, then the USB serial devices /dev/ttyACM* and /dev/ttyUSB*
that no such name leads to. On Windows it lists the COM ports the system
knows, with their drivers' device names. When there is none, it says so on
standard error and exits with status 0.
)";

// The options of the commands that show their byte on a board, after their own help.
inline constexpr std::string_view SerialHelp = R"(
On a board that runs the program of 'segcode firmware':
  --serial DEVICE  once the output is printed, put the byte on the board on
                   the serial port DEVICE (/dev/ttyACM0, COM3; 'segcode
                   ports' lists them) and wait until the board says its pins
                   show it
  --baud N         the board's serial speed, 115200 unless given

Opening the port resets most Arduino boards, which then take a second or two
to greet. A port that is missing, busy or refused, a board that does not
greet within a few seconds or does not answer a byte within a second, a
device that is no such board and a board that goes away are each one line on
standard error and exit status 2.
)";
