#pragma once

// The commands of the menu "Demo-Events" on the current document and the active controller.

// Adds the sample events around today, unless demo events are there already.
void insertDemoEvents();
// Removes every demo event without asking; without any, says so.
void deleteDemoEvents();
// Lists the demo events as a search result; without any, says so.
void showDemoEvents();
