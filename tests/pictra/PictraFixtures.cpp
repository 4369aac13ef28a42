/*
 * Builds the inputs and probes that the Pictra tests share. Byte-exact BMP, TGA and two-frame GIF
 * files are assembled as strings from little-endian field helpers. Alongside them are pixel
 * readers and fillers for FCObjImage, a top-down 32-bit GDI canvas, and a loader for the five
 * Pictra exports. A global test environment installs the GDI+ handle factory before the first test
 * runs and clears it after the last. Tests hand the built files to handles from memory or write
 * them to disk, then read results back through ColorAt and Near.
 */
#include "PictraFixtures.h"

#include <gtest/gtest.h>

#include "FCImageHandleFactory_Gdiplus.h"
#include "FCObjImage.h"
#include "TestSupport.h"

#include <stdlib.h>

namespace pictra_test {

namespace {

// Every engine test runs with the factory Pictra.dll installs when it attaches.
class GdiplusFactoryEnvironment : public ::testing::Environment {
public:
    // SetUp runs once before the first test and TearDown once after the last, so every test sees
    // this factory. TearDown passes nullptr so that no factory stays installed. The environment is
    // registered during static initialisation, and googletest owns it.
    void SetUp() override { SetHandleFactory(new FCImageHandleFactory_Gdiplus); }
    void TearDown() override { SetHandleFactory(nullptr); }
};

::testing::Environment *const g_factoryEnvironment =
    ::testing::AddGlobalTestEnvironment(new GdiplusFactoryEnvironment);

// LSB-first bit packing of GIF's variable-length codes.
class CodeWriter {
public:
    // Bits enter above the ones already held, and whole bytes leave from the bottom. Example:
    // Put(4,3) then Put(1,3) leave acc 12 holding 6 bits. A further Put(4,3) makes acc 268 with 9
    // bits, emits byte 12, and keeps acc 1 with 1 bit.
    void Put(int code, int bits)
    {
        m_acc |= static_cast<uint32_t>(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_bytes.push_back(static_cast<char>(m_acc & 0xFF));
            m_acc >>= 8;
            m_count -= 8;
        }
    }
    std::string Finish()
    {
        // Flushes the partial last byte, whose unused high bits are zero.
        if (m_count > 0)
            m_bytes.push_back(static_cast<char>(m_acc & 0xFF));
        return m_bytes;
    }

private:
    std::string m_bytes;
    uint32_t m_acc = 0;
    int m_count = 0;
};

// Image data of one frame with 2-bit indices, LZW-coded without compression: a clear code
// after every two literals keeps the code width at three bits.
std::string GifFrameData(int nPixels, int index)
{
    // With minimum code size 2, code 4 is clear, 5 is end of information, and codes start three
    // bits wide. Example: 24 pixels give 12 clears, 24 literals and one end code. That is 37 codes
    // of 3 bits, so 111 bits pack into 14 bytes.
    const int kClear = 4, kEnd = 5, kBits = 3;
    CodeWriter codes;
    for (int i = 0; i < nPixels; i++) {
        if (i % 2 == 0)
            codes.Put(kClear, kBits);
        codes.Put(index, kBits);
    }
    codes.Put(kEnd, kBits);
    const std::string lzw = codes.Finish();
    std::string out(1, '\x02');  // minimum code size
    // The LZW stream is split into sub-blocks of at most 255 bytes, each led by its length byte.
    // The single zero byte after the loop ends the frame's data.
    for (size_t i = 0; i < lzw.size(); i += 255) {
        const std::string block = lzw.substr(i, 255);
        out += static_cast<char>(block.size());
        out += block;
    }
    out += '\0';
    return out;
}

// Colour table entries are stored red, green, blue, so 0xFF0000 becomes the bytes FF 00 00.
std::string Rgb(uint32_t rgb)
{
    return std::string{static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8),
                       static_cast<char>(rgb)};
}

}  // namespace

