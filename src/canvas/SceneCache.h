#pragma once
#include <windows.h>

#include <vector>

class AdObj;
class AdSenseTemplate;

namespace canvas {

// Which objects a kept picture of the editing canvas holds: every object but the one drawn
// live, or only those in front of it.
enum class SceneLayer { AllButLive, InFrontOfLive };

// What a paint of the editing canvas showed, told apart from any other paint: the
// template, where it was drawn, at which zoom and how large, and every object of the layer by
// its serial (a copy brought back by undo is another object) and rectangle, in drawing order.
// Which object is live needs no mark of its own: another one, or the same one at another
// place in the order, leaves another list of objects, and a copy of it taking its place (undo
// of a drag) leaves the scene as it was.
class SceneKey {
public:
    // Reads the template; pLiveObject (null: none) is left out of the scene, and with
    // InFrontOfLive so is everything behind it.
    void Take(AdSenseTemplate *pTemplate, const AdObj *pLiveObject, int nOffsetX, int nOffsetY,
              int nWidth, int nHeight, int nZoom = 100, SceneLayer nLayer = SceneLayer::AllButLive);
    bool operator==(const SceneKey &o) const;

private:
    struct Mark {
        unsigned long long nSerial;
        RECT rc;
    };
    const AdSenseTemplate *m_pTemplate = nullptr;
    int m_nOffsetX = 0, m_nOffsetY = 0, m_nWidth = 0, m_nHeight = 0, m_nZoom = 100;
    std::vector<Mark> m_marks;
};

// Every object but the one a drag or a nudge moves, as last drawn: a bitmap
// the size of the visible client area, whatever the size of the template. A paint copies it
// and draws only what moves on top, so a drag step costs the same with 10 objects or 1,000.
class SceneCache {
public:
    SceneCache() = default;
    ~SceneCache();
    SceneCache(const SceneCache &) = delete;
    SceneCache &operator=(const SceneCache &) = delete;

    // Copies the kept scene to (0, 0) of hDC when it was drawn for key; false otherwise.
    bool CopyTo(HDC hDC, const SceneKey &key) const;
    // Keeps the nWidth x nHeight pixels at (0, 0) of hDC as the scene drawn for key. When no
    // bitmap can be made, nothing is kept and the next paint draws everything again.
    void Keep(HDC hDC, int nWidth, int nHeight, const SceneKey &key);
    // The next paint draws everything (files of pictures may have changed behind our back).
    void Forget();

private:
    HBITMAP m_hBitmap = nullptr;
    int m_nWidth = 0, m_nHeight = 0;
    bool m_bValid = false;
    SceneKey m_key;
};

}  // namespace canvas
