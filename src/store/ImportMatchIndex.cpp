#include "store/ImportMatchIndex.h"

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
        std::string key = importMatchKey(array[idx], i_format);
        if (!key.empty())
            entries[std::move(key)].refs.push_back({i_isSerial, idx});
    }
}

const ImportMatchIndex::StoredRef* ImportMatchIndex::findFirst(const std::string& i_key) const
{
    if (i_key.empty())
        return nullptr;
    const auto found = entries.find(i_key);
    if (found == entries.end() || found->second.next >= found->second.refs.size())
        return nullptr;
    return &found->second.refs[found->second.next];
}

void ImportMatchIndex::takeFirst(const std::string& i_key)
{
    const auto found = entries.find(i_key);
    if (found == entries.end() || found->second.next >= found->second.refs.size())
        return;
    const StoredRef ref = found->second.refs[found->second.next++];
    (ref.isSerial ? replacedSerial : replacedNormal)[static_cast<std::size_t>(ref.index)] = true;
    ++numReplaced;
}

bool ImportMatchIndex::isReplaced(const StoredRef& i_ref) const
{
    return (i_ref.isSerial ? replacedSerial : replacedNormal)[static_cast<std::size_t>(i_ref.index)];
}
