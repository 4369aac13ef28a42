#include "AdTemplate/PictraDrawCache.h"

#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/PictureFileHold.h"
#include "AdTemplate/PictureRecording.h"
#include "AdTemplate/PictureLibrary.h"
#include "AdTemplate/PictureScaling.h"
#include "AdTemplate/DrawScale.h"
#include "misc/GdiScope.h"
#include "misc/GdiUtil.h"
#include "misc/IntMath.h"

#include <iterator>
#include <set>
#include <string>
#include <unordered_map>

namespace {

// Decoded pixels the cache may hold: a generous share of a present-day machine, enough for
// hundreds of screen-sized pictures or a handful of camera photos.
const long long DEFAULT_BUDGET_BYTES = 512LL * 1024 * 1024;
const long long BYTES_PER_PIXEL = 4;  // the kept bitmaps are 32-bit DIB sections
// The largest picture made ready for on its header's word alone: 50 megapixels.
const long long kMostHeaderPixels = 50LL * 1000 * 1000;

struct Entry {
    FileStamp stamp;
    int nWidth, nHeight;
    HBITMAP hBitmap;  // null: see bDirect
    // Known to draw, but found no room: drawn from its file while there is none. Without a
    // bitmap and not direct: a file the library cannot draw.
    bool bDirect;
    unsigned nLastUse;

    long long Bytes() const { return (long long)nWidth * nHeight * BYTES_PER_PIXEL; }
    long long KeptBytes() const { return hBitmap ? Bytes() : 0; }
};

// Where a picture goes: its top-left corner in the DC's logical coordinates, and the device
// space of a zoomed canvas, where the program resamples it instead of letting GDI stretch it.
struct Target {
    int x, y;
    const DeviceSpace *pSpace;
};

class PictureCache {
public:
    ~PictureCache() { Clear(); }

    bool Draw(PictureLibrary *pUtil, const char *szFile, HDC hDC, const Target &at);
    void KeepOnly(const std::set<std::string> &files);
    void Clear();
    int GetCount() const { return (int)m_entries.size(); }
    bool GetDrawnSize(const char *szFile, int *pnWidth, int *pnHeight) const
    {
        auto it = m_entries.find(szFile);
        FileStamp stamp;
        // A file changed since it was drawn draws anew, at a size not known yet.
        if (it == m_entries.end() || !GetFileStamp(szFile, &stamp) || !(stamp == it->second.stamp))
            return false;
        *pnWidth = it->second.nWidth;
        *pnHeight = it->second.nHeight;
        return true;
    }
    void SetBudget(long long nBytes);
    long long GetBudget() const { return m_nBudget; }
    // Whether a picture that does not fit may push out others.
    void AllowEviction(bool bAllow) { m_nEvictionScopes += bAllow ? 1 : -1; }

private:
    using EntryMap = std::unordered_map<std::string, Entry>;
    void Remove(EntryMap::iterator it);
    bool MakeRoom(long long nBytes);
    bool DrawFirstTime(PictureLibrary *pUtil, const char *szFile, HDC hDC, const Target &at);
    // Keeps a newly decoded (or undrawable) file as the most recently drawn.
    Entry &Remember(const char *szFile, Entry fresh);
    enum class Decoded { Drawn, Undrawable, NotTried };
    Decoded DecodeIntoBitmap(PictureLibrary *pUtil, const char *szFile, const FileHold &hold,
                             HDC hLike, Entry *pEntry);
    bool DrawEntry(PictureLibrary *pUtil, const char *szFile, Entry &entry, HDC hDC,
                   const Target &at);
    bool Put(HDC hDC, const Target &at, HBITMAP hBitmap, int nWidth, int nHeight) const;
    bool PutRecording(HDC hDC, const Target &at, const PictureRecording &recording) const;

    EntryMap m_entries;
    long long m_nBytes = 0;
    long long m_nBudget = DEFAULT_BUDGET_BYTES;
    int m_nEvictionScopes = 0;
    unsigned m_nClock = 0;
};

PictureCache &TheCache()
{
    static PictureCache cache;
    return cache;
}

void PictureCache::Remove(EntryMap::iterator it)
{
    if (it->second.hBitmap) {
        ForgetScaledPicture(it->second.hBitmap);
        DeleteObject(it->second.hBitmap);
    }
    m_nBytes -= it->second.KeptBytes();
    m_entries.erase(it);
}

void PictureCache::Clear()
{
    while (!m_entries.empty())
        Remove(m_entries.begin());
}

void PictureCache::KeepOnly(const std::set<std::string> &files)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        auto next = std::next(it);
        if (!files.count(it->first))
            Remove(it);
        it = next;
    }
}

void PictureCache::SetBudget(long long nBytes)
{
    m_nBudget = nBytes < 0 ? 0 : nBytes;
    // A smaller budget applies at once, not at the next picture.
    ++m_nEvictionScopes;
    MakeRoom(0);
    --m_nEvictionScopes;
}

