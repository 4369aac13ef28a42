/*
 * Writes a drawing to a JPEG file. An off-screen bitmap compatible with the screen is handed to a
 * drawing callback and then captured by the image library. The template export is that path with
 * DrawTemplatePicture as the drawing.
 */
#include "AdTemplate/TemplateExport.h"

#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/TemplateDraw.h"
#include "AdTemplate/PictureLibrary.h"
#include "misc/GdiScope.h"

bool WriteDrawingAsJpeg(int nWidth, int nHeight, const std::function<bool(HDC)> &draw,
                        const char *szFile, int nQuality)
{
    PictureLibrary *pUtil = GetPictureLibrary();
    if (!szFile || !pUtil)
        return false;
    gdi::WindowDC screen(nullptr);
    if (!screen.Get())
        return false;
    gdi::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.Get(), nWidth, nHeight));
    gdi::MemoryDC memory(screen.Get());
    if (!bitmap.Get() || !memory.Get())
        return false;
    // The bitmap stays selected through both the drawing and the capture, and is deselected when
    // the scope ends.
    gdi::SelectScope select(memory.Get(), bitmap.Get());
    return draw(memory.Get()) &&
           pUtil->CaptureDCtoJPEG(memory.Get(), 0, 0, nWidth, nHeight, szFile, nQuality);
}

bool ExportTemplateImage(AdSenseTemplate *pTemplate, const char *szFile, int nQuality,
                         Progress *pProgress)
{
    if (!pTemplate)
        return false;
    int nWidth = 0, nHeight = 0;
    pTemplate->GetPictureSize(&nWidth, &nHeight);
    return WriteDrawingAsJpeg(
        nWidth, nHeight,
        [pTemplate, pProgress](HDC hDC) {
            // Always true, so the result rests only on the bitmap, the device context and the
            // library's capture.
            DrawTemplatePicture(pTemplate, hDC, pProgress);
            return true;
        },
        szFile, nQuality);
}
