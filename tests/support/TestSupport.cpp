/*
 * File, folder, bitmap and input helpers for the tests. Paths are built from the test program's
 * own folder, and a scratch folder is wiped and recreated each time it is asked for. The input
 * helpers either post messages or change the thread's keyboard state, which the code under test
 * then reads.
 */
#include "TestSupport.h"

#include <shellapi.h>
#include <fstream>
#include <sstream>

namespace testsupport {

std::string ExeFolder()
{
    char path[MAX_PATH] = {};
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // n is the count copied, so the string holds no trailing zeros; cutting after the last slash
    // keeps the separator.
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1);
}

std::string ProgramFolder()
{
    return ExeFolder() + "..\\..\\program\\";
}

static void DeleteTree(const std::string &folder)
{
    // pFrom is a list of paths ended by an empty one, so one zero is pushed and the string's own
    // terminator gives the second.
    std::string from = folder;
    if (!from.empty() && (from.back() == '\\' || from.back() == '/'))
        from.pop_back();
    from.push_back('\0');
    SHFILEOPSTRUCTA op = {};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
    SHFileOperationA(&op);
}

std::string MakeScratchFolder(const char *name)
{
    std::string folder = ExeFolder() + "scratch\\";
    // The parent is created first because CreateDirectoryA makes only one level; when it already
    // exists the call fails and nothing changes.
    CreateDirectoryA(folder.c_str(), nullptr);
    folder += name;
    // Deleting first empties any folder left behind by an earlier run under the same name.
    DeleteTree(folder);
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder + "\\";
}

std::string ReadFileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // A file that cannot be opened gives an empty string.
    out << in.rdbuf();
    return out.str();
}

bool WriteFileBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool FileExists(const std::string &path)
{
    DWORD attr = GetFileAttributesA(path.c_str());
    return attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
}

void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

std::set<std::string> FilesIn(const std::string &folder)
{
    std::set<std::string> names;
    WIN32_FIND_DATAA fd;
    // folder must end in a separator for folder + "*" to match its contents.
    HANDLE h = FindFirstFileA((folder + "*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.insert(fd.cFileName);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return names;
}

std::string BitmapFile(int nWidth, int nHeight, COLORREF cr)
{
    // Rows are padded to a multiple of four bytes; e.g. a width of 3 gives 9 bytes, padded to 12.
    const int nStride = (nWidth * 3 + 3) & ~3;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    ih.biSize = sizeof(ih);
    ih.biWidth = nWidth;
    ih.biHeight = nHeight;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    ih.biSizeImage = nStride * nHeight;
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(fh) + sizeof(ih);
    fh.bfSize = fh.bfOffBits + ih.biSizeImage;
    std::string bytes(reinterpret_cast<const char *>(&fh), sizeof(fh));
    bytes.append(reinterpret_cast<const char *>(&ih), sizeof(ih));
    // Every row is the same, so one padded row is built and appended nHeight times; its padding
    // stays zero.
    std::string row(nStride, '\0');
    for (int x = 0; x < nWidth; x++) {
        row[x * 3] = static_cast<char>(GetBValue(cr));
        row[x * 3 + 1] = static_cast<char>(GetGValue(cr));
        row[x * 3 + 2] = static_cast<char>(GetRValue(cr));
    }
    for (int y = 0; y < nHeight; y++)
        bytes += row;
    return bytes;
}

void PostKey(HWND hWnd, UINT nKey)
{
    // The scan code goes in bits 16 to 23 and a repeat count of 1 in the low bits; the key-up also
    // sets the previous-state and transition bits (0xC0000000).
    const LPARAM nScan = static_cast<LPARAM>(MapVirtualKeyA(nKey, MAPVK_VK_TO_VSC)) << 16;
    PostMessageA(hWnd, WM_KEYDOWN, nKey, nScan | 1);
    PostMessageA(hWnd, WM_KEYUP, nKey, nScan | 1 | 0xC0000000);
}

namespace {

void SetAltState(BYTE nState)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    // Both the generic and the left Alt entries are set, so a check of either one sees Alt.
    keys[VK_MENU] = keys[VK_LMENU] = nState;
    SetKeyboardState(keys);
}

}  // namespace

AltHeld::AltHeld()
{
    SetAltState(0x80);
}

AltHeld::~AltHeld()
{
    SetAltState(0);
}

}  // namespace testsupport
