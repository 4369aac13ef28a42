// Draws the help's pictures of the layout check: for each rule, a small layout that breaks it
// and one that does not, as the preview shows them, with a red box around every object the
// check finds. Also saves the template of the help's picture of the check window. Not a
// test: tools/shoot-help.sh runs it.
//   layout_diagrams <folder>   writes <folder>layout-<rule>-<warns|passes>.bmp and
//                              <folder>layout-check.atp
#include <windows.h>
#include <stdio.h>

#include <string>

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/LayoutCheck.h"
#include "AdTemplate/TemplateDraw.h"
#include "misc/GdiScope.h"

namespace {

// Blank border, in pixels, added on every side of the objects' bounds in each picture.
const int kMargin = 8;

AdSense *PlaceAdUnit(AdSenseTemplate &tpl, int nFormat, int x, int y)
{
    AdSense *pAd = tpl.GetAdSense();
    // This empty rectangle fixes only the top-left corner; SetFormat then gives the ad unit its
    // size.
    const RECT rc = {x, y, x, y};
    pAd->SetPos(&rc);
    pAd->SetFormat(nFormat);
    return pAd;
}

void AddBlock(AdSenseTemplate &tpl, const char *szName, const RECT &rc, COLORREF crFill)
{
    // A frame stands in for each block of page content; the template takes it through Add.
    auto *pFrame = new AdFrame;
    pFrame->SetName(szName);
    pFrame->SetPos(&rc);
    pFrame->m_crBack = crFill;
    pFrame->m_crLine = RGB(0x55, 0x55, 0x55);
    tpl.Add(pFrame);
}

void AddText(AdSenseTemplate &tpl, const RECT &rc, const char *szText)
{
    auto *pText = new AdText;
    pText->SetName(szText);
    pText->SetPos(&rc);
    pText->SetText(szText);
    pText->m_lf.lfWeight = FW_BOLD;
    pText->m_crText = RGB(0x33, 0x33, 0x33);
    pText->m_crBack = RGB(0xF4, 0xF1, 0xE8);
    tpl.Add(pText);
}

// The template as the preview draws it on white, each finding's object in a red box.
bool WriteDiagram(AdSenseTemplate &tpl, const std::string &file)
{
    int nLeft, nTop, nRight, nBottom;
    tpl.GetBounds(&nLeft, &nTop, &nRight, &nBottom);
    // Example: objects spanning x 10 to 478 give 468 + 16 = 484 pixels, and dx = 8 - 10 = -2 puts
    // the leftmost edge at x 8.
    const int nWidth = nRight - nLeft + 2 * kMargin, nHeight = nBottom - nTop + 2 * kMargin;
    const int dx = kMargin - nLeft, dy = kMargin - nTop;
    gdi::WindowDC screen(nullptr);
    gdi::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.Get(), nWidth, nHeight));
    gdi::MemoryDC dc(screen.Get());
    if (!bitmap.Get() || !dc.Get())
        return false;
    {
        // The scope ends before GetDIBits, because that call needs the bitmap deselected from any
        // DC.
        gdi::SelectScope select(dc.Get(), bitmap.Get());
        RECT rcAll = {0, 0, nWidth, nHeight};
        FillRect(dc.Get(), &rcAll, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // Ornaments are drawn first and the ad unit over them at the same offset.
        DrawTemplateOrnaments(&tpl, dc.Get(), dx, dy, true, DRAW_LIST_ORDER);
        tpl.GetAdSense()->SetOffset(dx, dy);
        tpl.GetAdSense()->Draw(dc.Get(), true);
        gdi::GdiObject<HPEN> red(CreatePen(PS_SOLID, 2, RGB(0xE0, 0x10, 0x10)));
        gdi::SelectScope pen(dc.Get(), red.Get());
        // With the null brush, Rectangle draws only the red outline and leaves the object visible.
        gdi::SelectScope brush(dc.Get(), GetStockObject(NULL_BRUSH));
        // Each finding's object is boxed 3 pixels outside its edges, shifted like the drawing.
        for (const LayoutFinding &finding : CheckLayout(&tpl)) {
            RECT rc = *finding.pObj->GetPos();
            OffsetRect(&rc, dx, dy);
            InflateRect(&rc, 3, 3);
            Rectangle(dc.Get(), rc.left, rc.top, rc.right, rc.bottom);
        }
    }
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = nWidth;
    // A positive height stores rows bottom-up, as GetDIBits returns them.
    bmi.bmiHeader.biHeight = nHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    bmi.bmiHeader.biCompression = BI_RGB;
    // Rows are padded to a multiple of 4 bytes: 485 pixels give 1455 bytes, rounded to 1456.
    const DWORD nStride = (static_cast<DWORD>(nWidth) * 3 + 3) & ~3u;
    std::string bits(static_cast<size_t>(nStride) * nHeight, '\0');
    if (!GetDIBits(dc.Get(), bitmap.Get(), 0, nHeight, &bits[0], &bmi, DIB_RGB_COLORS))
        return false;
    BITMAPFILEHEADER header = {};
    // The "BM" signature in little-endian order.
    header.bfType = 0x4D42;
    // With 24-bit pixels there is no colour table, so the pixels follow the two headers directly.
    header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    header.bfSize = header.bfOffBits + static_cast<DWORD>(bits.size());
    FILE *pFile = fopen(file.c_str(), "wb");
    if (!pFile)
        return false;
    bool bOk = fwrite(&header, sizeof(header), 1, pFile) == 1 &&
               fwrite(&bmi.bmiHeader, sizeof(bmi.bmiHeader), 1, pFile) == 1 &&
               fwrite(bits.data(), 1, bits.size(), pFile) == bits.size();
    // The file is closed even when a write failed, and a failed close also fails the result.
    bOk = fclose(pFile) == 0 && bOk;
    printf("%s\n", file.c_str());
    return bOk;
}

