/*
 * Tests the CSV export, from single fields up to the whole export command, and the reading of CSV
 * lines. The fixture's writeCsv sends records through a CsvFile into a temporary file. The result
 * is compared byte by byte with a golden file, or read by Python's csv module, whose rows come
 * back as JSON arrays and are compared field by field. The last test goes the other way and has
 * CsvFile split a file written by hand.
 */
#include "fileformats/CsvFile.h"

#include "ExportTestSupport.h"
#include "GoldenFile.h"
#include "common/PythonScript.h"
#include "common/ScopedTempDir.h"
#include "foundation/Cp1252.h"
#include "foundation/TextEscape.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The records of the small calendar: a timed two-day appointment with location and note, a hidden
// one, a weekly series of five and a birthday.
std::vector<Event> smallCalendar()
{
    // Times are minutes since midnight: 9 * 60 is 9:00 and 17 * 60 + 30 is 17:30.
    Event trip = appointment(CDate(4, 3, 2026), CDate(5, 3, 2026), 9 * 60, 17 * 60 + 30);
    // Records hold Windows-1252 text, in which the byte FC is the ü.
    trip.text = "Messe in M\xfcnchen";
    // The mark _~ inside a stored text is written to the CSV file as a blank.
    trip.location = "Halle 3_~Stand 12";
    trip.note = "Ausweis \\\"Presse\\\" mitnehmen";
    Event secret = appointment(CDate(6, 3, 2026), CDate(6, 3, 2026));
    secret.text = "Geheim";
    secret.location = "Versteck";
    secret.isHidden = true;
    Event sport = withTimes(makeSeriesDef(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1), 5);
    sport.text = "Sport";
    Event oma = birthday(CDate(9, 3, 1950));
    return {trip, secret, sport, oma};
}

class CsvExport : public DisplayArrayTest {
protected:
    CsvExport()
    {
        // The expected texts depend on both settings, so they are fixed here, whatever their
        // values were before.
        doWriteHiddenEventsInFull = 0;
        CfgVars::doAppendBirthdayStrOnExportAll = true;
    }

    // The bytes of a CSV file with the header and the records.
    std::string writeCsv(const std::vector<Event>& i_records, bool i_withWeekday)
    {
        CsvFile file(path);
        file.setLineOptions(2, i_withWeekday);
        // The weekday flag must be the same here as in setLineOptions, or the header would not fit
        // the columns of the lines: 7 without weekdays, 9 with them.
        file.writeHeader(static_cast<int>(i_records.size()), i_withWeekday);
        for (const Event& record : i_records)
            file.writeEvent(record);
        // The file has to be closed before it is read back, or buffered lines could be lacking.
        EXPECT_TRUE(file.closeFile());
        return readFileBytes(path);
    }

    ScopedTempDir folder;
    // Built from folder, which therefore has to be declared before it.
    std::string path = (folder / "termine.csv").string();
    ExportStateGuard exportState;
    RestoreOnExit<bool> birthdayWord{CfgVars::doAppendBirthdayStrOnExportAll};
};

}  // namespace

TEST_F(CsvExport, WritesTheGoldenFileWithAndWithoutWeekdays)
{
    expectGoldenFile(writeCsv(smallCalendar(), false), "small.csv");
    expectGoldenFile(writeCsv(smallCalendar(), true), "small-weekdays.csv");
    // Without records the file is just the header line, ended by CR LF.
    EXPECT_EQ(writeCsv({}, false), "Datum Beginn;Uhrzeit Beginn;Datum Ende;Uhrzeit Ende;Betreff;Ort;Notiz\r\n");
}