// Writes the low byte first, as the BMP, TGA and GIF headers built here expect. Only the low 16
// bits of v survive.
std::string Le16(int v)
{
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

std::string Le32(uint32_t v)
{
    return Le16(static_cast<int>(v & 0xFFFF)) + Le16(static_cast<int>(v >> 16));
}

// Gives the bytes in one row, padded to a multiple of four. Example: 13 pixels at 24 bits are 312
// bits, and (312+31)/32 = 10 words, so the stride is 40 bytes.
int StrideOf(int nWidth, int nBits)
{
    return (nBits * nWidth + 31) / 32 * 4;
}

std::string MakeBmp(const BmpLayout &layout)
{
    std::string pixels = layout.pixels;
    // Without explicit pixels, a zeroed block of stride times the absolute height is used, so a
    // negative (top-down) height still gets its rows.
    if (pixels.empty())
        pixels.assign(
            static_cast<size_t>(StrideOf(layout.nWidth, layout.nBits)) * abs(layout.nHeight), '\0');
    std::string tail;
    // Bit-field masks come straight after the 40-byte info header and before the palette, and both
    // count towards the pixel offset.
    for (uint32_t m : layout.masks)
        tail += Le32(m);
    // The top byte of each palette entry is cleared, so the reserved byte written to the file is
    // zero.
    for (uint32_t c : layout.palette)
        tail += Le32(c & 0xFFFFFF);
    // The offset is the 14-byte file header plus the 40-byte info header plus masks and palette.
    // Example: an 8-bit file with 256 palette entries gets offset 14 + 40 + 1024 = 1078.
    const uint32_t nOffset = static_cast<uint32_t>(14 + 40 + tail.size());
    std::string out =
        "BM" + Le32(static_cast<uint32_t>(nOffset + pixels.size())) + Le32(0) + Le32(nOffset);
    // Info header fields in order: its own size 40, width, height, one plane, bit count,
    // compression, then image size and colour counts written as zero.
    out += Le32(40) + Le32(static_cast<uint32_t>(layout.nWidth)) +
           Le32(static_cast<uint32_t>(layout.nHeight)) + Le16(1) + Le16(layout.nBits) +
           Le32(layout.dwCompression) + Le32(0) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
    return out + tail + pixels;
}

// Bytes beyond the list are zero padding up to stride, and a list longer than stride is cut to it.
std::string Row(std::initializer_list<int> bytes, int stride)
{
    std::string row;
    for (int b : bytes)
        row += static_cast<char>(b);
    row.resize(static_cast<size_t>(stride), '\0');
    return row;
}

// Writes the 18-byte header in field order with origin x and y zero, then the identification text,
// colour map and data exactly as given. Nothing here checks that colourMap matches nMapLength and
// nMapEntryBits, which lets tests build inconsistent files.
std::string MakeTga(const TgaLayout &layout)
{
    std::string out;
    out += static_cast<char>(layout.id.size());
    out += static_cast<char>(layout.nMapType);
    out += static_cast<char>(layout.nImageType);
    out += Le16(layout.nMapFirst) + Le16(layout.nMapLength);
    out += static_cast<char>(layout.nMapEntryBits);
    out += Le16(0) + Le16(0) + Le16(layout.nWidth) + Le16(layout.nHeight);
    out += static_cast<char>(layout.nDepth);
    out += static_cast<char>(layout.nDescriptor);
    return out + layout.id + layout.colourMap + layout.data;
}

std::string MakeTwoFrameGif(int nWidth, int nHeight, uint32_t first, uint32_t second)
{
    // Logical screen of the given size. The flags byte below is followed by background index and
    // aspect ratio, both zero.
    std::string out = "GIF89a" + Le16(nWidth) + Le16(nHeight);
    out += '\x81';  // global colour table of 4 entries
    out += std::string(2, '\0');
    // Palette index 1 holds first and index 2 holds second. Frame k below is coded entirely with
    // index k, so frame 1 is solid first and frame 2 is solid second.
    out += Rgb(0x000000) + Rgb(first) + Rgb(second) + Rgb(0xFFFFFF);
    // Netscape loop extension: an animation of two frames.
    out += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int index = 1; index <= 2; index++) {
        out += std::string("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);  // 100 ms delay
        // Image descriptor at origin 0,0 covering the whole screen. Its flags byte is zero, so the
        // global table is used.
        out += '\x2C' + Le16(0) + Le16(0) + Le16(nWidth) + Le16(nHeight) + '\0';
        out += GifFrameData(nWidth * nHeight, index);
    }
    // 0x3B is the GIF trailer.
    return out + '\x3B';
}

// Writes blue, green, red into the first three bytes of each pixel and leaves any fourth byte as
// it was. The image must have at least 24 bits per pixel.
void FillImage(FCObjImage &img, uint32_t rgb)
{
    for (int y = 0; y < img.Height(); y++) {
        for (int x = 0; x < img.Width(); x++) {
            BYTE *p = img.PixelAt(x, y);
            p[0] = static_cast<BYTE>(rgb);
            p[1] = static_cast<BYTE>(rgb >> 8);
            p[2] = static_cast<BYTE>(rgb >> 16);
        }
    }
}

// Returns 0xRRGGBB for any depth. Palette images resolve their index, 16-bit images expand each
// masked channel to 0..255, and deeper images read the first three bytes as blue, green, red.
uint32_t ColorAt(const FCObjImage &img, int x, int y)
{
    const BYTE *p = img.PixelAt(x, y);
    if (img.ColorBits() <= 8) {
        // Pixels are packed from the high bit down within the byte that PixelAt returns. Example:
        // in a 1-bit image, x = 3 gives a shift of 8 - 1 - 3 = 4.
        const int nShift = 8 - img.ColorBits() - (x * img.ColorBits()) % 8;
        const int index = (*p >> nShift) & ((1 << img.ColorBits()) - 1);
        RGBQUAD entry = {};
        img.GetPalette(index, 1, &entry);
        return (entry.rgbRed << 16) | (entry.rgbGreen << 8) | entry.rgbBlue;
    }
    if (img.ColorBits() == 16) {
        const uint32_t w = p[0] | (p[1] << 8);
        const DWORD *m = img.GetMasks();
        // Moves the mask down to its lowest set bit and scales the field to 0..255. Example: mask
        // 0xF800 shifts by 11 to 0x1F, so a field of 31 gives 255. A zero mask yields 0.
        auto channel = [w](DWORD mask) {
            int shift = 0;
            while (mask && !(mask & 1)) {
                mask >>= 1;
                shift++;
            }
            return mask ? static_cast<uint32_t>(((w >> shift) & mask) * 255 / mask) : 0u;
        };
        return (channel(m[0]) << 16) | (channel(m[1]) << 8) | channel(m[2]);
    }
    return (p[2] << 16) | (p[1] << 8) | p[0];
}

// True when each of the low three bytes differs by at most tolerance; the top byte is ignored.
bool Near(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8) {
        if (abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
            tolerance)
            return false;
    }
    return true;
}

