#include "app/StartupConstruction.h"
#include "platform/QtScreenInfo.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zandrel"));
    // The start values of the global state depend on the screen, which Qt knows once the
    // application object exists.
    const platform::QtScreenInfo screenInfo;
    const platform::ScopedScreenInfo installedScreenInfo(screenInfo);
    constructGlobalObjects();
    std::fputs("Zandrel: Das Kalenderfenster ist noch nicht verf\xC3\xBCgbar.\n", stderr);
    return 0;
}