TEST_F(CsvExport, PythonsCsvModuleReadsEveryFieldBack)
{
    struct Texts {
        std::string subject, location, note;
        std::string expSubject, expLocation, expNote;
    };
    const std::vector<Texts> cases = {
        {"A;B", "Ort;2", "x", "A;B", "Ort;2", "x"},
        {"Das \\\"Treffen\\\"", "\"roh\"", "a_~b", "Das \"Treffen\"", "\"roh\"", "a b"},
        {"Zeile\r\nzwei", "L\nF", "C\rR", "Zeile\r\nzwei", "L\nF", "C\rR"},
        {"\"", ";", ";\";", "\"", ";", ";\";"},
        // Read as UTF-8, as other programs on Linux read it.
        {std::string("Grüße aus München"_w1252), std::string("€ 5"_w1252), std::string("Heilige Drei Könige"_w1252),
         "Grüße aus München", "€ 5", "Heilige Drei Könige"},
        // Letters that Windows-1252 lacks, carried by stand-ins, go out as themselves.
        {"Ay\x81" "C59F\x81" "e", "\x81" "C581\x81" "ukasz", "Dvo\x81" "C599\x81\xE1k \x81" "F09F9880\x81", "Ayşe",
         "Łukasz", "Dvořák 😀"},
    };
    std::vector<Event> records;
    for (const Texts& c : cases) {
        Event ev = appointment(CDate(3, 3, 2026), CDate(3, 3, 2026));
        ev.text = c.subject;
        ev.location = c.location;
        ev.note = c.note;
        records.push_back(ev);
    }
    Event series = withUntil(makeSeriesDef(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1), CDate(30, 3, 2026));
    series.text = "Serie; \\\"wichtig\\\"";
    records.push_back(series);
    writeCsv(records, true);

    const std::vector<std::string> rows = runPythonScript("fileformats/csv_rows.py", {path}, "python3");
    // Also shows that line breaks inside quoted fields did not split a record into several rows.
    ASSERT_EQ(rows.size(), records.size() + 1);
    // Text that is not a JSON array gives an empty array, which the size checks then report.
    auto fieldsOf = [](const std::string& i_json) {
        return QJsonDocument::fromJson(QByteArray::fromStdString(i_json)).array();
    };
    const int numColumns = static_cast<int>(fieldsOf(rows[0]).size());
    EXPECT_EQ(numColumns, 9);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Row 0 is the header, so record i is in row i + 1. With weekdays, subject, location and
        // note are the columns 6 to 8.
        const QJsonArray fields = fieldsOf(rows[i + 1]);
        ASSERT_EQ(fields.size(), numColumns) << rows[i + 1];
        EXPECT_EQ(fields[6].toString().toStdString(), cases[i].expSubject);
        EXPECT_EQ(fields[7].toString().toStdString(), cases[i].expLocation);
        EXPECT_EQ(fields[8].toString().toStdString(), cases[i].expNote);
    }
    // A series definition has its end and repeat texts as two more columns.
    const QJsonArray seriesFields = fieldsOf(rows.back());
    ASSERT_EQ(seriesFields.size(), numColumns + 2) << rows.back();
    EXPECT_EQ(seriesFields[6].toString().toStdString(), "Serie; \"wichtig\"");
    EXPECT_EQ(seriesFields[9].toString().toStdString(), series.getSeriesEndText());
    EXPECT_EQ(seriesFields[10].toString().toStdString(), series.getRepeatText());
}

// Imported subjects a spreadsheet would run as formulas are written as text: an apostrophe leads
// them inside their quotes, so that no field read back starts with a formula character.
TEST_F(CsvExport, FieldsThatLookLikeFormulasAreNeverRunByASpreadsheet)
{
    const std::vector<std::string> formulas = {"=HYPERLINK(\"http://x\";\"y\")", "+49 30 1234", "-2+3",
                                               "@SUM(A1:A2)", "\tTab", "\rCR"};
    std::vector<Event> records;
    for (const std::string& formula : formulas) {
        Event ev = appointment(CDate(3, 3, 2026), CDate(3, 3, 2026));
        // Brings the quotes of the first formula into the escaped form in which records store
        // them.
        ev.text = escapeDoubleQuotes(formula);
        ev.location = escapeDoubleQuotes(formula);
        ev.note = escapeDoubleQuotes(formula);
        records.push_back(ev);
    }
    writeCsv(records, false);

    const std::vector<std::string> rows = runPythonScript("fileformats/csv_rows.py", {path}, "python3");
    ASSERT_EQ(rows.size(), records.size() + 1);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const QJsonArray fields = QJsonDocument::fromJson(QByteArray::fromStdString(rows[i])).array();
        ASSERT_EQ(fields.size(), 7) << rows[i];
        // Goes through all seven fields, the dates and times included. An empty field is accepted
        // first, since front() must not be called on it.
        for (const QJsonValue& field : fields) {
            const std::string text = field.toString().toStdString();
            EXPECT_TRUE(text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos)
                << rows[i];
        }
        // Without weekdays the three texts are the columns 4 to 6. The apostrophe is part of what
        // is read back: "-2+3" returns as "'-2+3".
        for (int column = 4; column < 7; ++column)
            EXPECT_EQ(fields[column].toString().toStdString(), "'" + formulas[i - 1]) << rows[i];
    }
    // A text that only holds such a character later stays as it is.
    EXPECT_EQ(quoteCsvField("a-b=c", ';'), "a-b=c");
}

