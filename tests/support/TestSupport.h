#pragma once
#include <windows.h>
#include <set>
#include <string>

// Small helpers shared by every test program.
namespace testsupport {

// Folder of the running test program, with a trailing backslash.
std::string ExeFolder();
// The built program folder (tests/bin/../program/), with a trailing backslash.
std::string ProgramFolder();
// A fresh empty folder below the test program's folder, with a trailing backslash.
std::string MakeScratchFolder(const char *name);

std::string ReadFileBytes(const std::string &path);
bool WriteFileBytes(const std::string &path, const std::string &bytes);
bool FileExists(const std::string &path);
// Names of the files (not folders) in a folder given with its trailing backslash.
std::set<std::string> FilesIn(const std::string &folder);
// The bytes of a bottom-up 24-bit BMP file whose every pixel is one colour.
std::string BitmapFile(int nWidth, int nHeight, COLORREF cr);

// Pumps the thread's message queue until it is empty.
void PumpMessages();
// Posts a key's down and up messages to a window, as the keyboard delivers them to the
// focus: a message loop's IsDialogMessage sees them. No modifier is held.
void PostKey(HWND hWnd, UINT nKey);

// Alt held, as the keyboard state shows it to the thread (GetKeyState), while the scope lives.
class AltHeld {
public:
    AltHeld();
    ~AltHeld();
    AltHeld(const AltHeld &) = delete;
    AltHeld &operator=(const AltHeld &) = delete;
};

}  // namespace testsupport
