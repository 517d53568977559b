// Each birthday's row in the real main view, right after the start over a calendar file whose
// birthdays are not in date order, one of them on 29 February: the row shows that birthday's age,
// and a double click opens that birthday, whose confirmed edit is the only change on disk.
#include "RealEntryDialog.h"
#include "ReviewRenderFixture.h"
#include "app/StartupProcedure.h"
#include "common/FileBytes.h"
#include "dialogs/ModalDriver.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EventInputPage.h"
#include "settings/SettingsAtStart.h"

#include <QAbstractButton>
#include <QDateEdit>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Birthday {
    const char* name;
    const char* uid;
    QDate born;
};

// In the file's order, which is not the order of their dates.
const Birthday birthdays[] = {
    {"Anna-Schalttag", "000000000000000000000000B0000001", QDate(1996, 2, 29)},
    {"Bert-Juni", "000000000000000000000000B0000002", QDate(1980, 6, 15)},
    {"Carla-Maerz", "000000000000000000000000B0000003", QDate(2001, 3, 1)},
    {"Dora-Februar", "000000000000000000000000B0000004", QDate(1970, 2, 28)},
};

std::string calendarFileText()
{
    std::string text = "// This data file was written by Zandrel 1.7.6.5\n\n{\n"
                       "  \"VERSION_DATA\":\n"
                       "    {\"PRGNAME\":\"Zandrel.exe\",\"PRGVERS\":\"1.7.6.5\",\"PRGDATE\":\"20250315\","
                       "\"DATA_FMT_VERS\":\"1.7\",\"LAST_SAVE_DT\":\"20260102T090000Z\"},\n"
                       "  \"EVENT_APPENDIXES\":\n    {\"NUM_FILE_EVENTS\":\"4\"},\n  \"EVENT_DATA\":[\n";
    for (const Birthday& birthday : birthdays) {
        const std::string born = birthday.born.toString(QStringLiteral("yyyyMMdd")).toStdString();
        text += "    {\"DTSTART\":\"" + born + "T0000\",\"CREATED\":\"20260101T100000Z\",\"UID\":\"" + birthday.uid +
                "\",\"MTYPE\":1,\"TEXT\":\"" + birthday.name + "\",\"IVAL\":1,\"IVUNIT\":5,\"TIMES\":0,\"REPTYPE\":0}";
        text += &birthday == &birthdays[3] ? "\n" : ",\n";
    }
    return text + "  ]\n}\n";
}

// The TEXT of each birthday in the calendar file on disk, by UID.
std::map<std::string, std::string> namesOnDisk(const std::string& i_path)
{
    std::map<std::string, std::string> names;
    const std::string file = readFileBytes(i_path);
    for (const Birthday& birthday : birthdays) {
        const std::size_t uidAt = file.find(birthday.uid);
        if (uidAt == std::string::npos)
            continue;
        const std::size_t lineStart = file.rfind('\n', uidAt) + 1;
        const std::string line = file.substr(lineStart, file.find('\n', uidAt) - lineStart);
        const std::string key = "\"TEXT\":\"";
        const std::size_t textAt = line.find(key);
        if (textAt == std::string::npos)
            continue;
        const std::size_t nameAt = textAt + key.size();
        names[birthday.uid] = line.substr(nameAt, line.find('"', nameAt) - nameAt);
    }
    return names;
}

// What the entry dialog showed of the birthday it opened on.
struct OpenedBirthday {
    std::string subject;
    QString born;
    std::string dateLine;
};

class BirthdayRowsTest : public ReviewRenderFixture {
protected:
    BirthdayRowsTest()
    {
        settingsFileWasRead = true;
        CfgVars::doMoveToToday = false;
        CfgVars::doShowSunTimes = false;
        CfgVars::doShowBirth = true;
        CfgVars::birthdayShowTextIdx = 2;
        CfgVars::doShowCalFileCheckHintOnInit = false;
        // The start's own road: the load, the check that puts the records in order, the display.
        hooks.startupAction = [] { checkLockFileAtStart(activeViewController->createDocuments()); };
    }
    ~BirthdayRowsTest() override { viewsReady = false; }

    // The display record of the birthday's row.
    static const Event* shownRecordOf(const Birthday& i_birthday)
    {
        for (int i = 0; i <= lastDispEvtIdx; ++i)
            if (dispEvtArray[i].text == i_birthday.name)
                return &dispEvtArray[i];
        return nullptr;
    }

    // The text the view draws for the birthday's row, once it is scrolled into sight.
    static std::string drawnTextOf(FwView& io_view, const Birthday& i_birthday)
    {
        const Event* shown = scrollTo(io_view, i_birthday);
        if (shown == nullptr)
            return "";
        for (const TextLogSurface::Text& text : textsAt(io_view, io_view.getVScrollPos()))
            if (text.text.starts_with(i_birthday.name) && text.y == shown->pos.y)
                return text.text;
        return "";
    }

    static const Event* scrollTo(FwView& io_view, const Birthday& i_birthday)
    {
        io_view.viewport()->grab();
        const Event* shown = shownRecordOf(i_birthday);
        if (shown == nullptr)
            return nullptr;
        io_view.verticalScrollBar()->setValue(std::max(0, shown->pos.y - 300));
        io_view.viewport()->grab();
        return shown;
    }

