#pragma once
#include <windows.h>

// When a picture file last changed: its size and write time. The picture cache decodes a
// file again only when its stamp changed.
struct FileStamp {
    ULONGLONG nSize;
    ULONGLONG nWriteTime;
    bool operator==(const FileStamp &o) const
    {
        return nSize == o.nSize && nWriteTime == o.nWriteTime;
    }
};

// The stamp of a file by its name; false for a missing file or a folder.
bool GetFileStamp(const char *szFile, FileStamp *pStamp);

// A picture file held open for reading while the library decodes it. Nobody can write it
// meanwhile, so its stamp describes exactly what was decoded. A file that cannot be held
// (another program has it open for writing, or without sharing: a virus scanner looking at a
// fresh copy) is busy, not broken.
class FileHold {
public:
    explicit FileHold(const char *szFile);
    ~FileHold();
    FileHold(const FileHold &) = delete;
    FileHold &operator=(const FileHold &) = delete;

    // False when the file is not held.
    bool GetStamp(FileStamp *pStamp) const;
    // The size the held file names in its header, when its format names one reliably.
    bool ReadHeaderSize(int *pnWidth, int *pnHeight) const;

private:
    HANDLE m_hFile;
};
