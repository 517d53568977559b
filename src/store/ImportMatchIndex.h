#pragma once

#include "event/Event.h"

#include <string>
#include <unordered_map>
#include <vector>

// The id by which an import meets the stored events: the UID for a calendar data file (format 1),
// the file's own UID kept as extUid for an iCal file (format 2), lower-cased, so that ids that
// differ in case are one id. Empty for a record without one: such a record never matches.
std::string importMatchKey(const Event& i_event, int i_format);

// Which stored record an imported event replaces: the first stored record with its id, normal
// events before series definitions, that no earlier imported event has replaced yet. For an iCal
// file a stored record also has the id of its own uid, as an export writes it. Built once
// over the stored arrays; the arrays themselves stay untouched until the merge is put in place.
class ImportMatchIndex {
public:
    struct StoredRef {
        bool isSerial = false;
        int index = -1;
    };

    explicit ImportMatchIndex(int i_format);

    // The stored record an imported record with the key would replace; null for none.
    const StoredRef* findFirst(const std::string& i_key) const;
    // The record findFirst gave is replaced: the next one with the key is found from now on.
    void takeFirst(const std::string& i_key);
    bool isReplaced(const StoredRef& i_ref) const;
    int getNumReplaced() const { return numReplaced; }

private:
    struct Entry {
        std::vector<StoredRef> refs;
        std::size_t next = 0;
    };

    void addArray(bool i_isSerial, int i_lastIdx, int i_format);

    std::unordered_map<std::string, Entry> entries;
    std::vector<bool> replacedNormal;
    std::vector<bool> replacedSerial;
    int numReplaced = 0;
};
