/*
 * Both sources check a read against the size before copying, with the test written as n > size -
 * offset so that offset + n never overflows: size 100, offset 90 and n 20 fail. The file source
 * serves small reads from its window, refilling it at the requested offset whenever that offset
 * lies outside it. Blocks of a window's size or more go straight to the caller.
 */
#include "FCByteSource.h"

#include <string.h>

bool FCMemorySource::ReadAt(long long nOffset, void *pDest, size_t n)
{
    if (nOffset < 0 || nOffset > m_nSize || static_cast<long long>(n) > m_nSize - nOffset)
        return false;
    memcpy(pDest, m_pData + nOffset, n);
    return true;
}

FCFileSource::FCFileSource(const char *fileName)
    : m_hFile(fileName ? CreateFileA(fileName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                       : INVALID_HANDLE_VALUE)
{
    LARGE_INTEGER size = {};
    if (IsOpen() && GetFileSizeEx(m_hFile, &size))
        m_nSize = size.QuadPart;
}

FCFileSource::~FCFileSource()
{
    if (IsOpen())
        CloseHandle(m_hFile);
}

HANDLE FCFileSource::Detach()
{
    HANDLE hFile = m_hFile;
    m_hFile = INVALID_HANDLE_VALUE;
    // With the handle, size and window cleared, a later read has nothing to be served from.
    m_nSize = 0;
    m_nWindowBytes = 0;
    return hFile;
}

bool FCFileSource::Fill(long long nOffset)
{
    // The window is emptied first, so a failed seek or read leaves no stale bytes for the next
    // call.
    m_nWindowBytes = 0;
    m_nWindowStart = nOffset;
    LARGE_INTEGER pos;
    pos.QuadPart = nOffset;
    DWORD nRead = 0;
    if (!SetFilePointerEx(m_hFile, pos, nullptr, FILE_BEGIN) ||
        !ReadFile(m_hFile, m_window, static_cast<DWORD>(kWindow), &nRead, nullptr))
        return false;
    m_nWindowBytes = nRead;
    return true;
}

// Large blocks go straight into the caller's memory, in pieces ReadFile takes.
bool FCFileSource::ReadDirect(long long nOffset, BYTE *p, size_t n)
{
    LARGE_INTEGER pos;
    pos.QuadPart = nOffset;
    if (!SetFilePointerEx(m_hFile, pos, nullptr, FILE_BEGIN))
        return false;
    while (n > 0) {
        const DWORD nChunk = n > 0x10000000 ? 0x10000000 : static_cast<DWORD>(n);
        DWORD nRead = 0;
        // One short piece fails the whole read.
        if (!ReadFile(m_hFile, p, nChunk, &nRead, nullptr) || nRead != nChunk)
            return false;
        p += nChunk;
        n -= nChunk;
    }
    return true;
}

bool FCFileSource::ReadAt(long long nOffset, void *pDest, size_t n)
{
    if (!IsOpen() || nOffset < 0 || nOffset > m_nSize ||
        static_cast<long long>(n) > m_nSize - nOffset)
        return false;
    BYTE *p = static_cast<BYTE *>(pDest);
    // ReadDirect leaves the window as it is; its bytes stay valid because Fill seeks anew each
    // time.
    if (n >= kWindow)
        return ReadDirect(nOffset, p, n);
    while (n > 0) {
        const bool bInWindow = nOffset >= m_nWindowStart &&
                               nOffset < m_nWindowStart + static_cast<long long>(m_nWindowBytes);
        // A refill that reads nothing ends the read as a failure rather than looping. Example:
        // with a full window at 0, 8 bytes at 16380 take 4 from the window, then Fill at 16384
        // supplies the other 4.
        if (!bInWindow && (!Fill(nOffset) || m_nWindowBytes == 0))
            return false;
        const size_t nAt = static_cast<size_t>(nOffset - m_nWindowStart);
        const size_t nTake = m_nWindowBytes - nAt < n ? m_nWindowBytes - nAt : n;
        memcpy(p, m_window + nAt, nTake);
        p += nTake;
        nOffset += nTake;
        n -= nTake;
    }
    return true;
}
