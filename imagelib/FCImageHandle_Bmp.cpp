/*
 * Reads and writes Windows bitmaps whose info header is at least a BITMAPINFOHEADER, copying the
 * stored rows straight into the frame. UsefulFileBytes first caps how much of the file is read,
 * judged from the header. LoadFromMemory then checks the signature, header size, pixel offset and
 * plausible dimensions before it builds one frame with its palette and pixels. SaveToFile writes
 * the first lent image as file header, info header, palette or masks, then pixels.
 */
#include "FCImageHandle_Bmp.h"
#include "FCByteReader.h"
#include "FCFileIO.h"
#include "FCObjImage.h"

#include <new>
#include <stdlib.h>
#include <string.h>

namespace {

const size_t kFileHeaderSize = 14;
const size_t kInfoHeaderSize = sizeof(BITMAPINFOHEADER);
const size_t kMaskBytes = 3 * sizeof(DWORD);

// Headers, masks and a palette take a few hundred bytes; pixels that claim to start further
// away than this are no bitmap of ours.
const DWORD kMaxPixelOffset = 1024 * 1024;

}  // namespace

long long FCImageHandle_Bmp::UsefulFileBytes(FCByteSource &source)
{
    // 30 bytes reach the bit count at offset 28: the 14-byte file header plus size, width and
    // height and planes.
    BYTE h[kFileHeaderSize + 16];
    if (!source.ReadAt(0, h, sizeof h))
        return source.Size();  // too short to be anything: the reader refuses it
    const DWORD nOffset = ReadLE32(h + 10);
    const long long nWidth = static_cast<LONG>(ReadLE32(h + 18));
    const long long nHeight = static_cast<LONG>(ReadLE32(h + 22));
    if (nOffset > kMaxPixelOffset || !FCObjImage::FitsPixelLimit(nWidth, nHeight, ReadLE16(h + 28)))
        return 0;
    // The result is the pixel offset plus one stride per row, so bytes after the pixel block are
    // never read.
    return nOffset + FCObjImage::StrideOf(nWidth, ReadLE16(h + 28)) * nHeight;
}

bool FCImageHandle_Bmp::LoadFromMemory(const BYTE *pData, int nSize)
{
    if (!pData || nSize <= static_cast<int>(kFileHeaderSize) || pData[0] != 'B' || pData[1] != 'M')
        return false;
    const size_t nBytes = static_cast<size_t>(nSize);
    const DWORD nOffset = ReadLE32(pData + 10);
    // Pixels must start inside the data, so the subtraction that gives nCopy below cannot wrap.
    if (nOffset >= nBytes)
        return false;
    // Older 12-byte core headers have other fields in these places.
    if (nBytes < kFileHeaderSize + kInfoHeaderSize ||
        ReadLE32(pData + kFileHeaderSize) < kInfoHeaderSize)
        return false;

    // Laid out like a bitfield BITMAPINFO, so the masks follow the header in memory. They stay
    // zero unless the file supplies them.
    struct {
        BITMAPINFOHEADER header;
        DWORD masks[3];
    } description = {};
    // Only the standard header size is copied. A larger header still places the palette through
    // its own biSize.
    memcpy(&description.header, pData + kFileHeaderSize, kInfoHeaderSize);
    if (description.header.biBitCount == 16 && description.header.biCompression == BI_BITFIELDS) {
        if (nBytes < kFileHeaderSize + kInfoHeaderSize + kMaskBytes)
            return false;
        memcpy(description.masks, pData + kFileHeaderSize + kInfoHeaderSize, kMaskBytes);
    }

    if (!IsPlausiblePictureSize(description.header.biWidth, description.header.biHeight,
                                description.header.biBitCount, nSize))
        return false;
    FCObjImage *pFrame = new (std::nothrow) FCObjImage;
    if (!pFrame || !pFrame->CreateFromHeader(&description.header)) {
        delete pFrame;
        return false;
    }

    if (pFrame->ColorBits() <= 8) {
        // Entries past the end of the file read as black; the colours-used field is not trusted.
        const unsigned long long nStart =
            kFileHeaderSize + static_cast<unsigned long long>(description.header.biSize);
        RGBQUAD palette[256] = {};
        const int nCount = pFrame->PaletteCount();
        for (int i = 0; i < nCount; i++) {
            const unsigned long long nEntry = nStart + 4ull * i;
            // Example: with biSize 40 the entries start at 54. Entry 3 covers bytes 66 to 69 and
            // is taken only when nBytes is at least 70.
            if (nEntry + 4 > nBytes)
                break;
            memcpy(&palette[i], pData + nEntry, 4);
        }
        pFrame->SetPalette(0, nCount, palette);
    }

    // A short file leaves the remaining rows zero.
    size_t nCopy = nBytes - nOffset;
    if (nCopy > pFrame->GetPixelBytes())
        nCopy = pFrame->GetPixelBytes();
    memcpy(pFrame->GetPixels(), pData + nOffset, nCopy);
    return PCL_PushObject(pFrame);
}

bool FCImageHandle_Bmp::SaveToFile(const char *fileName, int nParam)
{
    const FCObjImage *pImage = ImageToWrite();
    if (!pImage)
        return false;
    BITMAPINFO *pInfo = pImage->MakeBitmapInfo();
    if (!pInfo)
        return false;
    FCFileWriter file(fileName);
    if (!file.IsOpen()) {
        free(pInfo);
        return false;
    }
    // The bytes written from pInfo after the header: palette entries for indexed images, three
    // masks for bitfields, else nothing.
    size_t nTail = 0;
    if (pImage->ColorBits() <= 8)
        nTail = sizeof(RGBQUAD) * pImage->PaletteCount();
    else if (pImage->GetHeader().biCompression == BI_BITFIELDS)
        nTail = kMaskBytes;
    const size_t nPixelBytes = pImage->GetPixelBytes();
    const size_t nTotal = kFileHeaderSize + kInfoHeaderSize + nTail + nPixelBytes;

    file.WriteByte('B');
    file.WriteByte('M');
    file.WriteDword(static_cast<DWORD>(nTotal));
    file.WriteWord(0);
    file.WriteWord(0);
    // The pixel offset is everything before the pixels: 54 for a 24-bit image, or 1078 for one
    // with 256 palette entries.
    file.WriteDword(static_cast<DWORD>(nTotal - nPixelBytes));
    file.Write(pInfo, kInfoHeaderSize + nTail);
    file.Write(pImage->GetPixels(), nPixelBytes);
    free(pInfo);
    return file.Succeeded();
}
