#include "store/ImportMatchIndex.h"

#include "event/UidStr.h"
#include "foundation/TextCase.h"
#include "store/EventStoreState.h"

#include <algorithm>

std::string importMatchKey(const Event& i_event, int i_format)
{
    return toLowerStr(i_format == 1 ? i_event.uid : i_event.extUid);
}

ImportMatchIndex::ImportMatchIndex(int i_format)
    : replacedNormal(static_cast<std::size_t>(std::max(0, lastNormEvtIdx + 1))),
      replacedSerial(static_cast<std::size_t>(std::max(0, lastSerEvtIdx + 1)))
{
    entries.reserve(replacedNormal.size() + replacedSerial.size());
    addArray(false, lastNormEvtIdx, i_format);
    addArray(true, lastSerEvtIdx, i_format);
}

void ImportMatchIndex::addArray(bool i_isSerial, int i_lastIdx, int i_format)
{
    const EventArray& array = i_isSerial ? serEvtArray : normEvtArray;
    for (int idx = 0; idx <= i_lastIdx; ++idx) {
        const Event& stored = array[idx];
        const std::string key = importMatchKey(stored, i_format);
        if (!key.empty())
            entries[key].refs.push_back({i_isSerial, idx});
        // An iCal export writes the own uid of a record without an imported id, or whose imported
        // id another record of the file has: the next import of the file meets it by that one.
        if (i_format == 2 && !stored.uid.empty()) {
            std::string ownKey = toLowerStr(formatAsUuidStr(stored.uid));
            if (ownKey != key)
                entries[std::move(ownKey)].refs.push_back({i_isSerial, idx});
        }
    }
}

const ImportMatchIndex::StoredRef* ImportMatchIndex::findFirst(const std::string& i_key) const
{
    if (i_key.empty())
        return nullptr;
    const auto found = entries.find(i_key);
    if (found == entries.end())
        return nullptr;
    // A record known by two ids may have been replaced through the other one.
    const std::vector<StoredRef>& refs = found->second.refs;
    for (std::size_t i = found->second.next; i < refs.size(); ++i) {
        if (!isReplaced(refs[i]))
            return &refs[i];
    }
    return nullptr;
}

void ImportMatchIndex::takeFirst(const std::string& i_key)
{
    const StoredRef* first = findFirst(i_key);
    if (first == nullptr)
        return;
    Entry& entry = entries.find(i_key)->second;
    entry.next = static_cast<std::size_t>(first - entry.refs.data()) + 1;
    (first->isSerial ? replacedSerial : replacedNormal)[static_cast<std::size_t>(first->index)] = true;
    ++numReplaced;
}

bool ImportMatchIndex::isReplaced(const StoredRef& i_ref) const
{
    return (i_ref.isSerial ? replacedSerial : replacedNormal)[static_cast<std::size_t>(i_ref.index)];
}
