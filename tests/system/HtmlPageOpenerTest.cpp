#include "system/HtmlPageOpener.h"

#include "foundation/Cp1252.h"
#include "foundation/ExecutablePath.h"
#include "foundation/Utf8Conv.h"

#include <QDir>

#include <gtest/gtest.h>

#include <string>

TEST(HtmlPageOpener, AddressesBecomeUrlsAndPathsFileUrls)
{
    const QString programFolder = QString::fromStdString(cp1252ToUtf8Plain(getExeFolderStr()));
    const struct {
        std::string address;
        QUrl url;
    } cases[] = {
        {"https://www.zandrel.example/agb.html", QUrl(QStringLiteral("https://www.zandrel.example/agb.html"))},
        {"/usr/share/doc/zandrel/Hilfe.html", QUrl::fromLocalFile(QStringLiteral("/usr/share/doc/zandrel/Hilfe.html"))},
        {std::string("Nutzungsbedingungen für Zandrel.html"_w1252),
         QUrl::fromLocalFile(QDir(programFolder).filePath(QString::fromUtf8("Nutzungsbedingungen für Zandrel.html")))},
        // A name with a colon but no scheme stays a file.
        {"C:agb.html", QUrl::fromLocalFile(QDir(programFolder).filePath(QStringLiteral("C:agb.html")))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(htmlPageUrl(c.address), c.url) << c.address;
}
