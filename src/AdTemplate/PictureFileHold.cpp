/*
 * Reads a file's size and last write time, by name or through a handle opened with read sharing
 * only, so that while it is held nothing can change it.
 */
#include "AdTemplate/PictureFileHold.h"

#include "AdTemplate/PictureHeader.h"

namespace {

ULONGLONG Join(DWORD dwHigh, DWORD dwLow)
{
    // Rebuilds the 64-bit value Windows splits in halves: high 1 and low 5 give 4294967301.
    return (static_cast<ULONGLONG>(dwHigh) << 32) | dwLow;
}

}  // namespace

bool GetFileStamp(const char *szFile, FileStamp *pStamp)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(szFile, GetFileExInfoStandard, &data))
        return false;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return false;
    pStamp->nSize = Join(data.nFileSizeHigh, data.nFileSizeLow);
    pStamp->nWriteTime =
        Join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
    return true;
}

// With FILE_SHARE_READ alone, opening fails while another process writes the file; the handle
// stays INVALID_HANDLE_VALUE and GetStamp returns false.
FileHold::FileHold(const char *szFile)
    : m_hFile(CreateFileA(szFile, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr))
{
}

FileHold::~FileHold()
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        CloseHandle(m_hFile);
}

bool FileHold::GetStamp(FileStamp *pStamp) const
{
    BY_HANDLE_FILE_INFORMATION info;
    if (m_hFile == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(m_hFile, &info))
        return false;
    pStamp->nSize = Join(info.nFileSizeHigh, info.nFileSizeLow);
    pStamp->nWriteTime =
        Join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
    return true;
}

bool FileHold::ReadHeaderSize(int *pnWidth, int *pnHeight) const
{
    return ReadPictureHeaderSize(m_hFile, pnWidth, pnHeight);
}
