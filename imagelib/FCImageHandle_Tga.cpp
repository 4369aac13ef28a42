/*
 * Reads and writes Truevision TGA pictures, either uncompressed or run-length packed, with an
 * optional colour map. UsefulFileBytes bounds the input from the 18-byte header by the largest
 * size the declared picture could take. LoadFromMemory then reads the ID, colour map and rows
 * through a bounds-checked cursor, so rows the data cannot fill stay zero. SaveToFile writes rows
 * top-down, with a 256-entry 24-bit palette for 8-bit images, and packs each row when nParam is 1.
 */
#include "FCImageHandle_Tga.h"
#include "FCByteReader.h"
#include "FCFileIO.h"
#include "FCObjImage.h"

#include <new>
#include <string.h>

namespace {

const size_t kHeaderSize = 18;
const BYTE kTopDown = 0x20;
// Written as the image ID field right after the header; its length goes into header byte 0.
const char kIdentification[12] = {'P', 'i', 'c', 't', 'r', 'a', ' ', 'i', 'm', 'a', 'g', 'e'};

bool IsRunLengthType(BYTE type)
{
    // Types 9, 10 and 11 are the run-length forms of colour-mapped, true-colour and greyscale
    // pictures.
    return type == 9 || type == 10 || type == 11;
}

// Walks the file's bytes; every read is checked against the end, and a read past it fails
// without touching anything.
class ByteCursor {
public:
    ByteCursor(const BYTE *pData, size_t nSize, size_t nPos)
        : m_pData(pData), m_nSize(nSize), m_nPos(nPos)
    {
    }
    size_t Left() const { return m_nPos < m_nSize ? m_nSize - m_nPos : 0; }
    bool Take(void *pDest, size_t n)
    {
        if (Left() < n)
            return false;
        memcpy(pDest, m_pData + m_nPos, n);
        m_nPos += n;
        return true;
    }
    bool TakeByte(BYTE *pb) { return Take(pb, 1); }
    // Clamps at the end, so skipping past it leaves Left() at zero instead of moving beyond the
    // data.
    void Skip(size_t n) { m_nPos = Left() < n ? m_nSize : m_nPos + n; }
    // Copies up to n bytes, as many as are left; the rest of the destination is untouched.
    void TakeSome(BYTE *pDest, size_t n)
    {
        const size_t nCopy = Left() < n ? Left() : n;
        memcpy(pDest, m_pData + m_nPos, nCopy);
        Skip(n);
    }

private:
    const BYTE *m_pData;
    size_t m_nSize;
    size_t m_nPos;
};

// Decodes one row's packets; a packet is cut at the row's end, never carried into the next
// row. False once the data runs out (the rest of the picture stays zero).
bool DecodeRunLengthRow(ByteCursor &cursor, BYTE *pRow, int nWidth, int nPixelBytes)
{
    int x = 0;
    while (x < nWidth) {
        BYTE h;
        if (!cursor.TakeByte(&h))
            return false;
        // The low seven bits hold the count minus one. For example, header 0x83 is a repeat packet
        // of 4 pixels and 0x02 is a raw packet of 3.
        const int nCount = (h & 0x7F) + 1;
        const int nInRow = nCount < nWidth - x ? nCount : nWidth - x;
        BYTE *pDest = pRow + static_cast<size_t>(x) * nPixelBytes;
        if (h & 0x80) {
            BYTE pixel[4];
            if (!cursor.Take(pixel, nPixelBytes))
                return false;
            for (int i = 0; i < nInRow; i++, pDest += nPixelBytes)
                memcpy(pDest, pixel, nPixelBytes);
        } else {
            if (!cursor.Take(pDest, static_cast<size_t>(nInRow) * nPixelBytes))
                return false;
            // Raw pixels that spill past the row's end are skipped rather than used for the next
            // row. A repeat packet needs no skip, since its one pixel was already read.
            cursor.Skip(static_cast<size_t>(nCount - nInRow) * nPixelBytes);
        }
        x += nInRow;
    }
    return true;
}

// Encodes one row as runs of equal pixels, each at most 128 long; returns the byte count.
size_t EncodeRunLengthRow(const BYTE *pRow, int nWidth, int nPixelBytes, BYTE *pOut)
{
    BYTE *p = pOut;
    int x = 0;
    while (x < nWidth) {
        const BYTE *pPixel = pRow + static_cast<size_t>(x) * nPixelBytes;
        // Every run, even one of a single pixel, becomes a repeat packet of header plus pixel. A
        // row therefore never needs more than nWidth times (nPixelBytes + 1) bytes, which is the
        // size of the buffer SaveToFile allocates.
        int nRun = 1;
        while (nRun < 128 && x + nRun < nWidth &&
               memcmp(pPixel, pPixel + static_cast<size_t>(nRun) * nPixelBytes, nPixelBytes) == 0)
            nRun++;
        *p++ = static_cast<BYTE>(0x80 | (nRun - 1));
        memcpy(p, pPixel, nPixelBytes);
        p += nPixelBytes;
        x += nRun;
    }
    return static_cast<size_t>(p - pOut);
}

}  // namespace

