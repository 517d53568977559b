/*
 * Keeps a pointer to the living log, through which import code reaches it without being handed it.
 */
#include "store/ImportDecisionLog.h"

#include <utility>

namespace {

ImportDecisionLog* activeLog = nullptr;

}  // namespace

// The log active before is kept in outer and put back by the destructor, so nested logs must end
// in reverse order.
ImportDecisionLog::ImportDecisionLog(DiffersJudge i_differs)
    : differs(std::move(i_differs)), outer(std::exchange(activeLog, this))
{
}

ImportDecisionLog::~ImportDecisionLog()
{
    activeLog = outer;
}

ImportDecisionLog* ImportDecisionLog::active()
{
    return activeLog;
}

void ImportDecisionLog::noteDropped(const Event& i_read, const Event& i_stored)
{
    if (differs(i_read, i_stored))
        notTaken.push_back(i_read);
}
