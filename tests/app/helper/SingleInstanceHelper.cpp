// A program start reduced to the single-instance decision, for the tests that need two real
// processes: single_instance_helper <runtime folder> <timeout ms> serve|mute [arguments...]
// prints its role; as the first copy "serve" then prints every start handed over to it (working
// folder and arguments, tab-separated) and runs until it is ended, "mute" never answers.
#include "app/SingleInstance.h"

#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const char* roleName(SingleInstance::Role i_role)
{
    switch (i_role) {
    case SingleInstance::Role::first: return "first";
    case SingleInstance::Role::handedOver: return "handedOver";
    case SingleInstance::Role::notAnswered: return "notAnswered";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    QCoreApplication app(argc, argv);
    const std::string mode = argv[3];
    HandedOverStart thisStart{std::vector<std::filesystem::path>(argv + 4, argv + argc), {}};
    char cwd[4096] = {};
    if (::getcwd(cwd, sizeof cwd) != nullptr)
        thisStart.workingDir = cwd;

    SingleInstance instance(argv[1], std::stoi(argv[2]));
    const SingleInstance::Role role = instance.claim(thisStart);
    std::printf("%s\n", roleName(role));
    std::fflush(stdout);
    if (role != SingleInstance::Role::first)
        return 0;
    if (mode == "mute") {
        // Holds the lock without an event loop until the test closes its input.
        char byte = 0;
        while (::read(0, &byte, 1) > 0) {
        }
        return 0;
    }
    instance.setHandler([](const HandedOverStart& i_start) {
        std::string line = i_start.workingDir.native();
        for (const std::filesystem::path& arg : i_start.args)
            line += '\t' + arg.native();
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    return app.exec();
}
