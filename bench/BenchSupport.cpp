/*
 * Implements the shared clock, the median, the program-folder lookup and the test-picture writer.
 * GdiplusSession brackets GDI+ startup and shutdown. WritePicture and EncoderFor call the GDI+
 * flat API, so a session must be alive while they run.
 */
#include "BenchSupport.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <vector>

namespace bench {

namespace {

// Asks for the buffer size first, then fills the buffer. The codec records, with the MIME strings
// they point to, live in buf. Returns false when no encoder has the requested MIME type.
bool EncoderFor(const wchar_t *mime, CLSID *pClsid)
{
    UINT n = 0, size = 0;
    Gdiplus::DllExports::GdipGetImageEncodersSize(&n, &size);
    std::vector<BYTE> buf(size);
    auto *codecs = reinterpret_cast<Gdiplus::ImageCodecInfo *>(buf.data());
    Gdiplus::DllExports::GdipGetImageEncoders(n, size, codecs);
    for (UINT i = 0; i < n; ++i)
        if (wcscmp(codecs[i].MimeType, mime) == 0) {
            *pClsid = codecs[i].Clsid;
            return true;
        }
    return false;
}

}  // namespace

GdiplusSession::GdiplusSession()
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    // The token is kept for GdiplusShutdown. Holding it as unsigned long long keeps GDI+ types out
    // of the header.
    m_nToken = token;
}

GdiplusSession::~GdiplusSession()
{
    Gdiplus::GdiplusShutdown(static_cast<ULONG_PTR>(m_nToken));
}

double Now()
{
    static LARGE_INTEGER freq = {};
    // The frequency is queried only on the first call.
    if (!freq.QuadPart)
        QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    // For example, a count of 3,000,000 at 10,000,000 ticks per second gives 300 ms.
    return 1000.0 * t.QuadPart / freq.QuadPart;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // {4, 1, 3, 2} sorts to {1, 2, 3, 4}, giving (2 + 3) / 2 = 2.5. {5, 1, 3} gives 3.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Folder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path);
    // With no backslash, npos + 1 wraps to 0 and the result is empty.
    return s.substr(0, s.find_last_of('\\') + 1);
}

// A photo-like picture: smooth gradients with some noise, so JPEG and PNG do real work.
bool WritePicture(const std::string &file, int w, int h, bool bPng, unsigned nSeed)
{
    std::vector<DWORD> pixels((size_t)w * h);
    // The seed mixes in the size and nSeed, so pictures of one size differ by nSeed.
    unsigned seed = (unsigned)(w * 31 + h) + nSeed * 7919u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            // Takes 5 bits of the generator, so noise is 0 to 31.
            const int noise = (seed >> 16) & 31;
            const int r = (x * 255 / w + noise) & 255, g = (y * 255 / h + noise) & 255;
            const int b = ((x + y) * 2 + noise + static_cast<int>(nSeed) * 40) & 255;
            pixels[(size_t)y * w + x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    Gdiplus::GpBitmap *bitmap = nullptr;
    if (Gdiplus::DllExports::GdipCreateBitmapFromScan0(w, h, w * 4, PixelFormat32bppRGB,
                                                       reinterpret_cast<BYTE *>(pixels.data()),
                                                       &bitmap) != Gdiplus::Ok)
        return false;
    CLSID clsid;
    bool ok = EncoderFor(bPng ? L"image/png" : L"image/jpeg", &clsid);
    if (ok) {
        std::wstring wide(file.begin(), file.end());
        ok = Gdiplus::DllExports::GdipSaveImageToFile(bitmap, wide.c_str(), &clsid, nullptr) ==
             Gdiplus::Ok;
    }
    // The bitmap is freed whether or not encoding succeeded.
    Gdiplus::DllExports::GdipDisposeImage(bitmap);
    return ok;
}

}  // namespace bench
