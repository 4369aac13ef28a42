/*
 * Counts the GDI objects and device contexts the program creates, by redirecting its gdi32 imports
 * to wrappers. Each wrapper calls the real function and adds the handle it returns to a set, and
 * each successful delete removes its handle. Install patches the imports once; LiveObjects then
 * gives the handles created through those imports and not yet deleted, while SystemCount gives the
 * platform's own count for the whole process.
 */
#include "GdiCounter.h"
#include "ImportPatch.h"

#include <cstring>
#include <set>

namespace gdicount {

namespace {

std::set<HGDIOBJ> &Live()
{
    // It is built on first use, so a wrapper can run before any other static of this file is set
    // up.
    static std::set<HGDIOBJ> live;
    return live;
}

template <class T>
T Track(T h)
{
    // A failed creation returns null and is not counted.
    if (h)
        Live().insert(h);
    return h;
}

// The real functions, filled in from gdi32 before the import table is patched.
struct Real {
    decltype(&CreatePen) pCreatePen;
    decltype(&CreatePenIndirect) pCreatePenIndirect;
    decltype(&ExtCreatePen) pExtCreatePen;
    decltype(&CreateSolidBrush) pCreateSolidBrush;
    decltype(&CreateBrushIndirect) pCreateBrushIndirect;
    decltype(&CreateHatchBrush) pCreateHatchBrush;
    decltype(&CreatePatternBrush) pCreatePatternBrush;
    decltype(&CreateFontIndirectA) pCreateFontIndirectA;
    decltype(&CreateFontIndirectW) pCreateFontIndirectW;
    decltype(&CreateFontA) pCreateFontA;
    decltype(&CreateCompatibleBitmap) pCreateCompatibleBitmap;
    decltype(&CreateBitmap) pCreateBitmap;
    decltype(&CreateDIBSection) pCreateDIBSection;
    decltype(&CreateDIBitmap) pCreateDIBitmap;
    decltype(&CreateRectRgn) pCreateRectRgn;
    decltype(&CreateRectRgnIndirect) pCreateRectRgnIndirect;
    decltype(&CreateCompatibleDC) pCreateCompatibleDC;
    decltype(&DeleteObject) pDeleteObject;
    decltype(&DeleteDC) pDeleteDC;
} real;

HPEN WINAPI MyCreatePen(int s, int w, COLORREF c)
{
    return Track(real.pCreatePen(s, w, c));
}
HPEN WINAPI MyCreatePenIndirect(const LOGPEN *p)
{
    return Track(real.pCreatePenIndirect(p));
}
HPEN WINAPI MyExtCreatePen(DWORD s, DWORD w, const LOGBRUSH *b, DWORD n, const DWORD *st)
{
    return Track(real.pExtCreatePen(s, w, b, n, st));
}
HBRUSH WINAPI MyCreateSolidBrush(COLORREF c)
{
    return Track(real.pCreateSolidBrush(c));
}
HBRUSH WINAPI MyCreateBrushIndirect(const LOGBRUSH *b)
{
    return Track(real.pCreateBrushIndirect(b));
}
HBRUSH WINAPI MyCreateHatchBrush(int i, COLORREF c)
{
    return Track(real.pCreateHatchBrush(i, c));
}
HBRUSH WINAPI MyCreatePatternBrush(HBITMAP h)
{
    return Track(real.pCreatePatternBrush(h));
}
HFONT WINAPI MyCreateFontIndirectA(const LOGFONTA *lf)
{
    return Track(real.pCreateFontIndirectA(lf));
}
HFONT WINAPI MyCreateFontIndirectW(const LOGFONTW *lf)
{
    return Track(real.pCreateFontIndirectW(lf));
}
HFONT WINAPI MyCreateFontA(int a, int b, int c, int d, int e, DWORD f, DWORD g, DWORD h, DWORD i,
                           DWORD j, DWORD k, DWORD l, DWORD m, LPCSTR n)
{
    return Track(real.pCreateFontA(a, b, c, d, e, f, g, h, i, j, k, l, m, n));
}
HBITMAP WINAPI MyCreateCompatibleBitmap(HDC dc, int w, int h)
{
    return Track(real.pCreateCompatibleBitmap(dc, w, h));
}
HBITMAP WINAPI MyCreateBitmap(int w, int h, UINT p, UINT b, const void *bits)
{
    return Track(real.pCreateBitmap(w, h, p, b, bits));
}
HBITMAP WINAPI MyCreateDIBSection(HDC dc, const BITMAPINFO *bi, UINT u, void **bits, HANDLE s,
                                  DWORD o)
{
    return Track(real.pCreateDIBSection(dc, bi, u, bits, s, o));
}
HBITMAP WINAPI MyCreateDIBitmap(HDC dc, const BITMAPINFOHEADER *h, DWORD i, const void *b,
                                const BITMAPINFO *bi, UINT u)
{
    return Track(real.pCreateDIBitmap(dc, h, i, b, bi, u));
}
HRGN WINAPI MyCreateRectRgn(int a, int b, int c, int d)
{
    return Track(real.pCreateRectRgn(a, b, c, d));
}
HRGN WINAPI MyCreateRectRgnIndirect(const RECT *r)
{
    return Track(real.pCreateRectRgnIndirect(r));
}
HDC WINAPI MyCreateCompatibleDC(HDC dc)
{
    return Track(real.pCreateCompatibleDC(dc));
}
BOOL WINAPI MyDeleteObject(HGDIOBJ h)
{
    BOOL ok = real.pDeleteObject(h);
    // Only a successful delete removes the handle, so a failed one leaves it counted.
    if (ok)
        Live().erase(h);
    return ok;
}
BOOL WINAPI MyDeleteDC(HDC dc)
{
    BOOL ok = real.pDeleteDC(dc);
    // Device contexts share the set with objects, so LiveObjects counts both.
    if (ok)
        Live().erase(dc);
    return ok;
}

struct Hook {
    const char *szName;
    void **ppReal;
    void *pMine;
};

// Each entry pairs a function's export name with the slot for its real address and with its
// wrapper.
#define HOOK(name)                                                                                 \
    {                                                                                              \
#name, reinterpret_cast < void **>(&real.p##name), reinterpret_cast < void *>(&My##name)   \
    }
const Hook kHooks[] = {
    HOOK(CreatePen),
    HOOK(CreatePenIndirect),
    HOOK(ExtCreatePen),
    HOOK(CreateSolidBrush),
    HOOK(CreateBrushIndirect),
    HOOK(CreateHatchBrush),
    HOOK(CreatePatternBrush),
    HOOK(CreateFontIndirectA),
    HOOK(CreateFontIndirectW),
    HOOK(CreateFontA),
    HOOK(CreateCompatibleBitmap),
    HOOK(CreateBitmap),
    HOOK(CreateDIBSection),
    HOOK(CreateDIBitmap),
    HOOK(CreateRectRgn),
    HOOK(CreateRectRgnIndirect),
    HOOK(CreateCompatibleDC),
    HOOK(DeleteObject),
    HOOK(DeleteDC),
};
#undef HOOK

bool PatchImports()
{
    HMODULE hGdi = GetModuleHandleA("gdi32.dll");
    if (!hGdi)
        return false;
    // It becomes true once any single function has been redirected.
    bool bFound = false;
    for (const Hook &h : kHooks) {
        // The real function comes from gdi32 itself, so that a function the program does not
        // import still has one.
        *h.ppReal = reinterpret_cast<void *>(GetProcAddress(hGdi, h.szName));
        if (*h.ppReal && importpatch::Redirect("gdi32.dll", h.szName, h.pMine))
            bFound = true;
    }
    return bFound;
}

}  // namespace

bool Install()
{
    // A local static runs the patch only on the first call; later calls return that first result.
    static const bool bInstalled = PatchImports();
    return bInstalled;
}

long LiveObjects()
{
    return (long)Live().size();
}

DWORD SystemCount()
{
    // This count includes objects made outside the patched imports, which the set never sees.
    return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
}

}  // namespace gdicount