// A paint of the whole template visits its pictures in list order; letting the least
// recently drawn go to make room there would evict exactly the picture that paint needs
// next, and every paint would decode every picture. So only while eviction is allowed (a
// paint of the object being moved, whose scene is kept elsewhere) does a new picture push
// the least recently drawn ones out; otherwise a picture that does not fit is drawn
// without being kept.
bool PictureCache::MakeRoom(long long nBytes)
{
    if (nBytes > m_nBudget)
        return false;
    while (m_nBytes + nBytes > m_nBudget) {
        if (m_nEvictionScopes <= 0)
            return false;
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->second.hBitmap &&
                (oldest == m_entries.end() || it->second.nLastUse < oldest->second.nLastUse))
                oldest = it;
        if (oldest == m_entries.end())
            return false;
        Remove(oldest);
    }
    return true;
}

// Decodes the picture once, through a recording, and keeps what the library drew. The
// library draws every pixel of the picture opaque, so the copy is what a direct draw would
// give.
bool PictureCache::DrawFirstTime(PictureLibrary *pUtil, const char *szFile, HDC hDC,
                                 const Target &at)
{
    Entry fresh = {};
    FileHold hold(szFile);
    if (!hold.GetStamp(&fresh.stamp))
        return false;  // busy: nothing is remembered, so the next paint tries again
    const Decoded decoded = DecodeIntoBitmap(pUtil, szFile, hold, hDC, &fresh);
    if (decoded != Decoded::NotTried) {
        Entry &kept = Remember(szFile, fresh);
        return decoded == Decoded::Drawn && DrawEntry(pUtil, szFile, kept, hDC, at);
    }
    const PictureRecording recording(pUtil, szFile);
    if (recording.IsDrawn()) {
        fresh.nWidth = recording.Width();
        fresh.nHeight = recording.Height();
        if (MakeRoom(fresh.Bytes()))
            fresh.hBitmap = recording.MakeBitmap(hDC);
        // No room, or no memory for the copy now: drawn from the file until there is.
        fresh.bDirect = !fresh.hBitmap;
    }
    // An undrawable file stays remembered too (it holds no pixels), so that it is not
    // decoded on every paint.
    Entry &kept = Remember(szFile, fresh);
    if (!kept.hBitmap)
        return PutRecording(hDC, at, recording);
    // Copying the new bitmap costs less than playing the recording a second time.
    return DrawEntry(pUtil, szFile, kept, hDC, at);
}

Entry &PictureCache::Remember(const char *szFile, Entry fresh)
{
    fresh.nLastUse = ++m_nClock;
    m_nBytes += fresh.KeptBytes();
    return m_entries[szFile] = fresh;
}

// A picture whose header names its size is drawn by the library straight into a bitmap of
// that size: one decode, where a recording costs a metafile, its playing and a second copy of
// the pixels. Not tried (the recording decides) when the header names no size, the bitmap
// does not fit the budget or cannot be made; a file the library refuses is undrawable, as it
// would be in a recording.
PictureCache::Decoded PictureCache::DecodeIntoBitmap(PictureLibrary *pUtil, const char *szFile,
                                                     const FileHold &hold, HDC hLike, Entry *pEntry)
{
    Entry sized = *pEntry;
    // A damaged file may name any size in its header: beyond a large photo's, the library is
    // asked first (through the recording) before memory is set aside for it.
    if (!hold.ReadHeaderSize(&sized.nWidth, &sized.nHeight) ||
        (long long)sized.nWidth * sized.nHeight > kMostHeaderPixels || !MakeRoom(sized.Bytes()))
        return Decoded::NotTried;
    gdi::MemoryDC memDC(hLike);
    void *pBits = nullptr;
    gdi::GdiObject<HBITMAP> bitmap(
        memDC.Get() ? CreateDib32(hLike, sized.nWidth, sized.nHeight, &pBits) : nullptr);
    if (!bitmap.Get())
        return Decoded::NotTried;
    bool bDrawn;
    {
        gdi::SelectScope select(memDC.Get(), bitmap.Get());
        bDrawn = pUtil->DrawImageOnDC(szFile, memDC.Get(), 0, 0);
    }
    if (bDrawn)
        sized.hBitmap = bitmap.Release();
    else
        sized.nWidth = sized.nHeight = 0;  // nothing drawn, whatever the header said
    *pEntry = sized;
    return bDrawn ? Decoded::Drawn : Decoded::Undrawable;
}

