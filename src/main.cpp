#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zandrel"));
    std::fputs("Zandrel: Das Kalenderfenster ist noch nicht verf\xC3\xBCgbar.\n", stderr);
    return 0;
}
