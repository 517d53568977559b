#include "cloud/CloudHostKey.h"

#include "cloud/CloudConfigFiles.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Utf8Conv.h"

#include <QByteArray>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view dialogTitle = "Zandrel-Cloud";

struct ReceivedKey {
    const char* bytes = nullptr;
    std::size_t length = 0;
    int knownHostType = 0;    // LIBSSH2_KNOWNHOST_KEY_*
    std::string typeName;     // as in an OpenSSH key line
};

std::optional<ReceivedKey> receivedKey(LIBSSH2_SESSION* i_session)
{
    ReceivedKey key;
    int type = 0;
    key.bytes = libssh2_session_hostkey(i_session, &key.length, &type);
    if (key.bytes == nullptr)
        return std::nullopt;
    switch (type) {
    case LIBSSH2_HOSTKEY_TYPE_RSA: key.knownHostType = LIBSSH2_KNOWNHOST_KEY_SSHRSA; key.typeName = "ssh-rsa"; break;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_256:
        key.knownHostType = LIBSSH2_KNOWNHOST_KEY_ECDSA_256;
        key.typeName = "ecdsa-sha2-nistp256";
        break;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_384:
        key.knownHostType = LIBSSH2_KNOWNHOST_KEY_ECDSA_384;
        key.typeName = "ecdsa-sha2-nistp384";
        break;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_521:
        key.knownHostType = LIBSSH2_KNOWNHOST_KEY_ECDSA_521;
        key.typeName = "ecdsa-sha2-nistp521";
        break;
    case LIBSSH2_HOSTKEY_TYPE_ED25519:
        key.knownHostType = LIBSSH2_KNOWNHOST_KEY_ED25519;
        key.typeName = "ssh-ed25519";
        break;
    default: return std::nullopt;  // DSS and unknown kinds are too weak or unknown to trust
    }
    return key;
}

struct KnownHostsFree {
    void operator()(LIBSSH2_KNOWNHOSTS* i_hosts) const { libssh2_knownhost_free(i_hosts); }
};
using KnownHosts = std::unique_ptr<LIBSSH2_KNOWNHOSTS, KnownHostsFree>;

void readKnownHostLines(LIBSSH2_KNOWNHOSTS* i_hosts, std::string_view i_text)
{
    while (!i_text.empty()) {
        const std::size_t end = i_text.find('\n');
        // The library takes the last character of a line for its line end.
        const std::string line = std::string(i_text.substr(0, end)) + "\n";
        i_text.remove_prefix(end == std::string_view::npos ? i_text.size() : end + 1);
        // A line the library cannot read (a comment, a damaged line) simply matches nothing.
        libssh2_knownhost_readline(i_hosts, line.data(), line.size(), LIBSSH2_KNOWNHOST_FILE_OPENSSH);
    }
}

std::string hostAndPortText(const std::string& i_host, int i_port)
{
    return "\"" + i_host + "\" (Port " + std::to_string(i_port) + ")";
}

std::string knownHostsFileText()
{
    return utf8ToCp1252(cloudKnownHostsPath().string());
}

void warnOfChangedKey(const std::string& i_host, int i_port)
{
    std::string text("WARNUNG: Der Schlüssel des Servers "_w1252);
    text += hostAndPortText(i_host, i_port);
    text += " hat sich geändert!\n\nJemand könnte versuchen, die Verbindung abzuhören, oder der Server hat einen "
            "neuen Schlüssel bekommen. Die Verbindung wurde abgebrochen, Ihr Passwort wurde nicht gesendet.\n\n"
            "Wenn Sie sicher sind, dass der neue Schlüssel richtig ist, entfernen Sie die Zeile des Servers aus der "
            "Datei\n"_w1252;
    text += knownHostsFileText();
    showMsgBoxDialog(dialogTitle, text, 700, 420, false, false, NORMAL_MBKIND);
}

bool userTrustsNewKey(const std::string& i_host, int i_port, const ReceivedKey& i_key, const std::string& i_fingerprint)
{
    std::string text("Der Server ");
    text += hostAndPortText(i_host, i_port);
    text += " ist noch nicht bekannt.\n\nSchlüsseltyp: "_w1252;
    text += i_key.typeName + "\nFingerabdruck: " + i_fingerprint;
    text += "\n\nVerbinden Sie sich nur, wenn dieser Fingerabdruck mit dem des Servers übereinstimmt. Der Schlüssel "
            "wird dann gespeichert."_w1252;
    return showMsgBoxWithDontShowAgain(dialogTitle, text, 700, 380, "Verbinden", "Abbrechen", "", false) ==
           IDYES_MBRESULT;
}

// Adds the accepted key to the file as one more "[host]:port" line.
void rememberKey(LIBSSH2_KNOWNHOSTS* i_hosts, const std::string& i_host, int i_port, const ReceivedKey& i_key,
                 const std::string& i_oldText)
{
    const std::string hostEntry = "[" + i_host + "]:" + std::to_string(i_port);
    libssh2_knownhost* added = nullptr;
    if (libssh2_knownhost_addc(i_hosts, hostEntry.c_str(), nullptr, i_key.bytes, i_key.length, nullptr, 0,
                               LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW | i_key.knownHostType,
                               &added) != 0)
        return;
    std::array<char, 4096> line{};
    std::size_t length = 0;
    if (libssh2_knownhost_writeline(i_hosts, added, line.data(), line.size(), &length,
                                    LIBSSH2_KNOWNHOST_FILE_OPENSSH) != 0)
        return;
    std::string text = i_oldText;
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    text.append(line.data(), length);
    writeCloudConfigFile(cloudKnownHostsPath(), text);
}

}  // namespace

std::string cloudHostKeyFingerprint(LIBSSH2_SESSION* i_session)
{
    const char* hash = libssh2_hostkey_hash(i_session, LIBSSH2_HOSTKEY_HASH_SHA256);
    if (hash == nullptr)
        return {};
    const QByteArray base64 = QByteArray(hash, 32).toBase64(QByteArray::OmitTrailingEquals);
    return "SHA256:" + base64.toStdString();
}

bool acceptCloudHostKey(LIBSSH2_SESSION* i_session, const std::string& i_host, int i_port)
{
    const std::optional<ReceivedKey> key = receivedKey(i_session);
    const KnownHosts hosts(libssh2_knownhost_init(i_session));
    if (!key || !hosts)
        return false;
    const std::string oldText = readCloudConfigFile(cloudKnownHostsPath()).value_or(CloudConfigFileText{}).text;
    readKnownHostLines(hosts.get(), oldText);
    const int check =
        libssh2_knownhost_checkp(hosts.get(), i_host.c_str(), i_port, key->bytes, key->length,
                                 LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW | key->knownHostType,
                                 nullptr);
    switch (check) {
    case LIBSSH2_KNOWNHOST_CHECK_MATCH: return true;
    case LIBSSH2_KNOWNHOST_CHECK_MISMATCH: warnOfChangedKey(i_host, i_port); return false;
    case LIBSSH2_KNOWNHOST_CHECK_NOTFOUND: break;
    default: return false;
    }
    const std::string fingerprint = cloudHostKeyFingerprint(i_session);
    if (fingerprint.empty() || !userTrustsNewKey(i_host, i_port, *key, fingerprint))
        return false;
    rememberKey(hosts.get(), i_host, i_port, *key, oldText);
    return true;
}
