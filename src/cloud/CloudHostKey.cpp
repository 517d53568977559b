/*
 * Decides whether the key a server showed in its SSH handshake may be trusted, by comparing it
 * with stored OpenSSH known-hosts lines. The order of calls matters: readCloudKnownHosts()
 * supplies the text, preferStoredCloudHostKeyTypes() uses it before the handshake, and
 * acceptCloudHostKey() checks the received key afterwards. The latter two parse the text afresh,
 * so they share no parsed state. The same text is also the base to which a newly accepted key is
 * appended when the file is rewritten.
 */
#include "cloud/CloudHostKey.h"

#include "foundation/FileSystemNames.h"
#include "cloud/CloudConfigFiles.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view dialogTitle = "Zandrel-Cloud";

// A kind of host key the program accepts, with libssh2's names for it.
struct KeyKind {
    int hostKeyType;        // LIBSSH2_HOSTKEY_TYPE_*
    int knownHostType;      // LIBSSH2_KNOWNHOST_KEY_*
    std::string_view name;  // as in an OpenSSH key line
    // The host-key methods that make a server show a key of this kind.
    std::array<std::string_view, 3> methods;
};

// The order is the order of preference when nothing is stored for a host: Ed25519 first, RSA last,
// and for RSA the SHA-2 signatures before "ssh-rsa". Kinds with fewer than three methods leave
// empty slots, which match no supported name and so never reach the preference list.
constexpr std::array<KeyKind, 5> acceptedKinds{{
    {LIBSSH2_HOSTKEY_TYPE_ED25519, LIBSSH2_KNOWNHOST_KEY_ED25519, "ssh-ed25519", {"ssh-ed25519"}},
    {LIBSSH2_HOSTKEY_TYPE_ECDSA_256, LIBSSH2_KNOWNHOST_KEY_ECDSA_256, "ecdsa-sha2-nistp256", {"ecdsa-sha2-nistp256"}},
    {LIBSSH2_HOSTKEY_TYPE_ECDSA_384, LIBSSH2_KNOWNHOST_KEY_ECDSA_384, "ecdsa-sha2-nistp384", {"ecdsa-sha2-nistp384"}},
    {LIBSSH2_HOSTKEY_TYPE_ECDSA_521, LIBSSH2_KNOWNHOST_KEY_ECDSA_521, "ecdsa-sha2-nistp521", {"ecdsa-sha2-nistp521"}},
    {LIBSSH2_HOSTKEY_TYPE_RSA, LIBSSH2_KNOWNHOST_KEY_SSHRSA, "ssh-rsa", {"rsa-sha2-512", "rsa-sha2-256", "ssh-rsa"}},
}};

// Kinds the program does not accept (too weak), whose stored keys still make a host known.
constexpr std::array<int, 2> refusedKnownHostTypes{LIBSSH2_KNOWNHOST_KEY_RSA1, LIBSSH2_KNOWNHOST_KEY_SSHDSS};

// The bytes belong to the libssh2 session and must not be freed or used after it ends. In a key
// that receivedKey() returns, kind is not null and points into acceptedKinds.
struct ReceivedKey {
    const char* bytes = nullptr;
    std::size_t length = 0;
    const KeyKind* kind = nullptr;
};

// None for DSS and unknown kinds, which are too weak or unknown to trust.
std::optional<ReceivedKey> receivedKey(LIBSSH2_SESSION* i_session)
{
    ReceivedKey key;
    int type = 0;
    key.bytes = libssh2_session_hostkey(i_session, &key.length, &type);
    if (key.bytes == nullptr)
        return std::nullopt;
    for (const KeyKind& kind : acceptedKinds)
        if (kind.hostKeyType == type)
            key.kind = &kind;
    if (key.kind == nullptr)
        return std::nullopt;
    return key;
}

// The collection releases its memory through the session it was created with, so it must be
// destroyed while that session still exists.
struct KnownHostsFree {
    void operator()(LIBSSH2_KNOWNHOSTS* i_hosts) const { libssh2_knownhost_free(i_hosts); }
};
using KnownHosts = std::unique_ptr<LIBSSH2_KNOWNHOSTS, KnownHostsFree>;