const COLORREF kTeal = RGB(0x9F, 0xD3, 0xC7), kSand = RGB(0xF2, 0xD4, 0x9B);

void AlignedWarns(AdSenseTemplate &tpl)
{
    // Both thumbnails start right of the ad unit's left edge at x 10, while the passing banner
    // starts exactly at it.
    PlaceAdUnit(tpl, 2, 10, 46);
    AddBlock(tpl, "Thumbnail 1", {20, 8, 236, 38}, kTeal);
    AddBlock(tpl, "Thumbnail 2", {252, 8, 468, 38}, kSand);
}
void AlignedPasses(AdSenseTemplate &tpl)
{
    PlaceAdUnit(tpl, 2, 10, 46);
    AddBlock(tpl, "Banner", {10, 8, 478, 38}, kTeal);
}
void LabelWarns(AdSenseTemplate &tpl)
{
    // The label pair differs only in the heading's words.
    PlaceAdUnit(tpl, 3, 10, 34);
    AddText(tpl, {10, 8, 244, 26}, "Helpful Links");
}
void LabelPasses(AdSenseTemplate &tpl)
{
    PlaceAdUnit(tpl, 3, 10, 34);
    AddText(tpl, {10, 8, 244, 26}, "Sponsored Links");
}
void AppealWarns(AdSenseTemplate &tpl)
{
    // The appeal pair differs only in the text below the ad unit.
    PlaceAdUnit(tpl, 3, 10, 10);
    AddText(tpl, {10, 100, 244, 118}, "Please click to support us");
}
void AppealPasses(AdSenseTemplate &tpl)
{
    PlaceAdUnit(tpl, 3, 10, 10);
    AddText(tpl, {10, 100, 244, 118}, "Thanks for reading");
}
void CoveredWarns(AdSenseTemplate &tpl)
{
    PlaceAdUnit(tpl, 3, 16, 16);
    // The badge overlaps only part of the area right of and below the ad unit's corner.
    AddBlock(tpl, "Badge", {214, 56, 266, 92}, kSand);
}
void CoveredPasses(AdSenseTemplate &tpl)
{
    // The panel starts at the origin and encloses the ad unit's corner at (16, 16).
    AddBlock(tpl, "Panel", {0, 0, 266, 92}, kSand);
    PlaceAdUnit(tpl, 3, 16, 16);
}

// The help's picture of the check window: one finding of each check.
void CheckWindowTemplate(AdSenseTemplate &tpl)
{
    PlaceAdUnit(tpl, 1, 10, 44);
    AdSenseInfo *pInfo = tpl.GetAdSense()->GetInfo();
    // The info is changed directly, so UpdateGdi must follow for the drawing to use the white
    // colours.
    pInfo->crBorder = pInfo->crBG = RGB(0xFF, 0xFF, 0xFF);
    tpl.GetAdSense()->UpdateGdi();
    AddBlock(tpl, "Thumbnail", {12, 8, 193, 38}, kTeal);
    AddText(tpl, {10, 140, 240, 158}, "Helpful Links");
    AddBlock(tpl, "Badge", {640, 70, 700, 110}, kSand);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    std::string folder = argv[1];
    // A missing separator is added, so the file names append directly to the folder.
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    struct Diagram {
        const char *szName;
        void (*pfnBuild)(AdSenseTemplate &);
    } diagrams[] = {
        {"aligned-warns", AlignedWarns}, {"aligned-passes", AlignedPasses},
        {"label-warns", LabelWarns},     {"label-passes", LabelPasses},
        {"appeal-warns", AppealWarns},   {"appeal-passes", AppealPasses},
        {"covered-warns", CoveredWarns}, {"covered-passes", CoveredPasses},
    };
    bool bOk = true;
    for (const Diagram &diagram : diagrams) {
        AdSenseTemplate tpl;
        tpl.New();
        diagram.pfnBuild(tpl);
        // WriteDiagram is called before bOk is tested, so every picture is attempted even after a
        // failure.
        bOk = WriteDiagram(tpl, folder + "layout-" + diagram.szName + ".bmp") && bOk;
    }
    AdSenseTemplate bad;
    bad.New();
    CheckWindowTemplate(bad);
    // Exit code 2 means no folder was given, and 1 that some file could not be written.
    bOk = bad.SaveAs((folder + "layout-check.atp").c_str()) && bOk;
    return bOk ? 0 : 1;
}
