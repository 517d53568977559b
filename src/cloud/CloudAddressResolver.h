#pragma once

#include "cloud/CloudTransport.h"

#include <string>

// The i_attempt-th (from 1) IPv4 address of i_host as eight hex digits in the order of the dotted
// form ("7F000001"). The look-up gives up after i_timeoutMs and then reports a failure; it is left
// to finish on its own and cleans up after itself.
CloudAddressLookup lookUpCloudAddress(const std::string& i_host, int i_attempt, int i_timeoutMs);