// Null only when the library cannot create a collection, which callers must check; empty text
// gives a valid collection without entries.
KnownHosts parseKnownHosts(LIBSSH2_SESSION* i_session, std::string_view i_text)
{
    KnownHosts hosts(libssh2_knownhost_init(i_session));
    if (!hosts)
        return hosts;
    while (!i_text.empty()) {
        // A last line without a line end gives npos, and substr then takes the rest: "a\nb" is
        // read as "a\n" and "b\n".
        const std::size_t end = i_text.find('\n');
        // The library takes the last character of a line for its line end.
        const std::string line = std::string(i_text.substr(0, end)) + "\n";
        i_text.remove_prefix(end == std::string_view::npos ? i_text.size() : end + 1);
        // A line the library cannot read (a comment, a damaged line) simply matches nothing.
        libssh2_knownhost_readline(hosts.get(), line.data(), line.size(), LIBSSH2_KNOWNHOST_FILE_OPENSSH);
    }
    return hosts;
}

// The key is passed as raw bytes, not Base64. Given a port, libssh2 looks for "[host]:port" and
// also for the plain host name, so a line without a port counts too.
int checkKey(LIBSSH2_KNOWNHOSTS* i_hosts, const std::string& i_host, int i_port, const char* i_key,
             std::size_t i_length, int i_knownHostType)
{
    return libssh2_knownhost_checkp(i_hosts, i_host.c_str(), i_port, i_key, i_length,
                                    LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW | i_knownHostType,
                                    nullptr);
}

// The library compares only keys of the type it is asked about; a key that matches no stored
// one tells whether the host has any key of that type.
bool hasStoredKeyOfType(LIBSSH2_KNOWNHOSTS* i_hosts, const std::string& i_host, int i_port, int i_knownHostType)
{
    // One zero byte equals no real key, so a stored key of this type shows up as a mismatch. A
    // failure of the check also differs from NOTFOUND and is treated as a stored key, which leads
    // to refusal rather than to the question for a new server.
    constexpr std::array<char, 1> noKey{};
    return checkKey(i_hosts, i_host, i_port, noKey.data(), noKey.size(), i_knownHostType) !=
           LIBSSH2_KNOWNHOST_CHECK_NOTFOUND;
}

// The refused kinds are asked about too; otherwise a host with only a DSS line would be offered to
// the user as new.
bool hasAnyStoredKey(LIBSSH2_KNOWNHOSTS* i_hosts, const std::string& i_host, int i_port)
{
    for (const KeyKind& kind : acceptedKinds)
        if (hasStoredKeyOfType(i_hosts, i_host, i_port, kind.knownHostType))
            return true;
    for (const int type : refusedKnownHostTypes)
        if (hasStoredKeyOfType(i_hosts, i_host, i_port, type))
            return true;
    return false;
}

// The host-key methods this libssh2 knows. Only these are handed back to it: libssh2 1.10 drops
// an unknown name from a preference list with overlapping copies.
std::vector<std::string> supportedHostKeyMethods(LIBSSH2_SESSION* i_session)
{
    const char** names = nullptr;
    // An error gives a negative count: the loop does not run and the result is empty. The names
    // are copied into strings because the list is freed below.
    const int count = libssh2_session_supported_algs(i_session, LIBSSH2_METHOD_HOSTKEY, &names);
    std::vector<std::string> methods;
    for (int i = 0; i < count; ++i)
        methods.emplace_back(names[i]);
    if (names != nullptr)
        libssh2_free(i_session, static_cast<void*>(names));
    return methods;
}

std::string hostAndPortText(const std::string& i_host, int i_port)
{
    return "\"" + i_host + "\" (Port " + std::to_string(i_port) + ")";
}

std::string knownHostsFileText()
{
    return fromFsPath(cloudKnownHostsPath());
}

