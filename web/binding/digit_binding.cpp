// The digit part's binding: the window's design for the script to draw, the user's presses and
// choices forwarded to the digit page, and what the page now shows. Places are in pixels at 96
// pixels per inch, edge 0 to 3 giving left, top, width and height; colours are 0xRRGGBB.
#include "application_text.h"
#include "byte_text.h"
#include "form_design.h"
#include "form_layout.h"
#include "page_binding.h"

#include <emscripten/emscripten.h>

namespace {

// A place of the design or of the layout rule: each has left, top, width and height.
template <typename Rectangle> int edge(const Rectangle& place, int which) {
    switch (which) {
    case 0:
        return place.left;
    case 1:
        return place.top;
    case 2:
        return place.width;
    default:
        return place.height;
    }
}

unsigned rgb(const DesignColour& colour) {
    return unsigned(colour.red) << 16 | unsigned(colour.green) << 8 | colour.blue;
}

bool isSegment(int i) {
    return i >= 0 && i < SegmentCount;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int digitSegmentCount() {
    return SegmentCount;
}
EMSCRIPTEN_KEEPALIVE int digitPortBitCount() {
    return PortBitCount;
}
EMSCRIPTEN_KEEPALIVE int digitSegmentPlace(int i, int which) {
    return isSegment(i) ? edge(SegmentPlaces[i], which) : 0;
}
EMSCRIPTEN_KEEPALIVE int digitSegmentTouchArea(int i, int which) {
    return isSegment(i) ? edge(SegmentTouchAreas[i], which) : 0;
}
EMSCRIPTEN_KEEPALIVE int digitReadoutPlace(int which) {
    return edge(Label1Place, which);
}
EMSCRIPTEN_KEEPALIVE int digitPicturePlace(int which) {
    return edge(Image1Place, which);
}
EMSCRIPTEN_KEEPALIVE int digitInvertPlace(int which) {
    return edge(CheckBox9Place, which);
}
EMSCRIPTEN_KEEPALIVE int digitSettPlace(int which) {
    return edge(SettPlace, which);
}
// Item k of the Settings list, relative to the list, where the windows' rule puts it in the
// design's font.
EMSCRIPTEN_KEEPALIVE int digitSettItemPlace(int k, int which) {
    if (k < 0 || k >= PortBitCount)
        return 0;
    return edge(
        radioItemPlace(k, PortBitCount, 1, SettPlace.width, SettPlace.height, DesignTextHeight),
        which);
}
// The window font's character height, in the design's pixels.
EMSCRIPTEN_KEEPALIVE int digitFontPixels() {
    return DesignFontPixels;
}
EMSCRIPTEN_KEEPALIVE unsigned digitLitColour() {
    return rgb(LitColour);
}
EMSCRIPTEN_KEEPALIVE unsigned digitDarkColour() {
    return rgb(DarkColour);
}
EMSCRIPTEN_KEEPALIVE unsigned digitOutlineColour() {
    return rgb(OutlineColour);
}

EMSCRIPTEN_KEEPALIVE const char* digitCaption() {
    return WindowCaption;
}
EMSCRIPTEN_KEEPALIVE const char* digitSegmentLetter(int i) {
    return pageText(isSegment(i) ? std::string(1, segmentLetter(i)) : "");
}
EMSCRIPTEN_KEEPALIVE const char* digitSegmentName(int i) {
    return isSegment(i) ? SegmentNames[i] : "";
}
EMSCRIPTEN_KEEPALIVE const char* digitReadoutName() {
    return ReadoutName;
}
EMSCRIPTEN_KEEPALIVE const char* digitInvertCaption() {
    return InvertCaption;
}
EMSCRIPTEN_KEEPALIVE const char* digitInvertDescription() {
    return InvertDescription;
}
EMSCRIPTEN_KEEPALIVE const char* digitSettCaption() {
    return SettCaption;
}
EMSCRIPTEN_KEEPALIVE const char* digitSettDescription() {
    return SettDescription;
}
EMSCRIPTEN_KEEPALIVE const char* digitSettItemCaption(int k) {
    return isSegment(k) ? SettItemCaptions[k] : "";
}
EMSCRIPTEN_KEEPALIVE const char* digitPictureName() {
    return PictureName;
}
EMSCRIPTEN_KEEPALIVE const char* digitPictureHint() {
    return PictureHint;
}
// The help box's caption: the application title, formed by the windows' rule from the page's own
// file name, which the script puts into pageInput.
EMSCRIPTEN_KEEPALIVE const char* digitHelpCaption() {
    return pageText(applicationTitle(pageInputBytes(), PathStyle::Posix));
}
EMSCRIPTEN_KEEPALIVE const char* digitHelpText() {
    return HelpText;
}

// The page as the window starts without a settings file.
EMSCRIPTEN_KEEPALIVE void digitStart() {
    pageDigit().formCreate(nullptr, false);
}

// button: 0 left, 1 middle, 2 right; the browser's numbering of mouse buttons.
EMSCRIPTEN_KEEPALIVE void digitSegmentMouseDown(int i, int button) {
    if (!isSegment(i) || button < 0 || button > 2)
        return;
    constexpr PressButton buttons[] = {PressButton::Left, PressButton::Middle, PressButton::Right};
    pageDigit().segmentMouseDown(i, buttons[button]);
}
EMSCRIPTEN_KEEPALIVE void digitSettItemChecked(int k) {
    pageDigit().settItemChecked(k);
}
EMSCRIPTEN_KEEPALIVE void digitSetInvert(int on) {
    pageDigit().setInvert(on != 0);
}
EMSCRIPTEN_KEEPALIVE void digitSettClose() {
    pageDigit().closeSett();
}
EMSCRIPTEN_KEEPALIVE void digitClearSegments() {
    pageDigit().clearSegments();
}
EMSCRIPTEN_KEEPALIVE void digitLightSegments() {
    pageDigit().lightSegments();
}

EMSCRIPTEN_KEEPALIVE int digitSegmentShownLit(int i) {
    return isSegment(i) && pageDigit().segmentShownLit(i);
}
EMSCRIPTEN_KEEPALIVE const char* digitReadout() {
    return pageDigit().readout().c_str();
}
// The value the readout shows, in binary ("0b11011010") and in hexadecimal ("0xDA"), for the
// page's own line beside it.
EMSCRIPTEN_KEEPALIVE const char* digitReadoutBinary() {
    const FormLogic& digit = pageDigit();
    return pageText(binaryText(OutputCode(digit.model(), digit.invert())));
}
EMSCRIPTEN_KEEPALIVE const char* digitReadoutHex() {
    const FormLogic& digit = pageDigit();
    return pageText(hexText(OutputCode(digit.model(), digit.invert())));
}
EMSCRIPTEN_KEEPALIVE int digitInvert() {
    return pageDigit().invert();
}
EMSCRIPTEN_KEEPALIVE int digitSettVisible() {
    return pageDigit().settVisible();
}
EMSCRIPTEN_KEEPALIVE int digitSettItem() {
    return pageDigit().settItem();
}
// The segment the Settings list is open for, or was open for last.
EMSCRIPTEN_KEEPALIVE int digitSettSegment() {
    return pageDigit().model().SelectedSegment;
}
EMSCRIPTEN_KEEPALIVE const char* digitSettName() {
    return pageText(settName(pageDigit().model().SelectedSegment));
}
}
