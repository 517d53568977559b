#pragma once

#include <QLocalServer>
#include <QLockFile>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One running copy of the program per user. The first start holds a lock file in the user's
// runtime folder and listens on a local socket beside it; a later start hands its arguments and
// working folder to the first and ends, so that a calendar file is never written by two copies.

// What a later start hands over: its arguments and working folder byte for byte, as argumentsOf
// gives them, so that a path names the same file in the running copy.
struct HandedOverStart {
    std::vector<std::filesystem::path> args;
    std::filesystem::path workingDir;
};

class SingleInstance {
public:
    enum class Role {
        first,        // this copy runs; keep the object for the whole run
        handedOver,   // the running copy took the arguments: end with code 0, writing nothing
        notAnswered,  // a copy runs but did not answer in time: showAlreadyRunningMsg, then end
    };

    // i_runtimeDir: the user's runtime folder ($XDG_RUNTIME_DIR); i_answerTimeoutMs: how long a
    // later start waits for the running copy's answer.
    explicit SingleInstance(std::string i_runtimeDir = defaultRuntimeDir(), int i_answerTimeoutMs = 2000);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Decides this start's role; runs before anything else is read or written.
    Role claim(const HandedOverStart& i_thisStart);

    // The first copy's reaction to a later start, called on its event loop. Starts that arrive
    // before a handler is installed wait and reach the first handler installed.
    void setHandler(std::function<void(const HandedOverStart&)> i_handler);

    static std::string defaultRuntimeDir();

private:
    bool listen();
    // Hands i_start to the running copy; becomes the first when that copy ends meanwhile.
    Role handOver(const HandedOverStart& i_start);
    void accept();
    void deliver(HandedOverStart i_start);

    std::string runtimeDir;
    int answerTimeoutMs;
    QLockFile lockFile;
    std::unique_ptr<QLocalServer> server;
    std::function<void(const HandedOverStart&)> handler;
    std::vector<HandedOverStart> waitingStarts;
};

// The box of a second start that the running copy did not answer ("Zandrel ist schon aktiv").
void showAlreadyRunningMsg();