// At 1:1 a copy; zoomed, resampled into the device rectangle the picture covers, through
// the kept parts: a drag or a scroll resamples only when it reaches beyond them.
bool PictureCache::Put(HDC hDC, const Target &at, HBITMAP hBitmap, int nWidth, int nHeight) const
{
    if (!at.pSpace->IsScaled()) {
        gdi::MemoryDC memDC(hDC);
        if (!memDC.Get())
            return false;
        gdi::SelectScope select(memDC.Get(), hBitmap);
        // Only what the DC can show: a camera photo is many times the canvas, and copying it
        // whole for every step of a drag would cost more than the step.
        RECT rcPut = {at.x, at.y, at.x + nWidth, at.y + nHeight}, rcClip, rcShown;
        if (GetClipBox(hDC, &rcClip) == ERROR)
            rcShown = rcPut;
        else if (!IntersectRect(&rcShown, &rcPut, &rcClip))
            return true;
        return BitBlt(hDC, rcShown.left, rcShown.top, rcShown.right - rcShown.left,
                      rcShown.bottom - rcShown.top, memDC.Get(), rcShown.left - at.x,
                      rcShown.top - at.y, SRCCOPY) != FALSE;
    }
    const RECT rc = {at.x, at.y, AddClamped(at.x, nWidth), AddClamped(at.y, nHeight)};
    return DrawScaledPictureKept(hDC, hBitmap, at.pSpace->Map(rc));
}

bool PictureCache::PutRecording(HDC hDC, const Target &at, const PictureRecording &recording) const
{
    if (!at.pSpace->IsScaled())
        return recording.PlayAt(hDC, at.x, at.y);
    gdi::GdiObject<HBITMAP> bitmap(recording.MakeBitmap(hDC));
    if (!bitmap.Get())
        return false;
    // The copy dies here: no kept scaled copy may outlive it.
    const RECT rc = {at.x, at.y, AddClamped(at.x, recording.Width()),
                     AddClamped(at.y, recording.Height())};
    return DrawScaledPicture(hDC, bitmap.Get(), at.pSpace->Map(rc));
}

bool PictureCache::DrawEntry(PictureLibrary *pUtil, const char *szFile, Entry &entry, HDC hDC,
                             const Target &at)
{
    if (entry.bDirect) {
        // Its size is known, so room can be made before decoding it again.
        if (MakeRoom(entry.Bytes())) {
            m_entries.erase(szFile);
            return DrawFirstTime(pUtil, szFile, hDC, at);
        }
        if (at.pSpace->IsScaled())
            return PutRecording(hDC, at, PictureRecording(pUtil, szFile));
        return pUtil->DrawImageOnDC(szFile, hDC, at.x, at.y);
    }
    if (!entry.hBitmap)
        return false;
    return Put(hDC, at, entry.hBitmap, entry.nWidth, entry.nHeight);
}

bool PictureCache::Draw(PictureLibrary *pUtil, const char *szFile, HDC hDC, const Target &at)
{
    auto it = m_entries.find(szFile);
    // A file seen for the first time is stamped while it is held for decoding: asking for
    // its stamp here as well would cost a second look at every picture of an opened template.
    if (it == m_entries.end())
        return DrawFirstTime(pUtil, szFile, hDC, at);
    FileStamp stamp;
    if (!GetFileStamp(szFile, &stamp))
        return false;
    if (!(it->second.stamp == stamp)) {
        Remove(it);
        return DrawFirstTime(pUtil, szFile, hDC, at);
    }
    it->second.nLastUse = ++m_nClock;
    return DrawEntry(pUtil, szFile, it->second, hDC, at);
}

}  // namespace

bool DrawPictureFile(const char *szFile, HDC hDC, int x, int y)
{
    PictureLibrary *pUtil = GetPictureLibrary();
    if (!pUtil || !hDC || !szFile || !szFile[0])
        return false;
    // A zoomed canvas draws in device pixels here: the picture is resampled, not stretched.
    const DeviceSpace space(hDC);
    return TheCache().Draw(pUtil, szFile, hDC, Target{x, y, &space});
}

void ReleaseUnusedPictures(AdSenseTemplate *pTemplate)
{
    std::set<std::string> files;
    if (pTemplate) {
        for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext()) {
            const AdKind *pKind = FindKind(pObj->GetType());
            if (pKind && pKind->pfnPictureFile)
                files.insert(pKind->pfnPictureFile(*pObj));
        }
    }
    TheCache().KeepOnly(files);
}

bool GetPictureDrawnSize(const char *szFile, int *pnWidth, int *pnHeight)
{
    return szFile && TheCache().GetDrawnSize(szFile, pnWidth, pnHeight);
}

void ClearPictureCache()
{
    TheCache().Clear();
}

int GetPictureCacheCount()
{
    return TheCache().GetCount();
}

void SetPictureCacheBudget(long long nBytes)
{
    TheCache().SetBudget(nBytes);
}

long long GetPictureCacheBudget()
{
    return TheCache().GetBudget();
}

MovingObjectPaint::MovingObjectPaint()
{
    TheCache().AllowEviction(true);
}

MovingObjectPaint::~MovingObjectPaint()
{
    TheCache().AllowEviction(false);
}
