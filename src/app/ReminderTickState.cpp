/*
 * Holds the state of the next reminder check and words the two messages about due reminders that
 * open dialogs keep back. Both texts take singular or plural from dueNoticeCount, and the
 * countdown also needs dueNoticeClock. Nothing here sets these two after their start values, so
 * they must be filled before a message is shown.
 */
#include "app/ReminderTickState.h"

#include "app/GuiTimerWork.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "platform/Clock.h"

#include <string>

std::int64_t reminderCheckDeadline = 0;
bool reminderCheckBusy = false;
bool reminderCheckDeferred = false;
int dueNoticeState = 0;
std::int64_t dueNoticeClock = 0;
int dueNoticeCount = 0;

void requestReminderCheckSoon()
{
    // A new request replaces a waiting deadline: asked at 1000 ms and again at 4000 ms, the check
    // is wanted at 9000 ms, not at 6000.
    reminderCheckDeadline = platform::clock().monotonicMs() + reminderCheckSoonMs;
}

void showDueReminderNotice(bool i_withCountdown)
{
    const bool isPlural = dueNoticeCount > 1;
    std::string text = "<<< ";
    if (isPlural)
        text += std::to_string(dueNoticeCount) + " ";
    text += "ERINNERUNG";
    text += isPlural ? "EN SIND" : " IST";
    text += " FÄLLIG:  BITTE DIALOGE SCHLIESSEN FÜR ANZEIGE!"_w1252;
    if (i_withCountdown) {
        const auto elapsedMs = static_cast<float>(platform::clock().monotonicMs() - dueNoticeClock);
        // Repeats dueNoticeDurationMs in seconds, so change both together. The cast drops the
        // fraction: 12400 ms elapsed leave 17.6, shown as 17.
        const auto secondsLeft = static_cast<int>(30.0F - elapsedMs * 0.001F);
        text += "  Explizite Aufforderung erscheint in " + std::to_string(secondsLeft) + " Sekunden!";
    }
    text += " >>>";
    timerWork::showStatusLineMsg(text);
}

void askToCloseDialogsForReminders()
{
    const bool isOne = dueNoticeCount == 1;
    std::string text = "Aktuell ";
    text += isOne ? "ist eine Erinnerung" : "sind " + std::to_string(dueNoticeCount) + " Erinnerungen";
    text += " fällig!\n\n"_w1252;
    text += "Wenn andere Zandrel-Dialoge geöffnet sind, können aber keine Erinnerungen angezeigt werden.\n\n"_w1252;
    text += "Bitte schließen Sie geöffnete Zandrel-Dialoge, um die "_w1252;
    text += isOne ? "Erinnerung" : "Erinnerungen";
    text += " jetzt anzuzeigen!";
    showMsgBoxDialog("  Bitte geöffnete Zandrel-Dialoge schließen, um fällige Erinnerung(en) anzuzeigen"_w1252, text,
                     700, 495, true, false, SYSMODAL_MBKIND);
}
