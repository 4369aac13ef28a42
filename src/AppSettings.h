#pragma once

// The user settings kept between runs in "ornamo.ini" beside the program.
struct AppSettings {
    char PubID[32];
    char ChannelID[32];
    bool Startup;
    // The code page shows the asynchronous ad code instead of the classic one.
    bool AsyncCode;
    // Seconds between recovery copies of a modified template, 1 to 30; read only, from
    // "RecoveryInterval", for a setup that wants copies more often than every 30 seconds.
    int RecoveryInterval;
    // The canvases' zoom in percent, 25 to 800, or ZoomFit; "Zoom", written as "Fit" or
    // the percentage.
    int Zoom;
    // The last set of Tools > Responsive Code, section "Responsive": up to
    // ResponsiveSetSize template paths, the narrowest first ("Template1" ...; empty when
    // not picked), and the screen width each but the first serves from ("Width2" ...).
    char ResponsiveFiles[3][260];
    int ResponsiveWidths[3];
    // Dragged objects snap to the others' edges and centres; "SnapToObjects", 1 or 0.
    bool SnapToObjects;
};

const int ResponsiveSetSize = 3;

// The Zoom of canvases that fit the whole template into their windows.
const int ZoomFit = 0;

// The publisher ID used when the settings name none.
extern const char kDefaultSettingsPubID[];

// Clears the record, then reads sections "Common" and "Responsive" of the settings file at its full path,
// with the defaults for whatever is missing.
void LoadSettings(AppSettings &settings, const char *szIniPath);
// Writes "PubID", "ChannelID", "Startup", "AsyncCode", "Zoom" and "SnapToObjects" of section
// "Common" and the responsive set's keys; other keys and sections stay. False when the file could not be written.
bool SaveSettings(const AppSettings &settings, const char *szIniPath);
// "<program folder>ornamo.ini".
const char *GetSettingsPath();
