/*
 * Checks that Qt's own dialogs speak German just as long as a translation object for a German
 * locale lives, and English otherwise. The helper shows a real print preview, saves a picture of
 * it and gives back its title.
 */
#include "qtplatform/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QString titleOfPrintPreview(const char* i_renderName)
{
    QPrinter printer;
    QPrintPreviewDialog preview(&printer);
    preview.show();
    // Lets Qt handle the pending show and paint events before the picture is taken.
    QApplication::processEvents();
    const QString dir = QStringLiteral(ZANDREL_TEST_OUTPUT_DIR "/dialog-renders");
    QDir().mkpath(dir);
    EXPECT_TRUE(preview.grab().save(dir + "/" + QString::fromLatin1(i_renderName) + ".png"));
    return preview.windowTitle();
}

}  // namespace

// Qt writes its own dialogs in English; with the system's translations they speak German like
// the rest of the program.
TEST(QtTranslations, ThePrintPreviewIsTitledInGermanUnderAGermanLocale)
{
    {
        // Must exist before the preview and the buttons, which take their texts when built. The
        // inner block ends it before the last title is read.
        const platform::QtTranslations german(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_TRUE(german.isInstalled()) << "qt6-translations-l10n is not installed";
        EXPECT_EQ(titleOfPrintPreview("QPrintPreviewDialog-de"), QStringLiteral("Druckvorschau"));
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }
    EXPECT_EQ(titleOfPrintPreview("QPrintPreviewDialog-without-translation"), QStringLiteral("Print Preview"))
        << "the translation ends with its object";
}

TEST(QtTranslations, ALocaleWithoutTranslationLeavesQtAsItIs)
{
    const platform::QtTranslations none(QLocale(QLocale::Esperanto));
    EXPECT_FALSE(none.isInstalled());
    EXPECT_EQ(titleOfPrintPreview("QPrintPreviewDialog-untranslated"), QStringLiteral("Print Preview"));
}
