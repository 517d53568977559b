#pragma once

#include <string>

// Texts that identify this computer, set once at start-up by computeComputerIdentityStrs.

// SHA-1 of the first adapter's physical-address text, 40 upper-case hex digits; empty when
// the computer has no usable address.
extern std::string adaptersFingerprintStr;
// The first 16 characters of adaptersFingerprintStr.
extern std::string adaptersFingerprint16Str;
// 32 upper-case hex digits laid out as a version-4 UUID; written into the calendar file's
// lock file.
extern std::string computerIdentityStr;
// 10 upper-case hex digits that differ from run to run, mixed into the UIDs.
extern std::string uidSaltStr;

// The hardware address of the computer's first real network adapter, each byte as two
// upper-case hex digits joined by "-". Loopback interfaces and all-zero addresses do not
// count; adapters backed by a device come first, then by name, so the choice stays the same
// from run to run. Without one, the bytes of the installation's machine id; else empty.
std::string getFirstAdapterPhysAddrStr();
// SHA-1 of getFirstAdapterPhysAddrStr as 40 upper-case hex digits; empty when that is empty.
std::string getAdaptersFingerprintStr();

// Fills the texts above and starts the UID counter. Fetches texts from the text store.
void computeComputerIdentityStrs();

// The identity begins with one of the known computers' 18 characters.
bool isKnownComputerIdentity();
