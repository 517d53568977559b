#pragma once

#include "cloud/CloudConfigFiles.h"
#include "cloud/CloudLimits.h"
#include "cloud/CloudPasswordPrompt.h"
#include "cloud/CloudSftp.h"
#include "cloud/CloudStatus.h"
#include "cloud/CloudStatusGlobals.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedUserFolders.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// What every cloud test needs: a user of its own (configuration and download folders), scripted
// message boxes and password answers, the module's start-up state and the running version 1500.
// All of it is put back afterwards, and the connection is closed.
class CloudTestSetup {
public:
    CloudTestSetup()
    {
        resetCloudStatusGlobals();
        runningVersionNumber = 1500;
        previousPrompt = setCloudPasswordPrompt([this](const std::string&, const std::string&) {
            ++promptCount;
            std::optional<CloudPasswordAnswer> answer;
            if (!passwordAnswers.empty() && passwordAnswers.front())
                answer = CloudPasswordAnswer{SecretText(*passwordAnswers.front()), tickStorePassword};
            if (!passwordAnswers.empty())
                passwordAnswers.pop_front();
            return answer;
        });
    }
    ~CloudTestSetup()
    {
        sftpShutdown();
        setCloudPasswordPrompt(previousPrompt);
        resetCloudStatusGlobals();
        // The daily count marks the settings as changed.
        settingsChanged = settingsChangedBefore;
    }
    CloudTestSetup(const CloudTestSetup&) = delete;
    CloudTestSetup& operator=(const CloudTestSetup&) = delete;

    // Writes cloud-access.conf, private to the user unless i_mode says otherwise.
    void writeAccessSettings(const std::string& i_text, mode_t i_mode = 0600) const
    {
        writeCloudConfigFile(cloudAccessSettingsPath(), i_text);
        std::filesystem::permissions(cloudAccessSettingsPath(), static_cast<std::filesystem::perms>(i_mode));
    }

    // Every text and title of every box shown so far, for looking for a secret in them.
    std::string everythingShown() const
    {
        std::string all;
        for (const platform::MsgBoxDesc& box : boxes.shown())
            all += box.title + "\n" + box.text + "\n";
        return all;
    }

    ScopedUserFolders user;
    ScriptedMsgBoxPresenter boxes;
    // The typed answers; none cancels the question.
    std::deque<std::optional<std::string>> passwordAnswers;
    // Whether the answers come with "Passwort speichern" ticked.
    bool tickStorePassword = false;
    int promptCount = 0;

private:
    const RestoreOnExit<int, CloudTimeLimits, std::string> kept{runningVersionNumber, cloudTimeLimits(),
                                                                CfgVars::lastCldGlobAccCntrDate};
    CloudPasswordPrompt previousPrompt;
    const bool settingsChangedBefore = settingsChanged;
};
