/*
 * Loads and saves the AppSettings record in an INI file through the Windows private-profile
 * functions. LoadSettings first fills every field with its default, then overrides each one from
 * sections "Common" and "Responsive" when a path is given. SaveSettings writes the same keys back,
 * passing each string through CopyText into a local buffer of the field's size. GetSettingsPath
 * builds the file's path on its first call and keeps it in a static buffer for later calls.
 */
#include "AppSettings.h"

#include <string>

#include <string.h>

#include "canvas/Zoom.h"
#include "misc/WinUtil.h"

#include <stdio.h>

namespace {

const char kSection[] = "Common";
const char kResponsiveSection[] = "Responsive";

// "Template1", "Width2": the keys count from 1.
std::string ResponsiveKey(const char *szWhat, int nIndex)
{
    return szWhat + std::to_string(nIndex + 1);
}

}  // namespace

const char kDefaultSettingsPubID[] = "pub-1234567890123456";

void LoadSettings(AppSettings &settings, const char *szIniPath)
{
    // memset works here only while AppSettings stays a plain struct of arrays, bools and ints. It
    // leaves ResponsiveWidths[0] and every unread field at zero or empty, and the defaults that
    // follow hold even when there is no path.
    memset(&settings, 0, sizeof(settings));
    CopyText(settings.PubID, kDefaultSettingsPubID);
    settings.Startup = true;
    settings.RecoveryInterval = 30;
    settings.Zoom = canvas::ZOOM_ACTUAL;
    settings.SnapToObjects = true;
    // Without a path the profile functions would read the system folder's win.ini.
    if (!szIniPath || !szIniPath[0])
        return;
    // The buffer sizes keep at most 31 characters of each ID.
    GetPrivateProfileStringA(kSection, "PubID", kDefaultSettingsPubID, settings.PubID,
                             sizeof(settings.PubID), szIniPath);
    GetPrivateProfileStringA(kSection, "ChannelID", "", settings.ChannelID,
                             sizeof(settings.ChannelID), szIniPath);
    settings.Startup = GetPrivateProfileIntA(kSection, "Startup", 1, szIniPath) != 0;
    settings.AsyncCode = GetPrivateProfileIntA(kSection, "AsyncCode", 0, szIniPath) != 0;
    const int nInterval =
        static_cast<int>(GetPrivateProfileIntA(kSection, "RecoveryInterval", 30, szIniPath));
    // Clamps into 1..30: a stored 0 becomes 1 and 120 becomes 30.
    settings.RecoveryInterval = nInterval < 1 ? 1 : nInterval > 30 ? 30 : nInterval;
    // "Fit" (or anything else that is not a number) reads as 0.
    const int nZoom =
        static_cast<int>(GetPrivateProfileIntA(kSection, "Zoom", canvas::ZOOM_ACTUAL, szIniPath));
    // An explicit 0 stays ZoomFit; any other number goes through canvas::ClampZoom rather than
    // being rejected.
    settings.Zoom = nZoom == ZoomFit ? ZoomFit : canvas::ClampZoom(nZoom);
    for (int i = 0; i < ResponsiveSetSize; i++) {
        GetPrivateProfileStringA(kResponsiveSection, ResponsiveKey("Template", i).c_str(), "",
                                 settings.ResponsiveFiles[i], sizeof(settings.ResponsiveFiles[i]),
                                 szIniPath);
        // The first template serves from width 0, so its width is neither read nor written and
        // stays 0.
        if (i > 0)
            settings.ResponsiveWidths[i] = static_cast<int>(GetPrivateProfileIntA(
                kResponsiveSection, ResponsiveKey("Width", i).c_str(), 0, szIniPath));
    }
    settings.SnapToObjects = GetPrivateProfileIntA(kSection, "SnapToObjects", 1, szIniPath) != 0;
}

bool SaveSettings(const AppSettings &settings, const char *szIniPath)
{
    if (!szIniPath || !szIniPath[0])
        return false;
    char szPubID[sizeof(settings.PubID)], szChannelID[sizeof(settings.ChannelID)];
    // The record may come from anywhere: never trust it to be terminated.
    CopyText(szPubID, settings.PubID);
    CopyText(szChannelID, settings.ChannelID);
    bool bOk = WritePrivateProfileStringA(kSection, "PubID", szPubID, szIniPath) != FALSE;
    // bOk comes last in each test, so every key is still written after an earlier failure, and the
    // result is false if any write failed.
    bOk = WritePrivateProfileStringA(kSection, "ChannelID", szChannelID, szIniPath) != FALSE && bOk;
    bOk = WritePrivateProfileStringA(kSection, "Startup", settings.Startup ? "1" : "0",
                                     szIniPath) != FALSE &&
          bOk;
    bOk = WritePrivateProfileStringA(kSection, "AsyncCode", settings.AsyncCode ? "1" : "0",
                                     szIniPath) != FALSE &&
          bOk;
    // A Zoom of ZoomFit is written as "Fit", which LoadSettings reads back as 0, the same value.
    char szZoom[16] = "Fit";
    if (settings.Zoom != ZoomFit)
        snprintf(szZoom, sizeof szZoom, "%d", canvas::ClampZoom(settings.Zoom));
    bOk = WritePrivateProfileStringA(kSection, "Zoom", szZoom, szIniPath) != FALSE && bOk;
    for (int i = 0; i < ResponsiveSetSize; i++) {
        char szFile[sizeof(settings.ResponsiveFiles[i])];
        CopyText(szFile, settings.ResponsiveFiles[i]);
        bOk = WritePrivateProfileStringA(kResponsiveSection, ResponsiveKey("Template", i).c_str(),
                                         szFile, szIniPath) != FALSE &&
              bOk;
        if (i == 0)
            continue;
        // Widths are written only for entries 1 and 2, the keys "Width2" and "Width3".
        const std::string width = std::to_string(settings.ResponsiveWidths[i]);
        bOk = WritePrivateProfileStringA(kResponsiveSection, ResponsiveKey("Width", i).c_str(),
                                         width.c_str(), szIniPath) != FALSE &&
              bOk;
    }
    bOk = WritePrivateProfileStringA(kSection, "SnapToObjects", settings.SnapToObjects ? "1" : "0",
                                     szIniPath) != FALSE &&
          bOk;
    return bOk;
}

const char *GetSettingsPath()
{
    // Built on the first call and reused afterwards; an empty first character is what marks it as
    // not yet built.
    static char szPath[MAX_PATH + 16];
    if (!szPath[0]) {
        CopyText(szPath, GetProgramFolder());
        strncat(szPath, "ornamo.ini", sizeof(szPath) - strlen(szPath) - 1);
    }
    return szPath;
}
