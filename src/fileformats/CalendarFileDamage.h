#pragma once

#include "foundation/Cp1252.h"
#include "foundation/UsrError.h"

#include <string>
#include <utility>

// A calendar data file that is damaged as a whole rather than faulty in a value: cut short, with
// entries joined or missing, without a block of its frame, or saved in another encoding. Nothing
// of such a file is taken; a catcher that knows only UsrError shows the message, which names the
// file and the damage.
class CalendarFileDamage : public UsrError {
public:
    // i_reason says in German what is damaged, in whole sentences; i_numWholeEntries is -1 when
    // the damage was found before the entries were looked at.
    CalendarFileDamage(const std::string& i_fileName, std::string i_reason, int i_numWholeEntries)
        : UsrError("Die Datei \"" + i_fileName + "\"" +
                       std::string(" kann nicht vollständig gelesen werden.\n\n"_w1252) + i_reason,
                   0, 1),
          reason(std::move(i_reason)),
          numWholeEntries(i_numWholeEntries)
    {
    }

    const std::string& getReason() const { return reason; }
    // The entries of the file that stand whole, each on a line of its own.
    int getNumWholeEntries() const { return numWholeEntries; }
    // Of the whole entries with a start, those that read as single events and as series; 0 when
    // the damage was found before the entries were looked at.
    void setNumReadByKind(int i_numNormal, int i_numSerial)
    {
        numNormal = i_numNormal;
        numSerial = i_numSerial;
    }
    int getNumNormal() const { return numNormal; }
    int getNumSerial() const { return numSerial; }

private:
    std::string reason;
    int numWholeEntries;
    int numNormal = 0;
    int numSerial = 0;
};
