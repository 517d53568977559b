#pragma once

// The local clock's time of day in parts, read once.
class ClockHms {
public:
    ClockHms();
    void clear();

    int hour = 0;
    int minute = 0;
    int second = 0;
};
