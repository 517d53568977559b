#pragma once

class Event;

// A horizontal range of one day row taken by an event's text or bar. Ranges include both ends.
struct SpanEntry {
    int row = 0;
    int xStart = 0;
    int xEnd = 0;
    // The event's layout y when the entry was recorded.
    int y = -1;
    Event* event = nullptr;  // not owned
    // Only entries of events that cover several days block a position.
    bool isMultiDay = false;
    // The day whose row placed the event: where its bar starts.
    int startDay = 0;
};
