// A program start reduced to the single-instance decision, for the tests that need two real
// processes: single_instance_helper <runtime folder> prints "runs" or "ends"; a copy that runs
// holds its lock until the test closes its input.
#include "app/SingleInstance.h"

#include <QCoreApplication>

#include <cstdio>

#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    QCoreApplication app(argc, argv);
    // As the program names itself before it looks for a running copy.
    QCoreApplication::setApplicationName(QStringLiteral("Zandrel"));
    SingleInstance instance(argv[1]);
    const bool runs = instance.claim();
    std::printf("%s\n", runs ? "runs" : "ends");
    std::fflush(stdout);
    if (!runs)
        return 0;
    char byte = 0;
    while (::read(0, &byte, 1) > 0) {
    }
    return 0;
}
