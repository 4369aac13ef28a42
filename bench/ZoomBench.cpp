// A drag step of the editing canvas at 400 % beside the same step at 100 %, on two
// templates: L (1,000 objects, 333 pictures of 100 x 100) and P (10 objects, three
// 4000 x 3000 photos). A step is one mouse move within a drag that moves the current
// picture by one template pixel (1 screen pixel at 100 %, 4 at 400 %) and the repaint it
// causes. Needs a display (Xvfb will do) and Pictra.dll beside the program.
#include <windows.h>

#include "AdEdit.h"
#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/PictraDrawCache.h"
#include "BenchSupport.h"
#include "PictraUtil.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

const double kLimit = 1.5;
const double kBudgetMs = 3000;

struct Spec {
    const char *szName;
    int nObjects;
    int nPictures;
    int nPictureW, nPictureH;
};

// Pictures first, then texts, frames, lines and shadows in turn, in a grid of cells a
// little larger than the pictures.
bool Build(AdSenseTemplate &tpl, const Spec &spec, PictraUtil &binding,
           std::vector<std::string> *pFiles)
{
    tpl.New();
    const int nCell = spec.nPictureW > 1000 ? spec.nPictureW + 20 : 110;
    const int nColumns = spec.nPictureW > 1000 ? 2 : 32;
    for (int i = 0; i < spec.nObjects; ++i) {
        const int x = 20 + (i % nColumns) * nCell, y = 120 + (i / nColumns) * nCell;
        AdObj *pObj = nullptr;
        if (i < spec.nPictures) {
            pFiles->push_back(binding.MakeTempFileName(".jpg"));
            if (!bench::WritePicture(pFiles->back(), spec.nPictureW, spec.nPictureH, false))
                return false;
            auto *pImage = new Pictra;
            pImage->SetFile(pFiles->back().c_str());
            pImage->m_rcPos = {x, y, x + spec.nPictureW, y + spec.nPictureH};
            pObj = pImage;
        } else {
            switch (i % 4) {
            case 0: pObj = new AdText; break;
            case 1: pObj = new AdFrame; break;
            case 2: pObj = new AdLine; break;
            default: pObj = new AdShadow; break;
            }
            pObj->m_rcPos = {x, y, x + 100, y + 30};
        }
        tpl.Add(pObj);
    }
    return true;
}

// The picture nearest the grid's start that lies wholly in the first screenful.
AdObj *FirstPicture(AdSenseTemplate &tpl)
{
    for (AdObj *p = tpl.GetFirst(); p; p = tpl.GetNext())
        if (p->GetType() == OBJ_IMAGE)
            return p;
    return nullptr;
}

// Milliseconds per move step of the current picture at nZoom.
double DragStepAt(AdEdit *pEdit, AdObj *pPicture, int nZoom)
{
    const RECT &rc = *pPicture->GetPos();
    const POINT grip = {rc.left + 50, rc.top + 50};
    pEdit->SetZoom(100);
    const POINT anchor = pEdit->TemplateToClient(grip);
    pEdit->SetZoom(nZoom, &anchor);
    pEdit->Refresh();
    const POINT at = pEdit->TemplateToClient(grip);
    const int nStep = nZoom / 100;  // one template pixel
    HWND hCanvas = pEdit->GetHandle();
    SendMessageA(hCanvas, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    int nRound = 0;
    const double ms = bench::TimePerCall(
        [&] {
            const int dx = (nRound++ & 1) ? 0 : nStep;
            SendMessageA(hCanvas, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x + dx, at.y));
        },
        kBudgetMs);
    SendMessageA(hCanvas, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    return ms;
}

bool Measure(const Spec &spec, PictraUtil &binding, HWND hParent)
{
    AdSenseTemplate tpl;
    std::vector<std::string> files;
    const bool bBuilt = Build(tpl, spec, binding, &files);
    AdObj *pPicture = bBuilt ? FirstPicture(tpl) : nullptr;
    auto *pEdit = new AdEdit;
    pEdit->SetTemplate(&tpl);
    RECT rc = {0, 0, 1000, 600};
    if (!pPicture || !pEdit->Create(hParent, &rc)) {
        delete pEdit;
        std::printf("%s: could not build the template or its canvas\n", spec.szName);
        return false;
    }
    tpl.SetCurrent(pPicture);
    pEdit->UpdateScrollBars();
    const double at100 = DragStepAt(pEdit, pPicture, 100);
    const double at400 = DragStepAt(pEdit, pPicture, 400);
    const double ratio = at100 > 0 ? at400 / at100 : 0;
    std::printf(
        "%-2s %5d objects %4d pictures of %4d x %4d   %8.2f ms %8.2f ms   %5.2f  <= %.1f  %s\n",
        spec.szName, spec.nObjects, spec.nPictures, spec.nPictureW, spec.nPictureH, at100, at400,
        ratio, kLimit, ratio <= kLimit ? "PASS" : "FAIL");
    DestroyWindow(pEdit->GetHandle());
    ClearPictureCache();
    for (const std::string &f : files)
        DeleteFileA(f.c_str());
    return true;
}

}  // namespace

int main()
{
    bench::GdiplusSession gdiplus;
    PictraUtil binding;
    PictureLibraryScope pictures(&binding);
    if (!binding.IsLoaded()) {
        std::printf("Pictra.dll not found beside the benchmark: nothing measured\n");
        return 1;
    }
    CreateDirectoryA((bench::Folder() + "Temp").c_str(), nullptr);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "OrnamoZoomBenchParent";
    RegisterClassA(&wc);
    HWND hParent = CreateWindowExA(0, wc.lpszClassName, "bench", WS_POPUP | WS_VISIBLE, 0, 0, 1040,
                                   640, nullptr, nullptr, wc.hInstance, nullptr);
    if (!hParent) {
        std::printf("no window (is there a display?)\n");
        return 1;
    }
    std::printf("drag step (one move within a drag, with its repaint) on a 1000 x 600 canvas\n");
    std::printf(
        "template                                       at 100 %%    at 400 %%   ratio  limit\n");
    const Spec specs[] = {{"L", 1000, 333, 100, 100}, {"P", 10, 3, 4000, 3000}};
    bool bOk = true;
    for (const Spec &spec : specs)
        bOk = Measure(spec, binding, hParent) && bOk;
    DestroyWindow(hParent);
    return bOk ? 0 : 1;
}