void warnOfChangedKey(const std::string& i_host, int i_port)
{
    std::string text("WARNUNG: Der Schlüssel des Servers "_w1252);
    text += hostAndPortText(i_host, i_port);
    text += " hat sich geändert!\n\nJemand könnte versuchen, die Verbindung abzuhören, oder der Server hat einen "
            "neuen Schlüssel bekommen. Die Verbindung wurde abgebrochen, Ihr Passwort wurde nicht gesendet.\n\n"
            "Wenn Sie sicher sind, dass der neue Schlüssel richtig ist, entfernen Sie die Zeilen des Servers aus der "
            "Datei\n"_w1252;
    text += knownHostsFileText();
    showMsgBoxDialog(dialogTitle, text, 700, 420, false, false, NORMAL_MBKIND);
}

void reportUnreadableKeyFile(const std::string& i_reason)
{
    std::string text("Die Datei mit den Schlüsseln der bekannten Server kann nicht gelesen werden:\n"_w1252);
    text += knownHostsFileText() + "\n\n" + i_reason;
    text += "\n\nDie Verbindung wurde nicht aufgebaut, Ihr Passwort wurde nicht gesendet. Stellen Sie die Datei "
            "wieder her oder entfernen Sie sie; dann wird der Schlüssel des Servers erneut erfragt."_w1252;
    showMsgBoxDialog(dialogTitle, text, 700, 420, false, false, NORMAL_MBKIND);
}

// Only IDYES_MBRESULT counts as consent; any other result of the box declines the key.
bool userTrustsNewKey(const std::string& i_host, int i_port, const ReceivedKey& i_key, const std::string& i_fingerprint)
{
    std::string text("Der Server ");
    text += hostAndPortText(i_host, i_port);
    text += " ist noch nicht bekannt.\n\nSchlüsseltyp: "_w1252;
    text += std::string(i_key.kind->name) + "\nFingerabdruck: " + i_fingerprint;
    text += "\n\nVerbinden Sie sich nur, wenn dieser Fingerabdruck mit dem des Servers übereinstimmt. Der Schlüssel "
            "wird dann gespeichert."_w1252;
    return showQuestionWithButton2Default(dialogTitle, text, 700, 380, "Verbinden", "Abbrechen") == IDYES_MBRESULT;
}

// Adds the accepted key to the file as one more "[host]:port" line.
void rememberKey(LIBSSH2_KNOWNHOSTS* i_hosts, const std::string& i_host, int i_port, const ReceivedKey& i_key,
                 const std::string& i_oldText)
{
    // The port is written even when it is the standard one: host "h" and port 22 give "[h]:22".
    // The early returns below leave the file as it was; the key still holds for this connection,
    // but the next one asks again.
    const std::string hostEntry = "[" + i_host + "]:" + std::to_string(i_port);
    libssh2_knownhost* added = nullptr;
    if (libssh2_knownhost_addc(i_hosts, hostEntry.c_str(), nullptr, i_key.bytes, i_key.length, nullptr, 0,
                               LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW | i_key.kind->knownHostType,
                               &added) != 0)
        return;
    // A line that does not fit into the buffer makes the library report an error, so no cut-off
    // entry reaches the file.
    std::array<char, 4096> line{};
    std::size_t length = 0;
    if (libssh2_knownhost_writeline(i_hosts, added, line.data(), line.size(), &length,
                                    LIBSSH2_KNOWNHOST_FILE_OPENSSH) != 0)
        return;
    std::string text = i_oldText;
    // Without this, a file whose last line has no line end would get the new entry glued to that
    // line, spoiling both.
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    text.append(line.data(), length);
    // The file is written from the old text plus one line, not from the parsed collection, so
    // comments and lines the library could not read survive.
    writeCloudConfigFile(cloudKnownHostsPath(), text);
}

}  // namespace

std::optional<std::string> readCloudKnownHosts()
{
    CloudConfigFileRead read = readCloudConfigFileOrWhyNot(cloudKnownHostsPath());
    if (!read.failure.empty()) {
        reportUnreadableKeyFile(read.failure);
        return std::nullopt;
    }
    return read.file ? std::move(read.file->text) : std::string();
}

