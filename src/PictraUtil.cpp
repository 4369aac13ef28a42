#include "PictraUtil.h"
#include "misc/WinUtil.h"

#include <cstdio>
#include <cstring>

namespace {

PictraUtil *s_pInstance = nullptr;

// Shared by the whole run, as every caller copies the name at once.
char s_szTempName[MAX_PATH];

// Gives up on a Temp folder that is full of other programs' names after this many tries.
const int kMaxNameTries = 100000;

// Formats into szOut, answering false (and leaving szOut empty) when the text would not fit:
// a cut path would name some other file.
bool FormatPath(char *szOut, size_t nSize, const char *szFormat, const char *szFolder,
                const char *szTail)
{
    int n = snprintf(szOut, nSize, szFormat, szFolder, szTail);
    if (n < 0 || static_cast<size_t>(n) >= nSize) {
        szOut[0] = '\0';
        return false;
    }
    return true;
}

// An extension names no folder, stream or device: one that did would put the copy outside
// the Temp folder. Extensions of pictures the user chose cannot hold these characters, but
// one read from a damaged or crafted template file can (".png\..\..\ornamo.exe").
bool IsPlainExtension(const char *szExt)
{
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(szExt); *p; ++p)
        if (*p < 32 || strchr("\\/:*?\"<>|", *p))
            return false;
    return true;
}

// A copy's name: "temp", at least three digits, then whatever extension its picture had.
bool IsCopyName(const char *szName)
{
    if (_strnicmp(szName, "temp", 4) != 0)
        return false;
    int nDigits = 0;
    while (szName[4 + nDigits] >= '0' && szName[4 + nDigits] <= '9')
        ++nDigits;
    return nDigits >= 3;
}

template <class F>
void LookUp(HMODULE hModule, const char *szName, F *pfn)
{
    *pfn = reinterpret_cast<F>(reinterpret_cast<void *>(GetProcAddress(hModule, szName)));
}

}  // namespace

PictraUtil::PictraUtil()
{
    if (!s_pInstance)
        s_pInstance = this;

    char szPath[MAX_PATH];
    if (!FormatPath(szPath, sizeof(szPath), "%s%s", GetProgramFolder(), "Pictra.dll"))
        return;
    // A full path only: a Pictra.dll elsewhere on the search path is never ours.
    m_hModule = LoadLibraryA(szPath);
    if (!m_hModule)
        return;

    LookUp(m_hModule, "Pictra_IsValidImage", &m_pIsValidImage);
    LookUp(m_hModule, "Pictra_GetImageSize", &m_pGetImageSize);
    LookUp(m_hModule, "Pictra_DrawImageOnDC", &m_pDrawImageOnDC);
    LookUp(m_hModule, "Pictra_AlphaImageOnDC", &m_pAlphaImageOnDC);
    LookUp(m_hModule, "Pictra_CaptureDCtoJPEG", &m_pCaptureDCtoJPEG);
    // A library without all five is not the one we know: none of it is called, and the
    // program is told, so that the user hears why pictures stay blank.
    m_bLoaded = m_pIsValidImage && m_pGetImageSize && m_pDrawImageOnDC && m_pAlphaImageOnDC &&
                m_pCaptureDCtoJPEG;
    if (!m_bLoaded)
        Unload();
}

PictraUtil::~PictraUtil()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
    Unload();
    DeleteOwnTempFiles();
}

void PictraUtil::Unload()
{
    if (m_hModule)
        FreeLibrary(m_hModule);
    m_hModule = nullptr;
    m_pIsValidImage = nullptr;
    m_pGetImageSize = nullptr;
    m_pDrawImageOnDC = nullptr;
    m_pAlphaImageOnDC = nullptr;
    m_pCaptureDCtoJPEG = nullptr;
}

// Another copy of the program may be running beside this one with its pictures in the same
// Temp folder, so only the names this run claimed go; anything else there, and every
// subfolder, is left alone. (DeleteFileA refuses folders.)
void PictraUtil::DeleteOwnTempFiles()
{
    for (TempName &name : m_ownTempFiles)
        Release(name);
    m_ownTempFiles.clear();
    m_ownTempIndex.Clear();
}

// The claim goes first: a file held open refuses to be deleted, even by its holder.
void PictraUtil::Release(TempName &name)
{
    if (name.hHold != INVALID_HANDLE_VALUE)
        CloseHandle(name.hHold);
    name.hHold = INVALID_HANDLE_VALUE;
    DeleteFileA(name.sz);
}

bool PictraUtil::TempFolder(char (&szFolder)[MAX_PATH]) const
{
    return FormatPath(szFolder, sizeof(szFolder), "%s%s", GetProgramFolder(), "Temp");
}

void PictraUtil::DeleteDeadRunsCopies()
{
    char szFolder[MAX_PATH], szPattern[MAX_PATH];
    if (!TempFolder(szFolder) ||
        !FormatPath(szPattern, sizeof(szPattern), "%s\\%s", szFolder, "temp*"))
        return;
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA(szPattern, &fd);
    if (hFind == INVALID_HANDLE_VALUE)
        return;
    do {
        char szFile[MAX_PATH];
        // A running program's copies are held open and refuse to go; so do this run's own.
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsCopyName(fd.cFileName) &&
            FormatPath(szFile, sizeof(szFile), "%s\\%s", szFolder, fd.cFileName) &&
            !IsOwnTempFile(szFile))
            DeleteFileA(szFile);
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);
}

