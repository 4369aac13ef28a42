/*
 * Converts between an object's LOGFONT and the text dialog's working TextFont, folds in a
 * font-dialog choice, and measures one line of text. FromLogFont fills the working font,
 * TakeChoice changes it, and ToLogFont writes it over a LOGFONT the caller already filled, leaving
 * the members TextFont does not hold untouched.
 */
#include "TextFont.h"

#include <string.h>

#include "misc/GdiScope.h"
#include "misc/WinUtil.h"

void TextFont::FromLogFont(const LOGFONTA &lf, COLORREF cr)
{
    CopyText(szFace, lf.lfFaceName);
    nHeight = lf.lfHeight;
    nCharSet = lf.lfCharSet;
    nWeight = lf.lfWeight;
    // Only exactly FW_BOLD (700) counts as bold here; a 600 reads as not bold, but nWeight still
    // keeps 600.
    bBold = lf.lfWeight == FW_BOLD;
    bItalic = lf.lfItalic != 0;
    bUnderline = lf.lfUnderline != 0;
    bStrikeOut = lf.lfStrikeOut != 0;
    crColor = cr;
}

void TextFont::ToLogFont(LOGFONTA *plf) const
{
    plf->lfHeight = nHeight;
    CopyText(plf->lfFaceName, szFace);
    plf->lfCharSet = nCharSet;
    const bool bBoldAsRead = nWeight == FW_BOLD;
    // Example: read 600, so bBoldAsRead is false; if bBold is still false, 600 is written back,
    // and if the user set bold, FW_BOLD is written. If 700 was read and bold was cleared,
    // FW_NORMAL is written.
    plf->lfWeight = bBold == bBoldAsRead ? nWeight : bBold ? FW_BOLD : FW_NORMAL;
    plf->lfItalic = bItalic ? 1 : 0;
    plf->lfUnderline = bUnderline ? 1 : 0;
    plf->lfStrikeOut = bStrikeOut ? 1 : 0;
}

void TextFont::TakeChoice(const LOGFONTA &lf, COLORREF cr, const fontdialog::Edits &edits)
{
    char szChosen[LF_FACESIZE];
    CopyText(szChosen, lf.lfFaceName);
    // A face keeps its own character set; the same face keeps the one the text had.
    if (edits.bFace && strcmp(szChosen, szFace) != 0) {
        nCharSet = lf.lfCharSet;
        CopyText(szFace, szChosen);
    }
    if (edits.bHeight)
        nHeight = lf.lfHeight;
    if (edits.bBold)
        bBold = lf.lfWeight > FW_NORMAL;
    if (edits.bItalic)
        bItalic = lf.lfItalic != 0;
    // Underline, strike-out and colour are always taken, whatever the edit flags say.
    bUnderline = lf.lfUnderline != 0;
    bStrikeOut = lf.lfStrikeOut != 0;
    crColor = cr;
}

bool MeasureText(const LOGFONTA *plf, const char *szText, int *pnWidth, int *pnHeight)
{
    if (!plf || !szText || !pnWidth || !pnHeight)
        return false;
    gdi::GdiObject<HFONT> font(CreateFontIndirectA(plf));
    if (!font.Get())
        return false;
    gdi::WindowDC screen(nullptr);
    if (!screen.Get())
        return false;
    RECT rc = {0, 0, 0, 0};
    {
        // The selection lives only in this block, so it ends before font and screen, which were
        // declared earlier, are destroyed.
        gdi::SelectScope select(screen.Get(), font.Get());
        DrawTextA(screen.Get(), szText, -1, &rc, DT_CALCRECT | DT_SINGLELINE);
    }
    *pnWidth = rc.right - rc.left;
    *pnHeight = rc.bottom - rc.top;
    return true;
}
