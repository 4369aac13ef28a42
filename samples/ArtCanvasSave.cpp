// Saving a sample picture: the drawing averaged down to the picture's size, then encoded.
#include "ArtCanvas.h"

#include <cstring>
#include <vector>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace art {

namespace {

// One channel of a picture pixel: the average of its block of the 24-bit drawing.
BYTE BlockAverage(const BitmapData &drawing, int x, int y, int nChannel)
{
    // Adds one channel of a kDrawingScale x kDrawingScale block. Pixels are 3 bytes wide, and rows
    // are Stride bytes apart.
    int nSum = 0;
    for (int dy = 0; dy < kDrawingScale; ++dy) {
        // Row y of the picture starts at row y * kDrawingScale of the drawing.
        const BYTE *pRow =
            static_cast<const BYTE *>(drawing.Scan0) + (y * kDrawingScale + dy) * drawing.Stride;
        for (int dx = 0; dx < kDrawingScale; ++dx)
            nSum += pRow[(x * kDrawingScale + dx) * 3 + nChannel];
    }
    const int nCount = kDrawingScale * kDrawingScale;
    // The half count makes this round to nearest. With a scale of 2, the values 10, 11, 12 and 13
    // sum to 46, and (46 + 2) / 4 gives 12.
    return BYTE((nSum + nCount / 2) / nCount);
}

bool FindEncoder(const wchar_t *szMimeType, CLSID *pClsid)
{
    UINT nCount = 0, nSize = 0;
    // The first call only sizes the codec array; a size of 0 means there are no encoders to
    // search.
    if (GdipGetImageEncodersSize(&nCount, &nSize) != Ok || nSize == 0)
        return false;
    // The buffer is sized in bytes because it also holds the strings that each codec points into,
    // so it must outlive the loop.
    std::vector<BYTE> buffer(nSize);
    auto *pCodecs = reinterpret_cast<ImageCodecInfo *>(buffer.data());
    if (GdipGetImageEncoders(nCount, nSize, pCodecs) != Ok)
        return false;
    for (UINT i = 0; i < nCount; ++i) {
        // The match is exact and case-sensitive; a codec without a MIME type is skipped.
        if (pCodecs[i].MimeType && wcscmp(pCodecs[i].MimeType, szMimeType) == 0) {
            *pClsid = pCodecs[i].Clsid;
            return true;
        }
    }
    return false;
}

bool EndsWith(const std::string &text, const char *szTail)
{
    const size_t n = strlen(szTail);
    // The length check keeps the pointer inside the text, and the comparison ignores case, so
    // ".PNG" also matches.
    return text.size() >= n && _stricmp(text.c_str() + text.size() - n, szTail) == 0;
}

}  // namespace

GpBitmap *ArtCanvas::Reduce()
{
    // Pending drawing must reach m_pBitmap before its bits are locked and read.
    GdipFlush(m_pGraphics, FlushIntentionSync);
    GpBitmap *pSmall = nullptr;
    // A stride of 0 and no buffer let GDI+ allocate the pixels itself.
    if (GdipCreateBitmapFromScan0(m_nWidth, m_nHeight, 0, PixelFormat24bppRGB, nullptr, &pSmall) !=
        Ok)
        return nullptr;
    // The drawing is kDrawingScale times larger than the picture in each direction.
    const GpRect rcBig = {0, 0, m_nWidth * kDrawingScale, m_nHeight * kDrawingScale};
    const GpRect rcSmall = {0, 0, m_nWidth, m_nHeight};
    BitmapData big = {}, small = {};
    bool bDone = false;
    if (GdipBitmapLockBits(m_pBitmap, &rcBig, ImageLockModeRead, PixelFormat24bppRGB, &big) == Ok) {
        if (GdipBitmapLockBits(pSmall, &rcSmall, ImageLockModeWrite, PixelFormat24bppRGB, &small) ==
            Ok) {
            for (int y = 0; y < m_nHeight; ++y) {
                BYTE *pOut = static_cast<BYTE *>(small.Scan0) + y * small.Stride;
                // n runs over the bytes of a row: n / 3 is the pixel and n % 3 the channel, so n =
                // 7 is channel 1 of pixel 2.
                for (int n = 0; n < m_nWidth * 3; ++n)
                    pOut[n] = BlockAverage(big, n / 3, y, n % 3);
            }
            GdipBitmapUnlockBits(pSmall, &small);
            bDone = true;
        }
        // The drawing is unlocked whether or not the small bitmap could be locked.
        GdipBitmapUnlockBits(m_pBitmap, &big);
    }
    if (!bDone) {
        // On failure the half-made bitmap is freed here; on success the caller owns the bitmap and
        // must dispose of it.
        GdipDisposeImage(pSmall);
        return nullptr;
    }
    return pSmall;
}

bool ArtCanvas::Save(const std::string &path)
{
    // There is no graphics object when the canvas could not be made.
    if (!m_pGraphics) {
        m_error = "no bitmap could be made";
        return false;
    }
    // Only .png and .jpg are recognised, so ".jpeg" gets no encoder.
    const wchar_t *szMime = EndsWith(path, ".png")   ? L"image/png"
                            : EndsWith(path, ".jpg") ? L"image/jpeg"
                                                     : nullptr;
    CLSID clsid;
    if (!szMime || !FindEncoder(szMime, &clsid)) {
        m_error = "no encoder for " + path;
        return false;
    }
    wchar_t szPath[MAX_PATH];
    // The ANSI code page is used; this fails when the path, with its terminator, does not fit in
    // MAX_PATH.
    if (!MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, szPath, MAX_PATH)) {
        m_error = "path too long: " + path;
        return false;
    }
    GpBitmap *pPicture = Reduce();
    if (!pPicture) {
        m_error = "no bitmap of the picture's size could be made";
        return false;
    }
    const bool bSaved = GdipSaveImageToFile(pPicture, szPath, &clsid, nullptr) == Ok;
    // The bitmap is disposed of whether or not it was saved, before the result is reported.
    GdipDisposeImage(pPicture);
    if (!bSaved)
        m_error = "GDI+ could not write " + path;
    return bSaved;
}

}  // namespace art
