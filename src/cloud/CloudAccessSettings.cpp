/*
 * Builds the login settings in layers: the text store's host and user and the built-in port come
 * first, then the lines of the config file replace what they validly set. A missing file thus
 * leaves the defaults. Storing or forgetting the password loads these merged settings, changes
 * that one field and writes the whole file anew, so defaults in force at that moment end up in it
 * too.
 */
#include "cloud/CloudAccessSettings.h"

#include "cloud/CloudConfigFiles.h"
#include "foundation/textstore/StringMgr.h"

#include <charconv>
#include <string_view>

namespace {

constexpr int hostTextNum = 848;
constexpr int userTextNum = 849;

std::string_view withoutLineEnd(std::string_view i_line)
{
    if (!i_line.empty() && i_line.back() == '\r')
        i_line.remove_suffix(1);
    return i_line;
}

// The whole text must be a number from 1 to 65535: "22" gives 22, while "", "22x", "0" and "70000"
// give none and the caller keeps its port.
std::optional<int> portNumber(std::string_view i_text)
{
    int port = 0;
    const auto [end, error] = std::from_chars(i_text.data(), i_text.data() + i_text.size(), port);
    if (error != std::errc() || end != i_text.data() + i_text.size() || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

// Keys must match exactly, unknown ones are ignored, and a later valid line replaces an earlier
// one.
void takeSetting(CloudAccessSettings& io_settings, std::string_view i_key, std::string_view i_value,
                 bool i_fileIsPrivate)
{
    if (i_key == "Host" && !i_value.empty())
        io_settings.host = i_value;
    else if (i_key == "Port")
        io_settings.port = portNumber(i_value).value_or(io_settings.port);
    else if (i_key == "User" && !i_value.empty())
        io_settings.user = i_value;
    else if (i_key == "Password" && i_fileIsPrivate && !i_value.empty())
        io_settings.password = std::string(i_value);
}

void readSettings(CloudAccessSettings& io_settings, std::string_view i_text, bool i_fileIsPrivate)
{
    while (!i_text.empty()) {
        const std::size_t end = i_text.find('\n');
        const std::string_view line = withoutLineEnd(i_text.substr(0, end));
        // A last line without a line feed is still read; dropping all the rest then ends the loop.
        i_text.remove_prefix(end == std::string_view::npos ? i_text.size() : end + 1);
        const std::size_t equals = line.find('=');
        // Split at the first equals sign, so "Password=a=b" yields the value "a=b".
        if (equals != std::string_view::npos)
            takeSetting(io_settings, line.substr(0, equals), line.substr(equals + 1), i_fileIsPrivate);
    }
}

bool writeSettings(const CloudAccessSettings& i_settings)
{
    std::string text = "Host=" + i_settings.host + "\nPort=" + std::to_string(i_settings.port) +
                       "\nUser=" + i_settings.user + "\n";
    if (i_settings.password)
        text += "Password=" + *i_settings.password + "\n";
    return writeCloudConfigFile(cloudAccessSettingsPath(), text);
}

}  // namespace

CloudAccessSettings loadCloudAccessSettings()
{
    CloudAccessSettings settings;
    settings.host = theStringMgr().getStr(hostTextNum);
    settings.user = theStringMgr().getStr(userTextNum);
    if (const auto file = readCloudConfigFile(cloudAccessSettingsPath()))
        readSettings(settings, file->text, file->isPrivate);
    return settings;
}

bool storeCloudPassword(std::string_view i_password)
{
    // A line break would end the setting early and turn the rest into a setting of its own.
    if (i_password.find_first_of("\r\n") != std::string_view::npos)
        return false;
    CloudAccessSettings settings = loadCloudAccessSettings();
    settings.password = std::string(i_password);
    return writeSettings(settings);
}

void forgetCloudPassword()
{
    CloudAccessSettings settings = loadCloudAccessSettings();
    // With no password loaded the file stays untouched.
    if (!settings.password)
        return;
    settings.password.reset();
    writeSettings(settings);
}
