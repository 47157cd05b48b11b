#pragma once

#include <windows.h>

// A device context's state, clipping included, restored when this goes.
class SavedDcState {
public:
    explicit SavedDcState(HDC dc) : dc(dc), state(SaveDC(dc)) {}
    ~SavedDcState() { RestoreDC(dc, state); }
    SavedDcState(const SavedDcState&) = delete;
    SavedDcState& operator=(const SavedDcState&) = delete;

private:
    HDC dc;
    int state;
};