void preferStoredCloudHostKeyTypes(LIBSSH2_SESSION* i_session, const std::string& i_knownHosts,
                                   const std::string& i_host, int i_port)
{
    const KnownHosts hosts = parseKnownHosts(i_session, i_knownHosts);
    if (!hosts)
        return;
    const std::vector<std::string> known = supportedHostKeyMethods(i_session);
    std::vector<std::string_view> stored;
    std::vector<std::string_view> others;
    for (const KeyKind& kind : acceptedKinds) {
        std::vector<std::string_view>& list =
            hasStoredKeyOfType(hosts.get(), i_host, i_port, kind.knownHostType) ? stored : others;
        for (const std::string_view method : kind.methods)
            if (std::ranges::find(known, method) != known.end())
                list.push_back(method);
    }
    std::string methods;
    // The other methods stay in the list behind the stored ones. With only an RSA key stored it
    // starts "rsa-sha2-512,rsa-sha2-256,ssh-rsa,ssh-ed25519", as far as the library supports them.
    // A server that no longer has its stored type can thus still finish the handshake, and
    // acceptCloudHostKey() then warns of the change.
    stored.insert(stored.end(), others.begin(), others.end());
    for (const std::string_view method : stored)
        methods += (methods.empty() ? "" : ",") + std::string(method);
    // Should the library refuse, it keeps its own order: the key is checked all the same.
    libssh2_session_method_pref(i_session, LIBSSH2_METHOD_HOSTKEY, methods.c_str());
}

std::string cloudHostKeyFingerprint(LIBSSH2_SESSION* i_session)
{
    const char* hash = libssh2_hostkey_hash(i_session, LIBSSH2_HOSTKEY_HASH_SHA256);
    if (hash == nullptr)
        return {};
    // The hash is 32 raw bytes that may include zeros, so the length is given explicitly. Base64
    // makes 44 characters of them, 43 without the trailing "=".
    const QByteArray base64 = QByteArray(hash, 32).toBase64(QByteArray::OmitTrailingEquals);
    return "SHA256:" + base64.toStdString();
}

HostKeyVerdict acceptCloudHostKey(LIBSSH2_SESSION* i_session, const std::string& i_knownHosts,
                                  const std::string& i_host, int i_port)
{
    const std::optional<ReceivedKey> key = receivedKey(i_session);
    const KnownHosts hosts = parseKnownHosts(i_session, i_knownHosts);
    // A key of an unaccepted kind ends here, before any dialog, so the user cannot choose to trust
    // it.
    if (!key || !hosts)
        return HostKeyVerdict::failed;
    // NOTFOUND speaks only for the type of the received key, hence the second check below.
    // MISMATCH means that a different key of the same type is stored.
    switch (checkKey(hosts.get(), i_host, i_port, key->bytes, key->length, key->kind->knownHostType)) {
    case LIBSSH2_KNOWNHOST_CHECK_MATCH: return HostKeyVerdict::accepted;
    case LIBSSH2_KNOWNHOST_CHECK_NOTFOUND: break;
    case LIBSSH2_KNOWNHOST_CHECK_MISMATCH: warnOfChangedKey(i_host, i_port); return HostKeyVerdict::notTrusted;
    default: return HostKeyVerdict::failed;
    }
    // A key of another type than the stored ones is no new server, it is a changed one.
    if (hasAnyStoredKey(hosts.get(), i_host, i_port)) {
        warnOfChangedKey(i_host, i_port);
        return HostKeyVerdict::notTrusted;
    }
    // Without a fingerprint the user would have nothing to compare, so the question is not asked.
    const std::string fingerprint = cloudHostKeyFingerprint(i_session);
    if (fingerprint.empty())
        return HostKeyVerdict::failed;
    if (!userTrustsNewKey(i_host, i_port, *key, fingerprint))
        return HostKeyVerdict::notTrusted;
    rememberKey(hosts.get(), i_host, i_port, *key, i_knownHosts);
    return HostKeyVerdict::accepted;
}
