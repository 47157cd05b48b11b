#pragma once

// Tells screen readers, through Qt's accessibility interface, what the window's painted controls
// are: a segment is a button, checked while lit, whose press action acts as a left press; the
// readout is static text whose text, value and description are the text shown; the picture is a
// button whose press action clicks it. Qt's own check box and radio buttons describe themselves.
// The names, in the window's language, are left to the window, and each control announces its own
// changes. The window calls this before it builds its controls; only the first call installs
// anything.
void installAccessibleControls();
