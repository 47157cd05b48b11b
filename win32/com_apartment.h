// Screen readers in other processes reach the window's objects through COM, which starts with the
// first question and ends with the program. The apartment is the program's one thread's.
#pragma once

class ComApartment {
public:
    // The apartment, started on the first call.
    static void start();

    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    ComApartment();
    ~ComApartment();

    bool started = false;
};