long long FCImageHandle_Tga::UsefulFileBytes(FCByteSource &source)
{
    BYTE h[kHeaderSize];
    if (!source.ReadAt(0, h, sizeof h))
        return source.Size();  // too short to be anything: the reader refuses it
    // A 15-bit depth is counted as 16, because such pixels take two bytes.
    const int nBits = h[16] == 15 ? 16 : h[16];
    const long long nWidth = ReadLE16(h + 12);
    const long long nHeight = ReadLE16(h + 14);
    if (!FCObjImage::FitsPixelLimit(nWidth, nHeight, nBits))
        return 0;
    const long long nMap =
        h[1] == 1 ? static_cast<long long>(ReadLE16(h + 5)) * (h[7] == 32 ? 4 : 3) : 0;
    const long long nPixelBytes = (nBits + 7) / 8;
    // Run-length rows are longest when every pixel is a packet of its own.
    const long long nRow = nWidth * (IsRunLengthType(h[2]) ? nPixelBytes + 1 : nPixelBytes);
    // Example: a packed 24-bit picture of 100 by 50 with no ID or map allows at most 18 + 100*4*50
    // = 20018 bytes.
    return static_cast<long long>(kHeaderSize) + h[0] + nMap + nRow * nHeight;
}

bool FCImageHandle_Tga::LoadFromMemory(const BYTE *pData, int nSize)
{
    if (!pData || nSize < static_cast<int>(kHeaderSize))
        return false;
    const BYTE nIdLength = pData[0];
    const BYTE nMapType = pData[1];
    const BYTE nImageType = pData[2];
    const int nMapFirst = ReadLE16(pData + 3);
    const int nMapLength = ReadLE16(pData + 5);
    const BYTE nMapEntryBits = pData[7];
    const int nWidth = ReadLE16(pData + 12);
    const int nHeight = ReadLE16(pData + 14);
    const int nDepth = pData[16];
    const BYTE nDescriptor = pData[17];
    // Only 15- and 16-bit map entries are refused. Entries of any other size are read below as 3
    // bytes, or as 4 bytes when they are 32-bit.
    if (nMapEntryBits == 15 || nMapEntryBits == 16)
        return false;

    const int nBits = nDepth == 15 ? 16 : nDepth;
    if (!IsPlausiblePictureSize(nWidth, nHeight, nBits, nSize))
        return false;
    FCObjImage *pFrame = new (std::nothrow) FCObjImage;
    if (!pFrame || !pFrame->CreateBlank(nWidth, nHeight, nBits)) {
        delete pFrame;
        return false;
    }

    // Reading starts after the header and the nIdLength bytes of the ID field.
    ByteCursor cursor(pData, static_cast<size_t>(nSize), kHeaderSize + nIdLength);
    if (nMapType == 1) {
        const size_t nEntryBytes = nMapEntryBits == 32 ? 4 : 3;
        RGBQUAD palette[256] = {};
        // The first index plus the length must fit the 256-entry palette. First 0 with length 256
        // fits; first 1 with length 256 is refused.
        bool bOk = nMapFirst + nMapLength <= 256;
        for (int i = 0; bOk && i < nMapLength; i++)
            bOk = cursor.Take(&palette[nMapFirst + i], nEntryBytes);
        if (!bOk) {
            delete pFrame;
            return false;
        }
        // All 256 entries are set, so indices the map did not cover read as black.
        pFrame->SetPalette(0, 256, palette);
    }

    // 15-bit pixels occupy two bytes, like 16-bit ones.
    const size_t nRowBytes = static_cast<size_t>(nWidth) * nBits / 8;
    for (int i = 0; i < nHeight; i++) {
        // The descriptor's 0x20 bit decides where the file's first row lands. Without that bit it
        // goes to frame row nHeight-1.
        BYTE *pRow = pFrame->PixelAt(0, (nDescriptor & kTopDown) ? i : nHeight - 1 - i);
        if (IsRunLengthType(nImageType)) {
            if (!DecodeRunLengthRow(cursor, pRow, nWidth, nBits / 8))
                break;
        } else {
            cursor.TakeSome(pRow, nRowBytes);
        }
    }
    // The frame is kept even when its rows were cut short.
    return PCL_PushObject(pFrame);
}

