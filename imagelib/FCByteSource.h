#pragma once
#include <windows.h>

// Random reads from a picture's bytes, a file or a block in memory, without ever holding
// more than a small window of them: the header checks must not cost what they guard against.
class FCByteSource {
public:
    virtual ~FCByteSource() {}
    virtual long long Size() const = 0;
    // Copies n bytes from nOffset; false when they are not all there.
    virtual bool ReadAt(long long nOffset, void *pDest, size_t n) = 0;
    bool ByteAt(long long nOffset, BYTE *pb) { return ReadAt(nOffset, pb, 1); }
};

class FCMemorySource : public FCByteSource {
public:
    FCMemorySource(const BYTE *pData, long long nSize)
        : m_pData(pData), m_nSize(pData && nSize > 0 ? nSize : 0)
    {
    }
    long long Size() const override { return m_nSize; }
    bool ReadAt(long long nOffset, void *pDest, size_t n) override;

private:
    const BYTE *m_pData;
    long long m_nSize;
};

// A file opened for reading with every kind of sharing a reader may grant, read through a
// window of a few kilobytes.
class FCFileSource : public FCByteSource {
public:
    explicit FCFileSource(const char *fileName);
    ~FCFileSource() override;
    FCFileSource(const FCFileSource &) = delete;
    FCFileSource &operator=(const FCFileSource &) = delete;

    bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
    // Hands the open handle over to the caller (INVALID_HANDLE_VALUE when none); the source
    // reads nothing more.
    HANDLE Detach();
    long long Size() const override { return m_nSize; }
    bool ReadAt(long long nOffset, void *pDest, size_t n) override;

private:
    bool Fill(long long nOffset);
    bool ReadDirect(long long nOffset, BYTE *p, size_t n);

    static const size_t kWindow = 16 * 1024;
    HANDLE m_hFile;
    long long m_nSize = 0;
    long long m_nWindowStart = 0;
    size_t m_nWindowBytes = 0;
    BYTE m_window[kWindow];
};