// A negative biHeight makes the section top-down, so m_pBits[y * width + x] is pixel x,y.
DibCanvas::DibCanvas(int nWidth, int nHeight) : m_nWidth(nWidth)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = -nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void *pBits = nullptr;
    // The memory DC starts with its own default bitmap. m_old keeps it so the destructor can
    // select it back before deleting the section.
    m_dc = CreateCompatibleDC(nullptr);
    m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    m_old = SelectObject(m_dc, m_bitmap);
    m_pBits = static_cast<uint32_t *>(pBits);
}

DibCanvas::~DibCanvas()
{
    SelectObject(m_dc, m_old);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
}

void DibCanvas::Fill(uint32_t rgb)
{
    // GdiFlush completes GDI drawing still queued for the DC before the bits are touched directly.
    // The pixel count comes from the bitmap itself.
    GdiFlush();
    BITMAP bm = {};
    GetObjectA(m_bitmap, sizeof bm, &bm);
    for (int i = 0; i < bm.bmWidth * bm.bmHeight; i++)
        m_pBits[i] = rgb;
}

std::vector<uint32_t> DibCanvas::Snapshot() const
{
    GdiFlush();
    BITMAP bm = {};
    GetObjectA(m_bitmap, sizeof bm, &bm);
    // Drops the top byte of each pixel, so comparisons see only 0xRRGGBB.
    std::vector<uint32_t> out(m_pBits, m_pBits + bm.bmWidth * bm.bmHeight);
    for (uint32_t &v : out)
        v &= 0xFFFFFF;
    return out;
}

// GetProcAddress hands out a generic function pointer; the export's real type is ours to know.
template <class Fn>
Fn Lookup(HMODULE hModule, const char *name)
{
    // Casting through void* keeps the conversion from FARPROC to the export's type explicit.
    return reinterpret_cast<Fn>(reinterpret_cast<void *>(GetProcAddress(hModule, name)));
}

PictraDll::PictraDll()
{
    // The DLL is looked for next to the test program. If it fails to load, no export is looked up
    // and Loaded reports false.
    hModule = LoadLibraryA((testsupport::ProgramFolder() + "Pictra.dll").c_str());
    if (!hModule)
        return;
    IsValidImage = Lookup<IsValidImageFn>(hModule, "Pictra_IsValidImage");
    GetImageSize = Lookup<GetImageSizeFn>(hModule, "Pictra_GetImageSize");
    DrawImageOnDC = Lookup<DrawImageOnDCFn>(hModule, "Pictra_DrawImageOnDC");
    AlphaImageOnDC = Lookup<AlphaImageOnDCFn>(hModule, "Pictra_AlphaImageOnDC");
    CaptureDCtoJPEG = Lookup<CaptureDCtoJPEGFn>(hModule, "Pictra_CaptureDCtoJPEG");
}

PictraDll::~PictraDll()
{
    if (hModule)
        FreeLibrary(hModule);
}

// Tests assert this before calling any pointer; it needs the module and all five exports resolved.
bool PictraDll::Loaded() const
{
    return hModule && IsValidImage && GetImageSize && DrawImageOnDC && AlphaImageOnDC &&
           CaptureDCtoJPEG;
}

}  // namespace pictra_test
