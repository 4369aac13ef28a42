/*
 * Manages a bitmap stored in Windows DIB layout, with pixels bottom-up in pages from VirtualAlloc,
 * a table of row addresses with row 0 at the top, and a palette or three colour masks.
 * CreateFromHeader is the one place storage is made: CreateBlank, CopyFrom and loading by
 * Serialize all build a header and pass through it. Release frees all of this and zeroes the
 * header, so an empty image reports width, height and bit count 0. Serialize loads into a
 * temporary image and moves its buffers here with TakeOver, so a load that fails leaves this image
 * as it was.
 */
#include "FCObjImage.h"

#include <new>
#include <stdlib.h>
#include <string.h>

namespace {

// The red, green and blue masks given to every image whose header does not bring 16-bit
// BI_BITFIELDS masks of its own.
const DWORD kDefaultMasks[3] = {0x7C00, 0x03E0, 0x001F};

bool IsSupportedBitCount(int nBits)
{
    return nBits == 1 || nBits == 4 || nBits == 8 || nBits == 16 || nBits == 24 || nBits == 32;
}

}  // namespace

FCObjImage::FCObjImage()
{
    memset(&m_header, 0, sizeof m_header);
    memset(m_masks, 0, sizeof m_masks);
}

FCObjImage::~FCObjImage()
{
    Release();
}

// Bits per row rounded up to whole 32-bit words, then turned into bytes. For example, width 3 at
// 24 bits gives (72 + 31) / 32 * 4 = 12 bytes.
long long FCObjImage::StrideOf(long long nWidth, int nBitCount)
{
    return (nBitCount * nWidth + 31) / 32 * 4;
}

bool FCObjImage::FitsPixelLimit(long long nWidth, long long nHeight, int nBitCount)
{
    // Beyond these no picture can fit, and the products below stay far from overflowing.
    if (nWidth <= 0 || nHeight <= 0 || nBitCount <= 0 || nBitCount > 256 || nWidth > 0x7FFFFFFF ||
        nHeight > 0x7FFFFFFF)
        return false;
    // The row table counts too: a tall, narrow picture costs more in row addresses than in pixels.
    const long long nStride = StrideOf(nWidth, nBitCount);
    // Each row costs its stride plus one row-table pointer. With 8-byte pointers, a picture 1
    // pixel wide at 8 bits costs 4 + 8 = 12 bytes a row, so at most 268435456 / 12 = 22369621 rows
    // pass.
    return nHeight <= static_cast<long long>(kMaxPixelBytes) /
                          (nStride + static_cast<long long>(sizeof(BYTE *)));
}

int FCObjImage::PaletteCount() const
{
    // An empty image has a zeroed header, so the m_pixels test keeps it from reporting 2^0 = 1
    // entry.
    return (m_pixels && ColorBits() <= 8) ? (1 << ColorBits()) : 0;
}

void FCObjImage::Release()
{
    // Each pointer is reset after freeing, so Release may run again, from the destructor or from
    // CreateFromHeader, without freeing anything twice.
    delete[] m_rows;
    m_rows = nullptr;
    if (m_pixels)
        VirtualFree(m_pixels, 0, MEM_RELEASE);
    m_pixels = nullptr;
    delete[] m_palette;
    m_palette = nullptr;
    memset(&m_header, 0, sizeof m_header);
    memset(m_masks, 0, sizeof m_masks);
}

