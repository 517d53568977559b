#include "system/SystemQueries.h"

#include "system/ProgramExit.h"
#include "foundation/FileSystemNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Utf8Conv.h"
#include "foundation/textstore/StringMgr.h"
#include "platform/SystemFacts.h"
#include "platform/UserRights.h"
#include "settings/DiskSpace.h"


namespace {

// A system newer than every release the version codes name.
constexpr int newerSystemVersionCode = 19;
// The code of the oldest release the program runs on.
constexpr int minVersionCode = 3;
constexpr int tooOldTextNum1 = 431;
constexpr int tooOldTextNum2 = 433;

}  // namespace

int getWindowsVersionCode()
{
    return newerSystemVersionCode;
}

void exitIfWindowsTooOld()
{
    exitIfSystemTooOld(getWindowsVersionCode());
}

void exitIfSystemTooOld(int i_versionCode)
{
    if (i_versionCode >= minVersionCode)
        return;
    const StringMgr& texts = theStringMgr();
    // The releases of the version codes have no names on this system: the box names the system itself.
    showPlainMsgBox(texts.getStr(programNameTextNum), std::string(texts.getStr(programNameTextNum)) +
                                                          texts.getStr(tooOldTextNum1) + getSystemNameStr() +
                                                          texts.getStr(tooOldTextNum2));
    throw ProgramExit(1);
}

std::string getSystemNameStr()
{
    return utf8ToCp1252Plain(platform::operatingSystemName());
}

std::string getCurrentUserNameStr()
{
    return utf8ToCp1252Plain(platform::currentUserName());
}

bool isCurrentUserAdmin()
{
    static const bool isAdmin = platform::isAdministrator();
    return isAdmin;
}

std::string getUserTypeStr()
{
    return isCurrentUserAdmin() ? "Administrator" : "Limited user";
}

std::string getProgramArchitecture32or64Bit()
{
    return utf8ToCp1252Plain(platform::programArchitecture());
}

bool isRunningUnderWow64()
{
    return sizeof(void*) == 4 && platform::isSixtyFourBitMachine(platform::machineArchitecture());
}

bool isEnoughDiskSpaceFree(std::uint32_t i_requiredBytes, const std::string& i_path)
{
    return hasFreeBytes(toFsPath(i_path), i_requiredBytes);
}
