/*
 * Tests the questions asked before help pages, the PDF manual and the cloud are opened, the
 * message for an address that cannot be opened, and the table of web addresses. Boxes are answered
 * from a queue, and pages go to a recorder instead of a browser, so a test can compare which
 * addresses would have been opened. The fixture installs the recorder before each test and takes
 * it out again afterwards.
 */
#include "messages/HelpQuestions.h"

#include "HintTestSupport.h"
#include "messages/WebPages.h"
#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// At namespace scope because the opener is a plain function without an object to write to; it
// outlives a test, so the fixture empties it.
std::vector<std::string> openedPages;

void recordOpenedPage(const std::string& i_address)
{
    openedPages.push_back(i_address);
}

class HelpQuestions : public HintTest {
protected:
    HelpQuestions()
    {
        openedPages.clear();
        setHtmlPageOpener(recordOpenedPage);
    }
    // Takes the recorder out so that it does not stay installed for tests that follow.
    ~HelpQuestions() override { setHtmlPageOpener(nullptr); }
};

}  // namespace

TEST_F(HelpQuestions, BrowserQuestionByAddressKindAndDensity)
{
    struct Case {
        bool online;
        int dpiX;
        int width;
        int height;
    };
    // Width and height change between 155 and 156 dpi; whether the address is online or local
    // makes no difference to them.
    const Case cases[] = {{true, 155, 700, 450}, {true, 156, 750, 480}, {false, 155, 700, 450}, {false, 156, 750, 480}};
    for (const Case& c : cases) {
        // Both flags are set again for each row, since the tick of the row before has cleared one
        // of them.
        CfgVars::doShowBrowsersStartHint = true;
        CfgVars::doShowLocalWebPageHint = true;
        screenDpiX = c.dpiX;
        boxes.queueAnswer(IDYES_MBRESULT, true);
        askStartBrowserForHelp(c.online ? "https://www.zandrel.example/faq.html" : "/opt/zandrel/help/faq.html",
                               c.online ? "Webseite" : "HTML-Datei", c.online);
        const platform::MsgBoxDesc& box = boxes.shown().back();
        EXPECT_EQ(box.width, c.width) << c.dpiX;
        EXPECT_EQ(box.height, c.height) << c.dpiX;
        // Each kind of address switches off only its own question.
        EXPECT_EQ(CfgVars::doShowBrowsersStartHint, !c.online);
        EXPECT_EQ(CfgVars::doShowLocalWebPageHint, c.online);
    }
}

// A tick is kept only when the user goes on to the page.
TEST_F(HelpQuestions, PdfQuestionKeepsTheTickOnlyOnYes)
{
    for (const int answer : {IDNO_MBRESULT, IDYES_MBRESULT}) {
        CfgVars::doShowPdfReaderStartHint = true;
        boxes.queueAnswer(answer, true);
        EXPECT_EQ(askStartPdfReaderForHelp("Zandrel.pdf"), answer);
        EXPECT_EQ(CfgVars::doShowPdfReaderStartHint, answer != IDYES_MBRESULT);
    }
}

TEST_F(HelpQuestions, CannotOpenMessageByAddress)
{
    struct Case {
        const char* kind;
        std::string address;
        std::string opening;
        bool isHelpFile;
        bool mentionsConnection;
    };
    const Case cases[] = {
        {"HTML", "file:///opt/zandrel/help/Zandrel.html",
         w1252("Die HTML-Datei \"/opt/zandrel/help/Zandrel.html\" konnte nicht geöffnet werden.\n\n"_w1252), true,
         false},
        {"PDF", "file:\\\\\\C:\\Zandrel\\help\\Zandrel.pdf",
         w1252("Die PDF-Datei \"C:\\Zandrel\\help\\Zandrel.pdf\" konnte nicht geöffnet werden.\n\n"_w1252), true,
         false},
        {"PDF", "/home/anna/Brief.pdf", w1252("Die PDF-Datei \"/home/anna/Brief.pdf\" konnte nicht geöffnet werden.\n\n"_w1252),
         false, false},
        {"HTML", "https://www.zandrel.example/help/faq.html",
         w1252("Die URL \"https://www.zandrel.example/help/faq.html\" konnte nicht geöffnet werden.\n\n"_w1252), false,
         true},
    };
    // Called for its effect alone, as the result is dropped; exeFileNameStr is read further down.
    getExeFolderStr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        boxes.queueAnswer(IDYES_MBRESULT);
        showCannotOpenFileOrUrlMsg(c.kind, c.address);
        const platform::MsgBoxDesc& box = boxes.shown().back();
        EXPECT_EQ(box.text.substr(0, c.opening.size()), c.opening);
        EXPECT_EQ(box.width, c.isHelpFile ? 800 : 540);
        EXPECT_EQ(box.height, c.isHelpFile ? 600 : 360);
        const bool namesHelpFile = box.text.find("im Pfad von " + exeFileNameStr +
                                                 " ein Unterverzeichnis \"help\" befindet, das die Hilfe-Datei \"Zandrel.") !=
                                   std::string::npos;
        EXPECT_EQ(namesHelpFile, c.isHelpFile) << box.text;
        EXPECT_EQ(box.text.find("Internetverbindung") != std::string::npos, c.mentionsConnection);
        if (!c.isHelpFile && !c.mentionsConnection) {
            EXPECT_EQ(box.text, c.opening) << "only the first sentence";
        }
    }
}

TEST_F(HelpQuestions, CloudAccessAnswers)
{
    struct Case {
        ScriptedAnswer answer;
        std::vector<std::string> opened;
    };
    // The second button opens the privacy page, and the call still returns that button's code; the
    // first button opens no page here.
    const Case cases[] = {
        {{IDYES_MBRESULT}, {}},
        {{IDNO_MBRESULT}, {"https://www.zandrel.example/cloud-datenschutz.html"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        openedPages.clear();
        queue(c.answer);
        const int result = askStartCloudAccess();
        // An empty answer carries code 0 and must come back as cancel.
        EXPECT_EQ(result, c.answer.code == 0 ? IDCANCEL_MBRESULT : c.answer.code);
        EXPECT_EQ(openedPages, c.opened) << "answer " << c.answer.code;
    }
}

TEST_F(HelpQuestions, WebPageAddresses)
{
    // Numbers without a page, whether between others such as 133 or beyond them such as 125 and
    // 141, give an empty address. The entries for 132 and 136 end in "version=" and so leave the
    // value open.
    const std::pair<int, std::string> cases[] = {
        {126, "https://www.zandrel.example/"},
        {127, "https://www.zandrel.example/news.html"},
        {132, "https://www.zandrel.example/update.html?version="},
        {133, ""},
        {136, "https://www.zandrel.example/feedback.html?version="},
        {140, "https://www.zandrel.example/cloud-datenschutz.html"},
        {141, ""},
        {125, ""},
    };
    for (const auto& [page, address] : cases)
        EXPECT_EQ(getWebPageUrlStr(page), address) << page;
}