bool FCObjImage::CreateFromHeader(const BITMAPINFOHEADER *pHeader)
{
    // All checks come before Release, so a header that is refused leaves the current image
    // untouched. Only a failed allocation empties it.
    if (!pHeader || pHeader->biWidth <= 0 || pHeader->biHeight <= 0)
        return false;
    const DWORD nCompression = pHeader->biCompression;
    const int nBits = pHeader->biBitCount;
    if ((nCompression != BI_RGB && nCompression != BI_BITFIELDS) || !IsSupportedBitCount(nBits))
        return false;
    if (!FitsPixelLimit(pHeader->biWidth, pHeader->biHeight, nBits))
        return false;
    const long long nStride = StrideOf(pHeader->biWidth, nBits);

    Release();
    // Masks are kept only for 16 bits. A 24- or 32-bit BI_BITFIELDS header is stored as BI_RGB
    // with the default masks.
    const bool bBitfields = nBits == 16 && nCompression == BI_BITFIELDS;
    m_header.biSize = sizeof(BITMAPINFOHEADER);
    m_header.biWidth = pHeader->biWidth;
    m_header.biHeight = pHeader->biHeight;
    m_header.biPlanes = 1;
    m_header.biBitCount = static_cast<WORD>(nBits);
    m_header.biCompression = bBitfields ? BI_BITFIELDS : BI_RGB;
    m_header.biXPelsPerMeter = pHeader->biXPelsPerMeter;
    m_header.biYPelsPerMeter = pHeader->biYPelsPerMeter;
    // For 16-bit bitfields the three masks are read from directly after the 40 header bytes, so
    // the caller must supply them there.
    memcpy(m_masks, bBitfields ? reinterpret_cast<const DWORD *>(pHeader + 1) : kDefaultMasks,
           sizeof m_masks);

    const int nHeight = m_header.biHeight;
    const size_t nBytes = static_cast<size_t>(nStride) * nHeight;
    // Committed pages arrive zeroed, which the readers rely on for short files.
    m_pixels = static_cast<BYTE *>(
        VirtualAlloc(nullptr, nBytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    m_rows = new (std::nothrow) BYTE *[nHeight];
    if (nBits <= 8)
        m_palette = new (std::nothrow) RGBQUAD[1 << nBits];
    if (!m_pixels || !m_rows || (nBits <= 8 && !m_palette)) {
        Release();
        return false;
    }
    // The first row in memory is the bottom of a bottom-up DIB. So row 0, the top, is the last
    // stride of the block, and each following row lies one stride lower.
    m_rows[0] = m_pixels + (nHeight - 1) * static_cast<size_t>(nStride);
    for (int y = 1; y < nHeight; y++)
        m_rows[y] = m_rows[y - 1] - nStride;
    if (nBits <= 8)
        SetGrayPalette();
    return true;
}

bool FCObjImage::CreateBlank(int nWidth, int nHeight, int nBitCount)
{
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = nWidth;
    header.biHeight = nHeight;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(nBitCount);
    header.biCompression = BI_RGB;
    // A bit count that does not fit the 16-bit field must not wrap into a valid one.
    if (nBitCount < 0 || nBitCount > 32)
        return false;
    return CreateFromHeader(&header);
}

void FCObjImage::CopyFrom(const FCObjImage &img)
{
    // Copying from itself would free the source inside CreateFromHeader before reading it, so it
    // is skipped. An empty source leaves this image unchanged.
    if (!img.HasPixels() || &img == this)
        return;
    // The masks are placed directly after the header, where CreateFromHeader reads them for 16-bit
    // bitfields.
    struct {
        BITMAPINFOHEADER header;
        DWORD masks[3];
    } description;
    description.header = img.m_header;
    memcpy(description.masks, img.m_masks, sizeof description.masks);
    if (!CreateFromHeader(&description.header))
        return;
    memcpy(m_pixels, img.m_pixels, GetPixelBytes());
    if (ColorBits() <= 8)
        memcpy(m_palette, img.m_palette, sizeof(RGBQUAD) * PaletteCount());
    m_x = img.m_x;
    m_y = img.m_y;
}

void FCObjImage::TakeOver(FCObjImage &img)
{
    Release();
    m_header = img.m_header;
    memcpy(m_masks, img.m_masks, sizeof m_masks);
    m_pixels = img.m_pixels;
    m_rows = img.m_rows;
    m_palette = img.m_palette;
    m_x = img.m_x;
    m_y = img.m_y;
    // The source's pointers are cleared before its Release, so the buffers now owned here are not
    // freed. The source then ends up empty.
    img.m_pixels = nullptr;
    img.m_rows = nullptr;
    img.m_palette = nullptr;
    img.Release();
}

BYTE *FCObjImage::PixelAt(int x, int y) const
{
    switch (ColorBits()) {
    case 32: return m_rows[y] + x * 4;
    case 8: return m_rows[y] + x;
    // Other depths use the byte that holds the pixel. At 24 bits this is x * 3. At 4 bits, x = 5
    // gives byte 2, which holds two pixels.
    default: return m_rows[y] + x * ColorBits() / 8;
    }
}

BITMAPINFO *FCObjImage::MakeBitmapInfo() const
{
    if (!HasPixels())
        return nullptr;
    // Above 8 bits the three masks are always appended, even for BI_RGB, so the block has a fixed
    // 52-byte size.
    const size_t nTail = ColorBits() <= 8 ? sizeof(RGBQUAD) * PaletteCount() : sizeof m_masks;
    BYTE *pBlock = static_cast<BYTE *>(malloc(sizeof m_header + nTail));
    if (!pBlock)
        return nullptr;
    memcpy(pBlock, &m_header, sizeof m_header);
    memcpy(pBlock + sizeof m_header,
           ColorBits() <= 8 ? static_cast<const void *>(m_palette) : m_masks, nTail);
    return reinterpret_cast<BITMAPINFO *>(pBlock);
}

bool FCObjImage::GetPalette(int nFirst, int nCount, RGBQUAD *pEntries) const
{
    if (!HasPixels() || ColorBits() > 8 || nFirst < 0 || !pEntries)
        return false;
    // Computed in 64 bits so nFirst + nCount cannot wrap. The copy also stops at PaletteCount, and
    // a zero or negative nCount copies nothing yet still returns true.
    const long long nEnd = static_cast<long long>(nFirst) + nCount;
    for (long long i = nFirst; i < nEnd && i < PaletteCount(); i++)
        pEntries[i - nFirst] = m_palette[i];
    return true;
}

bool FCObjImage::SetPalette(int nFirst, int nCount, const RGBQUAD *pEntries)
{
    if (!HasPixels() || ColorBits() > 8 || nFirst < 0 || !pEntries)
        return false;
    const long long nEnd = static_cast<long long>(nFirst) + nCount;
    for (long long i = nFirst; i < nEnd && i < PaletteCount(); i++)
        m_palette[i] = pEntries[i - nFirst];
    return true;
}

void FCObjImage::SetGrayPalette()
{
    const int nCount = PaletteCount();
    if (!nCount)
        return;
    // The step spreads the entries from 0 to 255: 2 entries give 0 and 255, 16 entries give steps
    // of 17, and 256 entries give steps of 1.
    const int nStep = 255 / (nCount - 1);
    for (int i = 0; i < nCount; i++) {
        const BYTE v = static_cast<BYTE>(i * nStep);
        m_palette[i].rgbBlue = v;
        m_palette[i].rgbGreen = v;
        m_palette[i].rgbRed = v;
        m_palette[i].rgbReserved = 0;
    }
}

void FCObjImage::CopyPaletteFrom(const FCObjImage &img)
{
    if (!HasPixels() || !img.HasPixels() || ColorBits() > 8 || ColorBits() != img.ColorBits())
        return;
    memcpy(m_palette, img.m_palette, sizeof(RGBQUAD) * PaletteCount());
}

void FCObjImage::SetAlphaChannel(int nValue)
{
    if (!HasPixels() || ColorBits() != 32)
        return;
    // Only the low byte of nValue is used. The alpha is byte 3 of each 4-byte pixel.
    const BYTE alpha = static_cast<BYTE>(nValue);
    for (int y = 0; y < Height(); y++) {
        BYTE *p = m_rows[y] + 3;
        for (int x = 0; x < Width(); x++, p += 4)
            *p = alpha;
    }
}

int FCObjImage::Serialize(bool bSave, BYTE *pBlock, int nBlockSize)
{
    // The masks are always written and read, whatever the depth, so the fixed part is 52 bytes.
    const size_t nFixed = sizeof(BITMAPINFOHEADER) + sizeof m_masks;
    if (bSave) {
        if (!HasPixels())
            return 0;
        const size_t nPalette = sizeof(RGBQUAD) * PaletteCount();
        const size_t nTotal = nFixed + nPalette + GetPixelBytes() + 2 * sizeof(int);
        // A null block asks only for the size. A 2x2 8-bit image needs 52 + 1024 + 8 + 8 = 1092
        // bytes.
        if (!pBlock)
            return static_cast<int>(nTotal);
        if (nBlockSize < 0 || static_cast<size_t>(nBlockSize) < nTotal)
            return 0;
        BYTE *p = pBlock;
        memcpy(p, &m_header, sizeof m_header), p += sizeof m_header;
        memcpy(p, m_masks, sizeof m_masks), p += sizeof m_masks;
        if (nPalette)
            memcpy(p, m_palette, nPalette), p += nPalette;
        memcpy(p, m_pixels, GetPixelBytes()), p += GetPixelBytes();
        memcpy(p, &m_x, sizeof m_x), p += sizeof m_x;
        memcpy(p, &m_y, sizeof m_y);
        return static_cast<int>(nTotal);
    }

    if (!pBlock || nBlockSize < 0 || static_cast<size_t>(nBlockSize) < nFixed)
        return 0;
    // Built aside, so a block that turns out short leaves this image as it was.
    FCObjImage img;
    struct {
        BITMAPINFOHEADER header;
        DWORD masks[3];
    } description;
    // The masks that follow the header in the block are where CreateFromHeader expects bitfield
    // masks.
    memcpy(&description, pBlock, nFixed);
    if (!img.CreateFromHeader(&description.header))
        return 0;
    const size_t nPalette = sizeof(RGBQUAD) * img.PaletteCount();
    const size_t nTotal = nFixed + nPalette + img.GetPixelBytes() + 2 * sizeof(int);
    // The full size is known only once the header has been accepted. A short block fails here,
    // before anything of this image is touched.
    if (static_cast<size_t>(nBlockSize) < nTotal)
        return 0;
    const BYTE *p = pBlock + nFixed;
    if (nPalette)
        memcpy(img.m_palette, p, nPalette), p += nPalette;
    memcpy(img.m_pixels, p, img.GetPixelBytes()), p += img.GetPixelBytes();
    memcpy(&img.m_x, p, sizeof img.m_x), p += sizeof img.m_x;
    memcpy(&img.m_y, p, sizeof img.m_y);
    TakeOver(img);
    return static_cast<int>(nTotal);
}
