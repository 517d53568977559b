#include "foundation/ClipboardText.h"

#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/Cp1252.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/Clipboard.h"
#include "qtplatform/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

class RefusingClipboard final : public platform::Clipboard {
public:
    bool setText(std::string_view) override { return false; }
};

}  // namespace

// Through the Qt clipboard the Windows-1252 text arrives as Unicode, umlauts and all.
TEST(ClipboardText, CopiesThroughTheQtClipboard)
{
    ScriptedMsgBoxPresenter presenter;
    platform::QtClipboard qtClipboard;
    const platform::ScopedClipboard installed(qtClipboard);
    copyTextToClipboard("Grüße aus Köln: 5 € für Maß\r\nzweite Zeile"_w1252);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("Grüße aus Köln: 5 € für Maß\r\nzweite Zeile"));
    EXPECT_TRUE(presenter.shown().empty());
}

TEST(ClipboardText, RefusalIsReported)
{
    ScriptedMsgBoxPresenter presenter;
    RefusingClipboard refusing;
    const platform::ScopedClipboard installed(refusing);
    copyTextToClipboard("Text");
    ASSERT_EQ(presenter.shown().size(), 1u);
    const platform::MsgBoxDesc& box = presenter.shown().front();
    EXPECT_EQ(box.title, theStringMgr().getStr(326));
    EXPECT_EQ(box.text, "Kopieren in die Zwischenablage ist im Moment nicht möglich!"_w1252);
    EXPECT_EQ(box.width, 540);
    EXPECT_EQ(box.height, 360);
    EXPECT_EQ(box.buttons.size(), 2u);
    EXPECT_EQ(box.modality, platform::MsgBoxModality::Normal);
}