PictraUtil *PictraUtil::Get()
{
    return s_pInstance;
}

bool PictraUtil::IsLoaded() const
{
    return m_bLoaded;
}

bool PictraUtil::GetImageSize(const char *fileName, int *size)
{
    return m_pGetImageSize && (m_pGetImageSize(fileName, size) & 0xFF) != 0;
}

bool PictraUtil::DrawImageOnDC(const char *fileName, HDC dc, int x, int y)
{
    return m_pDrawImageOnDC && (m_pDrawImageOnDC(fileName, dc, x, y) & 0xFF) != 0;
}

bool PictraUtil::CaptureDCtoJPEG(HDC dc, int left, int top, int right, int bottom,
                                 const char *fileName, int quality)
{
    return m_pCaptureDCtoJPEG &&
           (m_pCaptureDCtoJPEG(dc, left, top, right, bottom, fileName, quality) & 0xFF) != 0;
}

const char *PictraUtil::MakeTempFileName(const char *ext)
{
    char szFolder[MAX_PATH];
    s_szTempName[0] = '\0';
    if (!TempFolder(szFolder))
        return s_szTempName;
    if (!ext)
        ext = "";
    if (!IsPlainExtension(ext))
        return s_szTempName;

    // Another running copy of the program shares this folder. A name is taken only when
    // nothing of that name exists, and it is claimed at once by creating the file, so two
    // programs never hand out the same name. Counters are never reused, even when skipped.
    for (int nTry = 0; nTry < kMaxNameTries && m_nTempCounter < 0x7FFFFFFF; ++nTry) {
        ++m_nTempCounter;
        char szName[MAX_PATH];
        int n = snprintf(szName, sizeof(szName), "%s\\temp%03d%s", szFolder, m_nTempCounter, ext);
        if (n < 0 || static_cast<size_t>(n) >= sizeof(szName))
            break;
        if (GetFileAttributesA(szName) != INVALID_FILE_ATTRIBUTES)
            continue;
        // Reading access, so that the claim counts against anyone who would delete the file.
        HANDLE hFile = CreateFileA(szName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (hFile != INVALID_HANDLE_VALUE) {
            m_ownTempFiles.emplace_back();
            TempName &name = m_ownTempFiles.back();
            strcpy(name.sz, szName);
            name.hHold = hFile;
            m_ownTempIndex.Add(m_ownTempFiles.size() - 1);
        } else {
            DWORD dwErr = GetLastError();
            if (dwErr == ERROR_FILE_EXISTS || dwErr == ERROR_ALREADY_EXISTS)
                continue;  // taken by someone else in between
            // No Temp folder or no right to write there: the name is still handed out, and
            // whoever writes it will find out. It is not ours, as nothing of ours is there.
        }
        strcpy(s_szTempName, szName);
        return s_szTempName;
    }
    return s_szTempName;
}

const char *PictraUtil::MakeTempCopy(const char *ext, const void *pData, size_t nSize)
{
    MakeTempFileName(ext);
    if (!IsOwnTempFile(s_szTempName)) {
        s_szTempName[0] = '\0';
        return s_szTempName;
    }
    TempName &name = m_ownTempFiles.back();
    HANDLE hFile = CreateFileA(name.sz, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    bool bWritten = hFile != INVALID_HANDLE_VALUE && WriteAll(hFile, pData, nSize);
    if (hFile != INVALID_HANDLE_VALUE)
        bWritten = CloseHandle(hFile) && bWritten;
    if (!bWritten) {
        DeleteTempFile(name.sz);
        s_szTempName[0] = '\0';
        return s_szTempName;
    }
    return s_szTempName;
}

bool PictraUtil::IsOwnTempFile(const char *szFile) const
{
    if (!szFile || !szFile[0])
        return false;
    return m_ownTempIndex.Find(szFile) != FoldedNameIndex::npos;
}

void PictraUtil::DeleteTempFile(const char *szFile)
{
    if (!szFile)
        return;
    const size_t nAt = m_ownTempIndex.Find(szFile);
    if (nAt == FoldedNameIndex::npos)
        return;
    m_ownTempIndex.Remove(nAt);
    Release(m_ownTempFiles[nAt]);
    // The last name takes the place of the one that goes: their order means nothing.
    const size_t nLast = m_ownTempFiles.size() - 1;
    if (nAt != nLast) {
        m_ownTempIndex.Renumber(nLast, nAt);
        m_ownTempFiles[nAt] = m_ownTempFiles[nLast];
    }
    m_ownTempFiles.pop_back();
}

const char *PictraUtil::NameAt(const void *pUtil, size_t nAt)
{
    return static_cast<const PictraUtil *>(pUtil)->m_ownTempFiles[nAt].sz;
}