TEST_F(CsvExport, TheExportCommandWritesACsvFile)
{
    // Starts at minute 600, which is written as 10:00. The event has no end, so both end columns
    // stay empty.
    store(makeDatedEvent(CDate(4, 3, 2026), 600, "Arzt"));
    // The command exports what is shown, so the period has to include the event's day.
    showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
    CfgVars::doShowInfoDlgAfterExport = false;
    ScriptedExportUi ui;
    ScriptedMsgBoxPresenter boxes;
    // The choice of file and format is laid down before the run, which asks for it through ui.
    ui.fileChoice = chosenFile(CSV_EXPTYPE, 1, path);
    EventExporter exporter;
    exporter.run(&doc, &view.selection, ALL_SHOWN_EXPTRG);
    EXPECT_EQ(readFileBytes(path), "Datum Beginn;Uhrzeit Beginn;Datum Ende;Uhrzeit Ende;Betreff;Ort;Notiz\r\n"
                                   "04.03.2026;10:00;;;Arzt;;\r\n");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(CsvRows, DataLinesAndTheirFields)
{
    ScopedTempDir folder;
    const std::string path = (folder / "zeilen.csv").string();
    // Six lines, of which three are data: the blank line and those led by # or / are passed over,
    // and blanks and tabs before the first field are dropped.
    writeFileBytes(path, "# Kommentar\r\n  \r\n  a;b;;c\r\n/ auch nicht\r\n;x\r\n\tganz\r\n");
    CsvFile file(path);
    const std::vector<CsvRow>* rows = file.readAllRows();
    ASSERT_NE(rows, nullptr);
    struct Expected {
        std::vector<std::string> fields;
        int numLines;
    };
    // numLines counts down to the end of the table: 3 on the first data line, 1 on the last.
    const std::vector<Expected> expected = {{{"a", "b", "", "c"}, 3}, {{"", "x"}, 2}, {{"ganz"}, 1}};
    ASSERT_EQ(rows->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::vector<std::string> fields;
        for (const CsvField& field : (*rows)[i]) {
            fields.push_back(field.text);
            EXPECT_EQ(field.numLines, expected[i].numLines);
        }
        EXPECT_EQ(fields, expected[i].fields);
    }
    // Counts the data lines, not the six lines of the file.
    EXPECT_EQ(file.getNumRawLines(), 3);
    // The second call hands out the same table and does not build another.
    EXPECT_EQ(file.readAllRows(), rows);

    struct Case {
        const char* line;
        bool isData;
        const char* kept;
    };
    for (const Case& c : {Case{"  a;b", true, "a;b"}, Case{"\t# x", false, ""}, Case{" /x", false, ""},
                          Case{";a", true, ";a"}, Case{"   ", false, ""}, Case{"", false, ""}}) {
        // Has to be a changeable string, because isDataLine cuts the leading blanks off in place,
        // so "  a;b" becomes "a;b".
        std::string line = c.line;
        EXPECT_EQ(file.isDataLine(line), c.isData) << c.line;
        if (c.isData) {
            EXPECT_EQ(line, c.kept);
        }
    }
    // A line may begin with the separator, which stands for an empty first field. Once the
    // separator is a comma, a leading semicolon no longer makes a data line.
    file.fieldSeparator = ',';
    EXPECT_FALSE(file.isDataLine(std::string_view(";a")));
}
