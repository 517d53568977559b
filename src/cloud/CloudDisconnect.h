#pragma once

// Dropping the connection: when it has been idle, when the user leaves the cloud list and at exit.

// Closes the connection while one is established.
void cloudDisconnect();

// Closes the connection when no operation runs and none has run for more than 3 minutes (on the
// monotonic clock, so a change of the wall clock keeps nothing up). True when it closed it.
bool cloudDisconnectIfIdle();
