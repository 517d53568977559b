#pragma once

#include "event/Event.h"

#include <functional>
#include <vector>

// What the imports into the calendar did with the records they read, while a log lives, for a
// caller that has to name them: the records the calendar lacked and took in, the count of stored
// records a read one replaced, and the read records dropped for a stored namesake they differ
// from. Whether two records differ is the caller's judgement (the calendar file's entries are
// known above the store). One log at a time, on the GUI thread.
class ImportDecisionLog {
public:
    using DiffersJudge = std::function<bool(const Event& i_read, const Event& i_stored)>;

    explicit ImportDecisionLog(DiffersJudge i_differs);
    ~ImportDecisionLog();
    ImportDecisionLog(const ImportDecisionLog&) = delete;
    ImportDecisionLog& operator=(const ImportDecisionLog&) = delete;

    // The log that lives now; null without one.
    static ImportDecisionLog* active();

    void noteAdded(const Event& i_read) { added.push_back(i_read); }
    void noteReplaced() { ++numReplaced; }
    void noteDropped(const Event& i_read, const Event& i_stored);
    // Every read record has been decided on.
    void noteDecided() { isDecided = true; }

    const std::vector<Event>& getAdded() const { return added; }
    const std::vector<Event>& getNotTaken() const { return notTaken; }
    int getNumReplaced() const { return numReplaced; }
    bool wereAllDecided() const { return isDecided; }

private:
    DiffersJudge differs;
    std::vector<Event> added;
    std::vector<Event> notTaken;
    int numReplaced = 0;
    bool isDecided = false;
    ImportDecisionLog* outer;
};
