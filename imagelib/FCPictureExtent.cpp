#include "FCPictureExtent.h"
#include "FCObjImage.h"

#include <string.h>

namespace {

// Extension blocks a GIF reader may keep in memory; far beyond any comment or profile.
const long long kMaxGifExtensionBytes = 16LL * 1024 * 1024;

DWORD Be16(const BYTE *p)
{
    return (p[0] << 8) | p[1];
}
DWORD Be32(const BYTE *p)
{
    return (DWORD(p[0]) << 24) | (DWORD(p[1]) << 16) | (DWORD(p[2]) << 8) | p[3];
}
DWORD Le16(const BYTE *p)
{
    return p[0] | (p[1] << 8);
}
DWORD Le32(const BYTE *p)
{
    return p[0] | (p[1] << 8) | (DWORD(p[2]) << 16) | (DWORD(p[3]) << 24);
}

// In floating point: sizes of four billion by four billion must compare, not wrap.
double DecodeCost(const FCPictureExtent &e)
{
    return (static_cast<double>(FCObjImage::StrideOf(e.nWidth, e.nDecodeBits)) + 8) *
           static_cast<double>(e.nHeight);
}

// Keeps the costlier of the extent found so far and (w, h, bits).
void KeepWorst(FCPictureExtent *pExtent, long long nWidth, long long nHeight, int nBits)
{
    FCPictureExtent e;
    e.nWidth = nWidth;
    e.nHeight = nHeight;
    e.nDecodeBits = nBits;
    if (pExtent->nDecodeBits == 0 || DecodeCost(e) > DecodeCost(*pExtent))
        *pExtent = e;
}

bool ReadPng(FCByteSource &src, FCPictureExtent *pExtent)
{
    // The signature, then IHDR must come first: length 13, width, height, depth, colour type.
    BYTE h[26];
    if (!src.ReadAt(8, h, sizeof h) || memcmp(h + 4, "IHDR", 4) != 0)
        return false;
    const int nDepth = h[16];
    int nBits;
    switch (h[17]) {
    case 2: nBits = 24; break;  // RGB
    case 3: nBits = 8; break;   // palette
    case 0:                     // grey, grey with alpha and RGBA all come as 32-bit ARGB
    case 4:
    case 6: nBits = 32; break;
    default: return false;
    }
    if (nDepth == 16)
        nBits = 64;
    KeepWorst(pExtent, Be32(h + 8), Be32(h + 12), nBits);
    return true;
}

bool IsStartOfFrame(BYTE m)
{
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

bool ReadJpeg(FCByteSource &src, FCPictureExtent *pExtent)
{
    long long nPos = 2;
    for (;;) {
        BYTE b = 0;
        // Any number of fill bytes may stand before a marker.
        if (!src.ByteAt(nPos, &b) || b != 0xFF)
            return false;
        while (b == 0xFF)
            if (!src.ByteAt(++nPos, &b))
                return false;
        ++nPos;
        if (b == 0x01 || (b >= 0xD0 && b <= 0xD8))
            continue;  // markers without a length
        if (b == 0xD9 || b == 0xDA)
            return false;  // no frame header before the image data
        BYTE seg[8];
        if (!src.ReadAt(nPos, seg, 2) || Be16(seg) < 2)
            return false;
        if (IsStartOfFrame(b)) {
            if (!src.ReadAt(nPos, seg, sizeof seg))
                return false;
            const int nComponents = seg[7];
            if (nComponents < 1 || nComponents > 4)
                return false;
            // Grey comes as 8 bits, CMYK as 32, the rest as 24; a progressive decoder keeps
            // two bytes of coefficients per sample of the whole picture besides.
            const bool bProgressive = b == 0xC2 || b == 0xC6 || b == 0xCA || b == 0xCE;
            const int nBits = (nComponents == 1 ? 8 : (nComponents == 4 ? 32 : 24)) +
                              (bProgressive ? 16 * nComponents : 0);
            // Height 0 means one given after the image data, which no reader of ours takes.
            KeepWorst(pExtent, Be16(seg + 5), Be16(seg + 3), nBits);
            return true;
        }
        nPos += Be16(seg);
    }
}

// Steps over a chain of GIF sub-blocks from nPos; false when the file ends inside it.
bool SkipSubBlocks(FCByteSource &src, long long *pnPos, long long *pnBytes)
{
    for (;;) {
        BYTE n = 0;
        if (!src.ByteAt(*pnPos, &n))
            return false;
        *pnPos += 1 + n;
        if (n == 0)
            return true;
        if (pnBytes && (*pnBytes += n) > kMaxGifExtensionBytes)
            return true;  // enough to refuse the file; the rest need not be walked
    }
}

bool ReadGif(FCByteSource &src, FCPictureExtent *pExtent)
{
    // Decoders compose every frame onto the logical screen as 32-bit pixels, and keep each
    // frame's indices besides: every frame counts, not only the first.
    BYTE h[7];
    if (!src.ReadAt(6, h, sizeof h))
        return false;
    KeepWorst(pExtent, Le16(h), Le16(h + 2), 32);
    long long nPos = 13 + ((h[4] & 0x80) ? 3LL << ((h[4] & 7) + 1) : 0);
    long long nExtensionBytes = 0;
    bool bFrame = false;
    for (;;) {
        BYTE b = 0;
        if (!src.ByteAt(nPos, &b) || b == 0x3B)
            return bFrame;  // a file cut short after a frame still shows that frame
        if (b == 0x21) {
            nPos += 2;
            const bool bWhole = SkipSubBlocks(src, &nPos, &nExtensionBytes);
            if (nExtensionBytes > kMaxGifExtensionBytes)
                return false;
            if (!bWhole)
                return bFrame;
        } else if (b == 0x2C) {
            BYTE d[9];
            if (!src.ReadAt(nPos + 1, d, sizeof d))
                return bFrame;
            KeepWorst(pExtent, Le16(d + 4), Le16(d + 6), 32);
            bFrame = true;
            nPos += 10 + ((d[8] & 0x80) ? 3LL << ((d[8] & 7) + 1) : 0) + 1;  // and the code size
            if (!SkipSubBlocks(src, &nPos, nullptr))
                return true;
        } else {
            return bFrame;  // decoders stop at anything else
        }
    }
}

bool ReadTiff(FCByteSource &src, FCPictureExtent *pExtent)
{
    BYTE h[8];
    if (!src.ReadAt(0, h, sizeof h))
        return false;
    const bool bBig = h[0] == 'M';
    auto u16 = [bBig](const BYTE *p) { return bBig ? Be16(p) : Le16(p); };
    auto u32 = [bBig](const BYTE *p) { return bBig ? Be32(p) : Le32(p); };
    const long long nIfd = u32(h + 4);
    BYTE c[2];
    if (!src.ReadAt(nIfd, c, 2))
        return false;
    long long nWidth = -1, nHeight = -1;
    DWORD nSampleBits = 8, nSamples = 1;
    for (DWORD i = 0; i < u16(c); i++) {
        BYTE e[12];
        if (!src.ReadAt(nIfd + 2 + 12LL * i, e, sizeof e))
            return false;
        const DWORD nTag = u16(e), nType = u16(e + 2), nCount = u32(e + 4);
        // SHORT and LONG values sit at the start of the value field.
        const DWORD nValue = nType == 3 ? u16(e + 8) : u32(e + 8);
        if (nTag == 256)
            nWidth = nValue;
        else if (nTag == 257)
            nHeight = nValue;
        else if (nTag == 277)
            nSamples = nValue;
        else if (nTag == 258 && nType == 3) {
            BYTE v[2];
            // More than two SHORTs live elsewhere; the first sample's depth stands for all.
            if (nCount <= 2)
                nSampleBits = u16(e + 8);
            else if (src.ReadAt(u32(e + 8), v, 2))
                nSampleBits = u16(v);
        }
    }
    if (nWidth < 0 || nHeight < 0)
        return false;
    KeepWorst(pExtent, nWidth, nHeight, (nSampleBits > 8 || nSamples > 4) ? 64 : 32);
    return true;
}

bool ReadBmp(FCByteSource &src, FCPictureExtent *pExtent)
{
    BYTE h[12];
    if (!src.ReadAt(14, h, sizeof h))
        return false;
    if (Le32(h) == 12) {  // the old core header: 16-bit sizes
        KeepWorst(pExtent, Le16(h + 4), Le16(h + 6), 32);
        return true;
    }
    // Top-down bitmaps give a negative height.
    const long long nHeight = static_cast<LONG>(Le32(h + 8));
    KeepWorst(pExtent, static_cast<LONG>(Le32(h + 4)), nHeight < 0 ? -nHeight : nHeight, 32);
    return true;
}

}  // namespace

bool ReadPictureExtent(FCByteSource &source, FCPictureExtent *pExtent)
{
    BYTE m[8];
    if (!pExtent || !source.ReadAt(0, m, sizeof m))
        return false;
    *pExtent = FCPictureExtent();
    bool bOk = false;
    if (memcmp(m, "\x89PNG\r\n\x1A\n", 8) == 0)
        bOk = ReadPng(source, pExtent);
    else if (m[0] == 0xFF && m[1] == 0xD8)
        bOk = ReadJpeg(source, pExtent);
    else if (memcmp(m, "GIF87a", 6) == 0 || memcmp(m, "GIF89a", 6) == 0)
        bOk = ReadGif(source, pExtent);
    else if (memcmp(m, "II*\0", 4) == 0 || memcmp(m, "MM\0*", 4) == 0)
        bOk = ReadTiff(source, pExtent);
    else if (m[0] == 'B' && m[1] == 'M')
        bOk = ReadBmp(source, pExtent);
    return bOk && pExtent->nWidth > 0 && pExtent->nHeight > 0;
}

bool IsDecodableWithinLimit(FCByteSource &source)
{
    FCPictureExtent extent;
    return ReadPictureExtent(source, &extent) &&
           FCObjImage::FitsPixelLimit(extent.nWidth, extent.nHeight, extent.nDecodeBits);
}
