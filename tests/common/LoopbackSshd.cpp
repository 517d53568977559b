#include "common/LoopbackSshd.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The owner's pid follows directly after this prefix; removeLeftovers reads it from there, so the
// constructor's name pattern and that code must change together.
constexpr std::string_view folderPrefix = "zandrel-sshd-";
constexpr std::string_view accountPrefix = "zndcloud";
const fs::path runFolder = "/run";
const fs::path privilegeFolder = "/run/sshd";

// Runs a program without a shell; its exit status, or -1. i_input goes to its standard input, its
// standard output to o_output when given.
int runProgram(const std::vector<std::string>& i_argv, std::string_view i_input = {}, std::string* o_output = nullptr)
{
    int inPipe[2];
    int outPipe[2];
    // Close-on-exec keeps the spare pipe ends out of the program. Otherwise it would hold the
    // write end of its own input and never see the end of it.
    if (::pipe2(inPipe, O_CLOEXEC) != 0)
        return -1;
    if (::pipe2(outPipe, O_CLOEXEC) != 0) {
        ::close(inPipe[0]);
        ::close(inPipe[1]);
        return -1;
    }
    // Built before the fork, so that the child only has to make plain system calls. The pointers
    // refer to i_argv's strings, which outlive the call.
    std::vector<char*> argv;
    for (const std::string& argument : i_argv)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(inPipe[0], 0);
        ::dup2(outPipe[1], 1);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(inPipe[0]);
    ::close(outPipe[1]);
    if (child > 0 && !i_input.empty())
        static_cast<void>(::write(inPipe[1], i_input.data(), i_input.size()));
    ::close(inPipe[1]);
    std::string output;
    char buffer[4096];
    ssize_t got = 0;
    // The output is read to its end before the wait; a program that fills the pipe would otherwise
    // block while this process waits for it.
    while ((got = ::read(outPipe[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<std::size_t>(got));
    ::close(outPipe[0]);
    if (o_output != nullptr)
        *o_output = output;
    int status = 0;
    // A program ended by a signal gives -1; one that could not be executed gives the child's 127.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

std::string randomText(std::size_t i_length)
{
    // Lower-case letters and digits suit both an account name and chpasswd's input, where a colon
    // or a line end would split the entry.
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string text;
    for (std::size_t i = 0; i < i_length; ++i)
        text += letters[pick(source)];
    return text;
}

std::string fileText(const fs::path& i_path)
{
    // A file that cannot be opened gives an empty text. Callers build on this: no stat file means
    // no process, and no log yet means nothing was logged.
    std::ifstream file(i_path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const fs::path& i_path, std::string_view i_bytes, mode_t i_mode)
{
    std::ofstream file(i_path, std::ios::binary | std::ios::trunc);
    file.write(i_bytes.data(), static_cast<std::streamsize>(i_bytes.size()));
    file.close();
    // The file is closed before the check so that a failed flush is noticed too; chmod then sets
    // the mode regardless of the umask.
    if (!file || ::chmod(i_path.c_str(), i_mode) != 0)
        throw std::runtime_error("cannot write " + i_path.string());
}

// The parent pid and state of a process; none when it is gone.
std::optional<std::pair<pid_t, char>> parentAndState(pid_t i_pid)
{
    const std::string stat = fileText(fs::path("/proc") / std::to_string(i_pid) / "stat");
    // The program name stands in brackets and may itself hold blanks or brackets, so the last one
    // counts. In "812 (sshd) S 790 ..." it is at 9, and the text from 11 on gives state S and
    // parent 790.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 4 >= stat.size())
        return std::nullopt;
    std::istringstream rest(stat.substr(close + 2));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    return std::pair{parent, state};
}

// A process that ended but was not reaped (its parent may never do it) counts as gone.
bool isRunning(pid_t i_pid)
{
    const auto info = parentAndState(i_pid);
    return info && info->second != 'Z';
}

// The processes below i_root: sshd's connection processes, which start sessions of their own.
std::vector<pid_t> descendantsOf(pid_t i_root)
{
    // The list is also the queue: processes found are appended and later searched for children of
    // their own. With 10 the parent of 11 and 11 the parent of 12, it grows to 10, 11, 12, and the
    // root is dropped at the end.
    std::vector<pid_t> found{i_root};
    for (std::size_t next = 0; next < found.size(); ++next)
        for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            // Entries such as "meminfo" are not processes, and std::stoi would throw on them.
            if (name.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const pid_t pid = std::stoi(name);
            if (const auto info = parentAndState(pid); info && info->first == found[next])
                found.push_back(pid);
        }
    found.erase(found.begin());
    return found;
}

void waitUntilGone(const std::vector<pid_t>& i_pids)
{
    // Waits at most about 5 seconds (500 rounds of 10 ms) and then returns without telling that
    // something still runs.
    for (int round = 0; round < 500; ++round) {
        bool any = false;
        for (const pid_t pid : i_pids)
            any = any || isRunning(pid);
        if (!any)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Stops a server and every process it started. i_ownChild: the server is this process's child
// and is reaped here.
void stopProcessTree(pid_t i_server, bool i_ownChild)
{
    // Collected before the server is stopped: once it is gone its children get another parent and
    // can no longer be found through it.
    const std::vector<pid_t> connections = descendantsOf(i_server);
    ::kill(i_server, SIGTERM);
    for (const pid_t pid : connections)
        ::kill(pid, SIGKILL);
    // Only a child can be waited for with waitpid, which also reaps it. The server of an earlier
    // run belongs to another parent and has to be polled.
    if (i_ownChild) {
        int status = 0;
        ::waitpid(i_server, &status, 0);
    } else {
        waitUntilGone({i_server});
    }
    waitUntilGone(connections);
}

void removeAccount(const std::string& i_name)
{
    // The name is empty when the constructor failed before makeAccount chose one.
    if (!i_name.empty())
        runProgram({"/usr/sbin/userdel", "-f", i_name});
}

// What a killed run left: its server, its account and its folder. Folders of runs that still go
// on are kept, and so are their accounts.
void removeLeftovers()
{
    std::vector<std::string> liveAccounts;
    for (const fs::directory_entry& entry : fs::directory_iterator(runFolder)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(folderPrefix))
            continue;
        // atoi stops at the dash after the pid: "zandrel-sshd-4711-ab12cd" gives 4711. A folder
        // with this process's own pid counts as a leftover as well, so a process can have only one
        // LoopbackSshd at a time.
        const pid_t owner = std::atoi(name.c_str() + folderPrefix.size());
        if (owner > 0 && owner != ::getpid() && isRunning(owner)) {
            liveAccounts.push_back(fileText(entry.path() / "account"));
            continue;
        }
        const pid_t server = std::atoi(fileText(entry.path() / "sshd.pid").c_str());
        const std::string command = fileText(fs::path("/proc") / std::to_string(server) / "cmdline");
        // The pid may belong to an unrelated process by now. Our sshd was started with a
        // configuration path inside this folder, so its command line has to contain the folder's
        // path; a missing pid file gives 0 and stops nothing.
        if (server > 0 && command.find(entry.path().string()) != std::string::npos)
            stopProcessTree(server, false);
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
    // Every other account of ours is a leftover, also one whose folder went first.
    std::vector<std::string> leftAccounts;
    // Names are only collected here and the accounts removed after the loop, because userdel
    // changes the very list that getpwent is walking through.
    while (const passwd* user = ::getpwent()) {
        const std::string name = user->pw_name;
        if (name.starts_with(accountPrefix) && std::ranges::find(liveAccounts, name) == liveAccounts.end())
            leftAccounts.push_back(name);
    }
    ::endpwent();
    for (const std::string& name : leftAccounts)
        removeAccount(name);
}

int freeLoopbackPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0, which lets the system choose a free one; getsockname then tells which. The
    // socket is closed before the return so that sshd can bind the port.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (probe < 0 || ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (probe >= 0)
            ::close(probe);
        throw std::runtime_error("no free port on 127.0.0.1");
    }
    ::close(probe);
    return ntohs(address.sin_port);
}

// The constructor makes a key for each type and startServer writes a HostKey line for each, so a
// type added here is covered by both.
const std::vector<std::string> hostKeyTypes{"ed25519", "ecdsa"};

void makeHostKey(const fs::path& i_path, const std::string& i_type, int i_bits = 0)
{
    // The empty passphrase keeps ssh-keygen from asking for one and lets sshd load the key
    // unattended. With i_bits 0 the type's default size is used.
    std::vector<std::string> command{"/usr/bin/ssh-keygen", "-q", "-t", i_type, "-N", "", "-C", "", "-f", i_path.string()};
    if (i_bits > 0)
        command.insert(command.end(), {"-b", std::to_string(i_bits)});
    if (runProgram(command) != 0)
        throw std::runtime_error("ssh-keygen failed");
}

}  // namespace

// None means that the server can be started. The constructor does not ask this itself, so tests
// check it first and skip with the text.
std::optional<std::string> LoopbackSshd::whyUnavailable()
{
    if (::geteuid() != 0)
        return "sshd tests need root (throw-away account and chroot)";
    if (::access("/usr/sbin/sshd", X_OK) != 0)
        return "sshd tests need /usr/sbin/sshd (openssh-server)";
    return std::nullopt;
}

LoopbackSshd::LoopbackSshd()
{
    removeLeftovers();
    // mkdtemp replaces the six X in place, so the string must be writable and holds the real path
    // afterwards.
    std::string pattern = (runFolder / (std::string(folderPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a folder in /run");
    folder = pattern;
    // The destructor does not run when a constructor throws, so server, account and folder are
    // taken back here before the exception goes on.
    try {
        // sshd refuses a chroot with a part that others may write in.
        ::chmod(folder.c_str(), 0755);
        fs::create_directory(servedFolder());
        ::chmod(servedFolder().c_str(), 0755);
        makeAccount();
        for (const std::string& type : hostKeyTypes)
            makeHostKey(hostKeyPath(type), type);
        startServer();
    } catch (...) {
        stopServer();
        removeAccount(account);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        throw;
    }
}

// The server and its connections end before the account they serve is deleted, and the folder goes
// after both. Errors are ignored, as a destructor must not throw.
LoopbackSshd::~LoopbackSshd()
{
    stopServer();
    removeAccount(account);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (madePrivilegeFolder)
        fs::remove(privilegeFolder, ignored);
}

void LoopbackSshd::makeAccount()
{
    // The name is written down first, so that a killed run's account can be found.
    account = std::string(accountPrefix) + randomText(8);
    writeFile(folder / "account", account, 0644);
    // No home folder is made; "/" is the served folder once sshd has changed its root. The account
    // needs no usable shell because the configuration forces the built-in SFTP server.
    if (runProgram({"/usr/sbin/useradd", "-M", "-d", "/", "-s", "/usr/sbin/nologin", account}) != 0)
        throw std::runtime_error("useradd failed");
    accountPassword = randomText(24);
    // The password goes through standard input, since arguments can be seen in the process list.
    if (runProgram({"/usr/sbin/chpasswd"}, account + ":" + accountPassword + "\n") != 0)
        throw std::runtime_error("chpasswd failed");
    const passwd* entry = ::getpwnam(account.c_str());
    if (entry == nullptr)
        throw std::runtime_error("the new account is missing");
    // Kept for handing files and folders over to the account later.
    accountUid = entry->pw_uid;
    accountGid = entry->pw_gid;
}

void LoopbackSshd::startServer()
{
    // sshd needs this folder for its privilege separation. mkdir fails when it exists already, and
    // then the destructor leaves it alone.
    if (::mkdir(privilegeFolder.c_str(), 0755) == 0)
        madePrivilegeFolder = true;
    listenPort = freeLoopbackPort();
    const fs::path config = folder / "sshd_config";
    std::ostringstream text;
    text << "Port " << listenPort << "\nListenAddress 127.0.0.1\n";
    for (const std::string& type : hostKeyTypes)
        text << "HostKey " << hostKeyPath(type).string() << "\n";
    // sshd writes no pid file of its own because startServer records the pid below. Password login
    // is the only method left on, and only for the new account.
    text << "PidFile none\nUsePAM no\nPasswordAuthentication yes\nPermitEmptyPasswords no\n"
         << "KbdInteractiveAuthentication no\nPubkeyAuthentication no\nHostbasedAuthentication no\n"
         << "GSSAPIAuthentication no\nAuthorizedKeysFile none\nPermitRootLogin no\nAllowUsers " << account
         << "\nChrootDirectory " << servedFolder().string() << "\nForceCommand internal-sftp\n"
         << "Subsystem sftp internal-sftp\nAllowTcpForwarding no\nX11Forwarding no\nUseDNS no\n"
         << "MaxStartups 100\nLogLevel VERBOSE\n";
    writeFile(config, text.str(), 0600);
    const fs::path logPath = folder / "sshd.log";
    const std::string configText = config.string();
    // With -D sshd stays in the foreground, so this pid is the server itself and not a launcher
    // that ends at once. With -e it logs to standard error, which the child directs to the log
    // file.
    serverPid = ::fork();
    if (serverPid == 0) {
        const int logFd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, 0);
        ::dup2(logFd, 1);
        ::dup2(logFd, 2);
        ::execl("/usr/sbin/sshd", "/usr/sbin/sshd", "-D", "-e", "-f", configText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (serverPid < 0)
        throw std::runtime_error("cannot start sshd");
    writeFile(folder / "sshd.pid", std::to_string(serverPid), 0644);
    const std::string listening = "Server listening on 127.0.0.1 port " + std::to_string(listenPort);
    // The server counts as ready when its log names the port; clients that connect earlier would
    // be refused. After about 10 seconds (1000 rounds of 10 ms) it is given up.
    for (int round = 0; round < 1000; ++round) {
        if (log().find(listening) != std::string::npos)
            return;
        int status = 0;
        if (::waitpid(serverPid, &status, WNOHANG) == serverPid) {
            // waitpid has reaped the process, so its pid may be given to another one; -1 keeps
            // stopServer from signalling that.
            serverPid = -1;
            throw std::runtime_error("sshd ended at once: " + log());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("sshd does not listen: " + log());
}

void LoopbackSshd::stopServer()
{
    if (serverPid > 0)
        stopProcessTree(serverPid, true);
    // Makes a second call do nothing.
    serverPid = -1;
}

// The file and any folders made for it belong to root, and with mode 0644 the account can read the
// file but not change it.
void LoopbackSshd::putFile(const std::string& i_relativePath, std::string_view i_bytes) const
{
    const fs::path path = servedFolder() / i_relativePath;
    fs::create_directories(path.parent_path());
    writeFile(path, i_bytes, 0644);
}

// Only the last folder is handed over; parents created on the way stay root's.
void LoopbackSshd::makeAccountFolder(const std::string& i_relativePath) const
{
    const fs::path path = servedFolder() / i_relativePath;
    fs::create_directories(path);
    if (::chown(path.c_str(), accountUid, accountGid) != 0)
        throw std::runtime_error("cannot hand over " + path.string());
}

// Unlike putFile this makes no parent folders: when the folder is missing, writeFile throws.
void LoopbackSshd::putAccountFile(const std::string& i_relativePath, std::string_view i_bytes, mode_t i_mode) const
{
    const fs::path path = servedFolder() / i_relativePath;
    writeFile(path, i_bytes, i_mode);
    if (::chown(path.c_str(), accountUid, accountGid) != 0)
        throw std::runtime_error("cannot hand over " + path.string());
}

// A missing file gives the same empty text as an empty one.
std::string LoopbackSshd::readServedFile(const std::string& i_relativePath) const
{
    return fileText(servedFolder() / i_relativePath);
}

std::string LoopbackSshd::log() const
{
    return fileText(folder / "sshd.log");
}

// The server itself keeps listening, so a client can connect again afterwards. Returning only once
// the processes are gone lets a test count on the broken connection.
void LoopbackSshd::cutConnections() const
{
    const std::vector<pid_t> connections = descendantsOf(serverPid);
    for (const pid_t pid : connections)
        ::kill(pid, SIGKILL);
    waitUntilGone(connections);
}

fs::path LoopbackSshd::hostKeyPath(const std::string& i_type) const
{
    // The ed25519 key keeps the name it always had.
    return folder / (i_type == "ed25519" ? std::string("host_key") : "host_key_" + i_type);
}

// ssh-keygen prints the key's size, then the fingerprint, then more; the second field is taken.
// The result is empty when the program fails.
std::string LoopbackSshd::hostKeyFingerprint() const
{
    std::string output;
    runProgram({"/usr/bin/ssh-keygen", "-lf", hostKeyPath("ed25519").string() + ".pub"}, {}, &output);
    std::istringstream fields(output);
    std::string bits;
    std::string fingerprint;
    fields >> bits >> fingerprint;
    return fingerprint;
}

// A public key file holds type, key and comment, of which the first two are needed. known_hosts
// writes host and port as "[host]:port" when the port is not 22, and the line end lets several
// lines be joined.
std::string LoopbackSshd::knownHostsLineOf(const fs::path& i_publicKey) const
{
    std::istringstream fields(fileText(i_publicKey));
    std::string type;
    std::string key;
    fields >> type >> key;
    return "[127.0.0.1]:" + std::to_string(listenPort) + " " + type + " " + key + "\n";
}

std::string LoopbackSshd::knownHostsLine(const std::string& i_type) const
{
    return knownHostsLineOf(hostKeyPath(i_type).string() + ".pub");
}

// Gives a line for this server's address with a key the server does not have, as if its host key
// had changed.
std::string LoopbackSshd::otherKnownHostsLine(const std::string& i_type, int i_bits) const
{
    const fs::path key = folder / ("other_key_" + i_type + std::to_string(i_bits));
    // The key is made once per type and size, so repeated calls give the same line, and ssh-keygen
    // never has to ask about overwriting a file.
    if (!fs::exists(key))
        makeHostKey(key, i_type, i_bits);
    return knownHostsLineOf(key.string() + ".pub");
}