bool FCImageHandle_Tga::SaveToFile(const char *fileName, int nParam)
{
    const FCObjImage *pImage = ImageToWrite();
    if (!pImage)
        return false;
    const int nBits = pImage->ColorBits();
    // The header's 16-bit sizes cannot describe anything larger.
    if ((nBits != 8 && nBits != 16 && nBits != 24 && nBits != 32) || pImage->Width() > 0xFFFF ||
        pImage->Height() > 0xFFFF)
        return false;
    // Only an nParam of exactly 1 selects run-length packing.
    const bool bRunLength = nParam == 1;
    const int nPixelBytes = nBits / 8;
    const int nWidth = pImage->Width();
    BYTE *pPacked = nullptr;
    if (bRunLength) {
        pPacked = new (std::nothrow) BYTE[static_cast<size_t>(nWidth) * (nPixelBytes + 1)];
        if (!pPacked)
            return false;
    }
    FCFileWriter file(fileName);
    if (!file.IsOpen()) {
        delete[] pPacked;
        return false;
    }

    BYTE header[kHeaderSize] = {};
    header[0] = sizeof kIdentification;
    header[1] = nBits == 8 ? 1 : 0;
    // Type 1 is colour-mapped and type 2 is true colour; 9 and 10 are their run-length forms.
    header[2] = nBits == 8 ? (bRunLength ? 9 : 1) : (bRunLength ? 10 : 2);
    header[5] = 0x00;  // colour-map length 256, little-endian
    header[6] = 0x01;
    header[7] = 24;
    header[12] = static_cast<BYTE>(nWidth);
    header[13] = static_cast<BYTE>(nWidth >> 8);
    header[14] = static_cast<BYTE>(pImage->Height());
    header[15] = static_cast<BYTE>(pImage->Height() >> 8);
    header[16] = static_cast<BYTE>(nBits);
    // The file is marked top-down, matching the loop below, which writes frame row 0 first, and
    // the reader, which puts that row back at row 0.
    header[17] = kTopDown;
    file.Write(header, sizeof header);
    file.Write(kIdentification, sizeof kIdentification);

    if (nBits == 8) {
        RGBQUAD palette[256];
        // Only three bytes of each entry are written, dropping the reserved byte to match the
        // 24-bit entry size set in header byte 7.
        pImage->GetPalette(0, 256, palette);
        for (const RGBQUAD &entry : palette)
            file.Write(&entry, 3);
    }
    // Writing stops at the first failed write, and the result then reports failure.
    for (int y = 0; y < pImage->Height() && file.Succeeded(); y++) {
        const BYTE *pRow = pImage->PixelAt(0, y);
        if (bRunLength)
            file.Write(pPacked, EncodeRunLengthRow(pRow, nWidth, nPixelBytes, pPacked));
        else
            file.Write(pRow, static_cast<size_t>(nWidth) * nPixelBytes);
    }
    delete[] pPacked;
    return file.Succeeded();
}
