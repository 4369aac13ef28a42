/*
 * A small layer over the Win32 clipboard for the object commands. The formats are registered once
 * each, BestOffer ranks what the clipboard holds, and Put and Get copy bytes into and out of
 * global memory. OpenScope keeps the clipboard open only while they work.
 */
#include "main/ClipboardData.h"

#include <cstring>

namespace clipboard {

namespace {

// Open while in scope; another program may hold the clipboard for a moment.
class OpenScope {
public:
    explicit OpenScope(HWND hOwner)
    {
        // Up to five tries with 10 ms after each failure, so at most 50 ms of waiting before
        // giving up.
        for (int nTry = 0; nTry < 5 && !m_bOpen; ++nTry) {
            m_bOpen = OpenClipboard(hOwner) != FALSE;
            if (!m_bOpen)
                Sleep(10);
        }
    }
    ~OpenScope()
    {
        // Closes only what this scope opened.
        if (m_bOpen)
            CloseClipboard();
    }
    OpenScope(const OpenScope &) = delete;
    OpenScope &operator=(const OpenScope &) = delete;
    bool IsOpen() const { return m_bOpen; }

private:
    bool m_bOpen = false;
};

}  // namespace

UINT ObjectFormat()
{
    // Registered on the first call only; the same name yields the same id in every process, which
    // lets other running programs read the object. A failed registration gives 0, which BestOffer
    // skips.
    static const UINT nFormat = RegisterClipboardFormatA("Ornamo Template Object");
    return nFormat;
}

UINT PngFormat()
{
    static const UINT nFormat = RegisterClipboardFormatA("PNG");
    return nFormat;
}

UINT FormatOf(Offer nOffer)
{
    switch (nOffer) {
    case OFFER_OBJECT: return ObjectFormat();
    case OFFER_PNG: return PngFormat();
    case OFFER_DIB: return CF_DIB;
    case OFFER_TEXT: return CF_TEXT;
    default: return 0;
    }
}

Offer BestOffer()
{
    // The order of this list is the ranking: the first available format wins.
    for (Offer nOffer : {OFFER_OBJECT, OFFER_PNG, OFFER_DIB, OFFER_TEXT}) {
        const UINT nFormat = FormatOf(nOffer);
        if (nFormat && IsClipboardFormatAvailable(nFormat))
            return nOffer;
    }
    // A bitmap alone is read as the DIB Windows makes of it.
    return IsClipboardFormatAvailable(CF_BITMAP) ? OFFER_DIB : OFFER_NONE;
}

bool Put(HWND hOwner, UINT nFormat, const std::string &bytes)
{
    if (!nFormat)
        return false;
    // At least one byte is allocated, since an empty payload would otherwise ask for zero.
    HGLOBAL hData = GlobalAlloc(GMEM_MOVEABLE, bytes.size() ? bytes.size() : 1);
    if (!hData)
        return false;
    if (void *p = GlobalLock(hData)) {
        memcpy(p, bytes.data(), bytes.size());
        GlobalUnlock(hData);
    }
    OpenScope open(hOwner);
    // Once set, the memory is the clipboard's.
    if (!open.IsOpen() || !EmptyClipboard() || !SetClipboardData(nFormat, hData)) {
        // Freed only when the clipboard did not take the memory.
        GlobalFree(hData);
        return false;
    }
    return true;
}

std::string Get(HWND hOwner, UINT nFormat)
{
    std::string bytes;
    OpenScope open(hOwner);
    HANDLE hData = open.IsOpen() ? GetClipboardData(nFormat) : nullptr;
    const void *p = hData ? GlobalLock(hData) : nullptr;
    if (!p)
        return bytes;
    const SIZE_T nSize = GlobalSize(hData);
    // CF_TEXT stops at its first terminator inside the block. Other formats take the whole block
    // as GlobalSize reports it, which may be larger than what was put.
    if (nFormat == CF_TEXT)
        bytes.assign(static_cast<const char *>(p), strnlen(static_cast<const char *>(p), nSize));
    else
        bytes.assign(static_cast<const char *>(p), nSize);
    GlobalUnlock(hData);
    return bytes;
}

}  // namespace clipboard
