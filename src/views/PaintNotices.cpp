/*
 * Collects notices during a paint and shows them from a queued call on the application's event
 * loop. post stores a notice and queues showPending; isShowingQueued keeps a single call under way
 * at a time.
 */
#include "views/PaintNotices.h"

#include "views/PaintScope.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <utility>

void PaintNotices::post(PaintNoticeKind i_kind, std::string i_text, std::function<void()> i_show)
{
    if (!isWaitingOrShown(i_kind, i_text))
        pending.push_back({i_kind, std::move(i_text), std::move(i_show)});
    // Called even when nothing was added: a notice posted before the application object existed
    // still waits and gets its call here.
    queueShowing();
}

void PaintNotices::showPending()
{
    // Cleared first, as queueShowing does nothing while it is set.
    isShowingQueued = false;
    if (PaintScope::isActive()) {
        queueShowing();
        return;
    }
    // A box runs an event loop in which a paint may post again: that waits for the next call.
    const std::vector<Notice> notices = std::exchange(pending, {});
    for (const Notice& notice : notices) {
        // Noted before the box opens, so that a paint beneath it posting the same text is turned
        // away.
        lastShown[notice.kind] = notice.text;
        notice.show();
    }
}

bool PaintNotices::isWaitingOrShown(PaintNoticeKind i_kind, const std::string& i_text) const
{
    const auto shown = lastShown.find(i_kind);
    if (shown != lastShown.end() && shown->second == i_text)
        return true;
    return std::any_of(pending.begin(), pending.end(),
                       [i_kind](const Notice& i_notice) { return i_notice.kind == i_kind; });
}

void PaintNotices::queueShowing()
{
    QCoreApplication* const application = QCoreApplication::instance();
    if (isShowingQueued || pending.empty() || application == nullptr)
        return;
    isShowingQueued = true;
    QMetaObject::invokeMethod(application, [this] { showPending(); }, Qt::QueuedConnection);
}

PaintNotices& paintNotices()
{
    static PaintNotices notices;
    return notices;
}