    // The calendar file and the clock of a start in the view i_actView on 20 February of i_year.
    void startOn(const ScopedTempDir& i_folder, int i_actView, int i_year)
    {
        evDataFileFullPathStr = (i_folder / "geburtstage.qzv").string();
        std::ofstream(evDataFileFullPathStr, std::ios::binary) << calendarFileText();
        state.clock.setLocal(i_year, 2, 20, 9, 30);
        todayDate.setToday();
        CfgVars::actView = i_actView;
        CfgVars::doShowWholeYear = i_actView == CfgVars::listViewNum;
    }

    // Double-clicks the birthday's row and reads the dialog that opens; with a new name, the
    // user types it into the subject and confirms, else cancels.
    OpenedBirthday doubleClickAndAnswer(FwView& io_view, const Birthday& i_birthday,
                                        const std::optional<QString>& i_newName)
    {
        OpenedBirthday opened;
        const Event* shown = scrollTo(io_view, i_birthday);
        if (shown == nullptr)
            return opened;
        const QPoint at((shown->pos.xStart + shown->pos.xEnd) / 2 - io_view.getHScrollPos(),
                        shown->pos.y + 2 - io_view.getVScrollPos());
        whenShown<EventInputSheet>([&](EventInputSheet& io_sheet) {
            EventInputPage& page = io_sheet.getMainPage();
            opened.subject = page.getSubjectText();
            const auto* born = static_cast<QDateEdit*>(page.ctrl(EIP_START_DATE_PICKER_CTRLID));
            opened.born = born->date().toString(Qt::ISODate);
            opened.dateLine = page.getCtrlText(EIP_DATE_CHANGE_LINE_CTRLID);
            if (i_newName) {
                QWidget* subject = page.ctrl(EIP_SUBJECT_CTRLID);
                subject->setFocus();
                QTest::keyClick(subject, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(subject, *i_newName);
            }
            const int button = i_newName ? ui::IDOK_DLGRESULT : ui::IDCANCEL_DLGRESULT;
            static_cast<QAbstractButton*>(io_sheet.ctrl(button))->click();
            if (!io_sheet.isEnded())
                io_sheet.endWithCancel();
        });
        QTest::mouseDClick(io_view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return opened;
    }

    const RealEntryDialog entryDialog;
    RestoreOnExit<bool, bool, bool, bool, bool, int, bool> settings{
        CfgVars::doShowWholeYear, CfgVars::doMoveToToday,       CfgVars::doShowSunTimes,
        CfgVars::doShowBirth,     settingsFileWasRead,          CfgVars::birthdayShowTextIdx,
        CfgVars::doShowCalFileCheckHintOnInit};
};

// In the calendar and in the list of the whole year, in a common and in a leap year: right after
// the start each row shows its own birthday's age and its double click opens that birthday, whose
// date line names a day that exists (a common year's 29 February birthday on the 28th, as the
// clipboard and the exports name it); a new name typed there is the only change in the file.
TEST_F(BirthdayRowsTest, EachRowShowsAndOpensItsOwnBirthday)
{
    struct Case {
        const char* view;
        int actView;
        int year;
        const char* leapDayText;
    };
    const Case cases[] = {
        {"calendar", CfgVars::calViewNum, 2027, "31. Geburtstag: So, 28.02.2027\nIn 1 Woche + 1 Tag"},
        {"calendar", CfgVars::calViewNum, 2028, "32. Geburtstag: Di, 29.02.2028\nIn 1 Woche + 2 Tagen"},
        {"whole-year list", CfgVars::listViewNum, 2027, "31. Geburtstag: So, 28.02.2027\nIn 1 Woche + 1 Tag"},
        {"whole-year list", CfgVars::listViewNum, 2028, "32. Geburtstag: Di, 29.02.2028\nIn 1 Woche + 2 Tagen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + std::to_string(c.year));
        const ScopedTempDir caseFolder;
        startOn(caseFolder, c.actView, c.year);
        FwView view;
        view.resize(1600, 1000);
        view.onInitialUpdate();
        viewsReady = true;
        ASSERT_EQ(CfgVars::actView, c.actView);

        for (const Birthday& birthday : birthdays) {
            const int age = c.year - birthday.born.year();
            EXPECT_EQ(drawnTextOf(view, birthday), std::string(birthday.name) + ": " + std::to_string(age) + " Jahre");
        }
        for (const Birthday& birthday : birthdays) {
            SCOPED_TRACE(birthday.name);
            const OpenedBirthday opened = doubleClickAndAnswer(view, birthday, std::nullopt);
            EXPECT_EQ(opened.subject, birthday.name);
            EXPECT_EQ(opened.born, birthday.born.toString(Qt::ISODate));
            const std::string ageLine = std::to_string(c.year - birthday.born.year()) + ". Geburtstag: ";
            EXPECT_TRUE(opened.dateLine.starts_with(ageLine)) << opened.dateLine;
            if (birthday.born.month() == 2 && birthday.born.day() == 29) {
                EXPECT_EQ(opened.dateLine, c.leapDayText);
            }
        }

        std::map<std::string, std::string> expected;
        for (const Birthday& birthday : birthdays)
            expected[birthday.uid] = birthday.name;
        for (const Birthday& birthday : birthdays) {
            SCOPED_TRACE(birthday.name);
            expected[birthday.uid] = std::string(birthday.name) + "-neu";
            doubleClickAndAnswer(view, birthday, QString::fromStdString(expected[birthday.uid]));
            ASSERT_TRUE(calendarDoc->saveEventFile());
            EXPECT_EQ(namesOnDisk(evDataFileFullPathStr), expected);
        }
        EXPECT_TRUE(state.boxes.shown().empty());
        viewsReady = false;
    }
}

}  // namespace
