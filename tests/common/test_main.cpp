#include <gtest/gtest.h>

#include <QApplication>

#include <clocale>

// Every test program runs inside a Qt application (offscreen in CI) and under the locale of
// its environment, so that a German locale's decimal comma shows up where it would break things.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
