// The frame on a screen of another DPI. Windows sends WM_DPICHANGED when the window moves to
// such a screen (never under Wine, which has one DPI for the whole system): the window
// takes the size the system proposes, and everything laid out in pixels follows.
#include "main/MainPages.h"

#include <utility>
#include <vector>

#include "misc/Dpi.h"

void MainPages::OnDpiChanged(int nDpi, const RECT &rcSuggested)
{
    if (nDpi <= 0)
        return;
    const int nOldDpi = m_nDpi;
    m_nDpi = nDpi;
    RescaleFonts(nOldDpi, nDpi);
    SetWindowPos(m_hFrame, nullptr, rcSuggested.left, rcSuggested.top,
                 rcSuggested.right - rcSuggested.left, rcSuggested.bottom - rcSuggested.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The suggested size may be the old one: no WM_SIZE then, yet every place has changed.
    LayoutFrame();
    for (int i = 0; i < PAGE_COUNT; ++i)
        LayoutPage(i);
    m_pHost->OnPagesDpiChanged(nDpi);
    InvalidateRect(m_hFrame, nullptr, TRUE);
}

namespace {

// One pass over the controls: controls that shared a font share its successor.
struct FontPass {
    int nFrom, nTo;
    std::vector<std::pair<HFONT, HFONT>> made;
    std::list<gdi::GdiObject<HFONT>> fonts;
};

BOOL CALLBACK RescaleControlFont(HWND hControl, LPARAM lParam)
{
    auto *pPass = reinterpret_cast<FontPass *>(lParam);
    auto hFont = reinterpret_cast<HFONT>(SendMessageA(hControl, WM_GETFONT, 0, 0));
    if (!hFont)
        return TRUE;
    HFONT hNew = nullptr;
    bool bMade = false;
    for (const auto &swap : pPass->made)
        if (swap.first == hFont) {
            hNew = swap.second;
            bMade = true;
        }
    LOGFONTA lf = {};
    if (!bMade && GetObjectA(hFont, sizeof(lf), &lf)) {
        lf.lfHeight = dpi::RescaleFontHeight(lf.lfHeight, pPass->nFrom, pPass->nTo);
        pPass->fonts.emplace_back(CreateFontIndirectA(&lf));
        hNew = pPass->fonts.back().Get();
        pPass->made.emplace_back(hFont, hNew);
    }
    if (hNew)
        SendMessageA(hControl, WM_SETFONT, reinterpret_cast<WPARAM>(hNew), TRUE);
    return TRUE;
}

}  // namespace

void MainPages::RescaleFonts(int nFromDpi, int nToDpi)
{
    if (!m_hFrame || nFromDpi == nToDpi)
        return;
    FontPass pass{nFromDpi, nToDpi, {}, {}};
    EnumChildWindows(m_hFrame, RescaleControlFont, reinterpret_cast<LPARAM>(&pass));
    // Every control now holds a font of this pass: the previous pass's may go.
    m_rescaledFonts.swap(pass.fonts);
}
