#include "AdTemplate/PictureHeader.h"

#include <string.h>

namespace {

// Far beyond any picture a library would decode; a larger figure is a damaged header.
const long long kMaxSide = 1LL << 20;
// A JPEG names its frame after its other segments; a file that shows none after this many
// is not one we need to understand.
const int kMaxJpegSegments = 512;

bool ReadAt(HANDLE hFile, LONGLONG nOffset, BYTE *pBytes, DWORD nCount)
{
    LARGE_INTEGER at;
    at.QuadPart = nOffset;
    DWORD nRead = 0;
    return SetFilePointerEx(hFile, at, nullptr, FILE_BEGIN) &&
           ReadFile(hFile, pBytes, nCount, &nRead, nullptr) && nRead == nCount;
}

unsigned ReadBE16(const BYTE *p)
{
    return (unsigned(p[0]) << 8) | p[1];
}

unsigned long ReadBE32(const BYTE *p)
{
    return (static_cast<unsigned long>(ReadBE16(p)) << 16) | ReadBE16(p + 2);
}

unsigned ReadLE16(const BYTE *p)
{
    return p[0] | (unsigned(p[1]) << 8);
}

long long ReadLE32Signed(const BYTE *p)
{
    const unsigned long n = ReadLE16(p) | (static_cast<unsigned long>(ReadLE16(p + 2)) << 16);
    return static_cast<LONG>(n);
}

bool Answer(long long nWidth, long long nHeight, int *pnWidth, int *pnHeight)
{
    if (nWidth <= 0 || nHeight <= 0 || nWidth > kMaxSide || nHeight > kMaxSide)
        return false;
    *pnWidth = static_cast<int>(nWidth);
    *pnHeight = static_cast<int>(nHeight);
    return true;
}

bool ReadPngSize(const BYTE *pHead, int *pnWidth, int *pnHeight)
{
    // The signature, then the IHDR chunk: its length, its type, width and height.
    if (ReadBE32(pHead + 8) != 13 || memcmp(pHead + 12, "IHDR", 4) != 0)
        return false;
    return Answer(ReadBE32(pHead + 16), ReadBE32(pHead + 20), pnWidth, pnHeight);
}

bool ReadBmpSize(const BYTE *pHead, int *pnWidth, int *pnHeight)
{
    // The file header, then the size of the picture's own header: 12 for the OS/2 core header
    // with 16-bit sides, at least 40 for the others, where a negative height is a picture
    // stored top-down.
    const long long nHeaderSize = ReadLE32Signed(pHead + 14);
    if (nHeaderSize == 12)
        return Answer(ReadLE16(pHead + 18), ReadLE16(pHead + 20), pnWidth, pnHeight);
    if (nHeaderSize < 40)
        return false;
    const long long nHeight = ReadLE32Signed(pHead + 22);
    return Answer(ReadLE32Signed(pHead + 18), nHeight < 0 ? -nHeight : nHeight, pnWidth, pnHeight);
}

bool IsFrameMarker(BYTE marker)
{
    // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool ReadJpegSize(HANDLE hFile, int *pnWidth, int *pnHeight)
{
    LONGLONG nAt = 2;  // past the start-of-image marker
    for (int i = 0; i < kMaxJpegSegments; ++i) {
        BYTE seg[9];
        if (!ReadAt(hFile, nAt, seg, 4) || seg[0] != 0xFF)
            return false;
        const BYTE marker = seg[1];
        // Fill bytes and markers without a length (restart, TEM) carry nothing to skip.
        if (marker == 0xFF) {
            nAt += 1;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            nAt += 2;
            continue;
        }
        // The picture's data or its end before any frame header: no size to be had.
        if (marker == 0xDA || marker == 0xD9)
            return false;
        const unsigned nLength = ReadBE16(seg + 2);
        if (nLength < 2)
            return false;
        if (IsFrameMarker(marker)) {
            if (nLength < 7 || !ReadAt(hFile, nAt + 4, seg, 5))
                return false;
            return Answer(ReadBE16(seg + 3), ReadBE16(seg + 1), pnWidth, pnHeight);
        }
        nAt += 2 + nLength;
    }
    return false;
}

}  // namespace

bool ReadPictureHeaderSize(HANDLE hFile, int *pnWidth, int *pnHeight)
{
    if (hFile == INVALID_HANDLE_VALUE || !hFile || !pnWidth || !pnHeight)
        return false;
    BYTE head[26] = {};
    if (!ReadAt(hFile, 0, head, 4))
        return false;
    static const BYTE kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (memcmp(head, kPng, 4) == 0)
        return ReadAt(hFile, 0, head, 24) && memcmp(head, kPng, 8) == 0 &&
               ReadPngSize(head, pnWidth, pnHeight);
    if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return ReadJpegSize(hFile, pnWidth, pnHeight);
    if (head[0] == 'B' && head[1] == 'M')
        return ReadAt(hFile, 0, head, sizeof(head)) && ReadBmpSize(head, pnWidth, pnHeight);
    return false;
}
