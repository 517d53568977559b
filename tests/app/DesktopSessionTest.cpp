// The real program started where no window can open: it says so in German and fails.
#include "app/DesktopSession.h"

#include "common/ScopedTempDir.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* noDesktopLine =
    "Zandrel braucht eine grafische Desktop-Sitzung (X11 oder Wayland) und kann ohne sie nicht starten.";

// exitCode stays at -1 when the program didn't end by itself, so a crash or a timeout shows as -1.
struct ProgramRun {
    int exitCode = -1;
    std::string errorOutput;
};

// Runs the program in an environment of its own; the given variables are the only display ones.
ProgramRun runProgram(const ScopedTempDir& i_home, const QProcessEnvironment& i_display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test's own environment may name a working display; with it the program could open a
    // window instead of failing.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    const QString home = QString::fromStdString(i_home.get().string());
    // These all point into the temporary home, to keep the run away from the user's own settings
    // and data. With XDG_RUNTIME_DIR there too, a Wayland socket of the running session isn't
    // found by its default name.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        env.insert(QString::fromLatin1(name), home);
    for (const QString& name : i_display.keys())
        env.insert(name, i_display.value(name));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZANDREL_PROGRAM), {});
    // A program that did open a window might never end. After a minute it is killed and waited
    // for, as a QProcess shouldn't be destroyed while its program runs, and the result is -1 with
    // no output.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    // QProcess gives a meaningful exit code only after a normal exit.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardError().toStdString()};
}

}  // namespace

TEST(DesktopSession, WithoutADesktopTheProgramSaysSoInGermanAndFails)
{
    struct Case {
        const char* what;
        const char* variable;
        const char* value;
    };
    const Case cases[] = {
        {"no display named", nullptr, nullptr},
        {"an X display that cannot be reached", "DISPLAY", ":7853"},
        {"a Wayland display without X", "WAYLAND_DISPLAY", "zandrel-test-none"},
    };
    const ScopedTempDir home;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment display;
        // A null variable adds nothing, so that run sees no display variable at all.
        if (c.variable != nullptr)
            display.insert(QString::fromLatin1(c.variable), QString::fromLatin1(c.value));

        const ProgramRun run = runProgram(home, display);

        EXPECT_EQ(run.exitCode, noDesktopSessionExitCode);
        EXPECT_EQ(run.errorOutput, std::string(noDesktopLine) + "\n") << "one German line, none of Qt's";
    }
}
