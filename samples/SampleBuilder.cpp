/*
 * Fills a new template with the ad unit, pictures, texts and frames that a composition function
 * asks for, and keeps only the first failure in m_error. The Add calls may come in any order after
 * construction, and each one hands a newly allocated object to m_template. They keep running after
 * a failure, but Write then refuses to save, so a faulty sample leaves no .atp file behind. Write
 * saves the template, opens the saved file again, exports its background picture from that
 * reopened copy and can also draw a preview.
 */
#include "SampleBuilder.h"

#include <string.h>

#include <memory>

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/TemplateDraw.h"
#include "AdTemplate/TemplateExport.h"
#include "ArtCanvas.h"
#include "PictraUtil.h"
#include "TemplatePicture.h"
#include "TextFont.h"
#include "misc/WinUtil.h"

namespace {

// The export dialog's proposed quality.
const int kJpegQuality = 85;

// The background picture with the ad block drawn on it in the ad colours.
bool WritePreviewPicture(AdSenseTemplate *pTemplate, const std::string &file)
{
    RECT rc;
    // The preview is exactly the size of the picture rectangle.
    pTemplate->GetPictureRect(&rc);
    const auto draw = [pTemplate, rc](HDC hDC) {
        DrawTemplatePicture(pTemplate, hDC);
        AdSense *pAdSense = pTemplate->GetAdSense();
        // The ad keeps template coordinates, so the negated top-left of the picture is passed to
        // shift it onto the picture's own pixels.
        pAdSense->SetOffset(-rc.left, -rc.top);
        return pAdSense->Draw(hDC, true);
    };
    return WriteDrawingAsJpeg(rc.right - rc.left, rc.bottom - rc.top, draw, file.c_str(),
                              kJpegQuality);
}

}  // namespace

SampleBuilder::SampleBuilder(const std::string &artFolder) : m_artFolder(artFolder)
{
    // The template must be new before any object is added to it.
    m_template.New();
}

void SampleBuilder::Fail(const std::string &what)
{
    // Only the first failure is kept, so GetError reports the cause rather than the failures that
    // followed from it.
    if (m_error.empty())
        m_error = what;
}

void SampleBuilder::PlaceAdUnit(int nFormat, int x, int y, const AdColors &colors)
{
    AdSense *pAdSense = m_template.GetAdSense();
    // Only the corner is known here, so an empty rectangle is set at (x, y) before the format is
    // applied.
    const RECT rc = {x, y, x, y};
    pAdSense->SetPos(&rc);
    // An unknown format is recorded, but the colours are still set so that the remaining steps
    // run.
    if (!pAdSense->SetFormat(nFormat))
        Fail("unknown ad format " + std::to_string(nFormat));
    AdSenseInfo *pInfo = pAdSense->GetInfo();
    pInfo->crBorder = colors.crBorder;
    pInfo->crBG = colors.crBackground;
    pInfo->crTitle = colors.crTitle;
    pInfo->crText = colors.crText;
    pInfo->crURL = colors.crURL;
    // This is called after every colour field is assigned, so it sees the new values.
    pAdSense->UpdateGdi();
}

void SampleBuilder::AddPicture(const char *szName, art::ArtCanvas &picture, const char *szFileName,
                               int x, int y)
{
    const std::string file = m_artFolder + szFileName;
    // IsValid is checked first so that Save never runs on a canvas that failed; both paths report
    // the canvas's own error.
    if (!picture.IsValid() || !picture.Save(file))
        return Fail(std::string("picture ") + szName + ": " + picture.GetError());

    // As the image dialog takes a chosen file: a private copy in the Temp folder, which the
    // template embeds when it is saved, and the picture's own size.
    const char *szExt = strrchr(szFileName, '.');
    PictraUtil *pUtil = PictraUtil::Get();
    auto pBytes = std::make_shared<std::string>();
    // Every link must hold: the library, an extension such as ".png", and the file read back.
    // Otherwise szTemp is "" and the check below fails.
    const char *szTemp = pUtil && szExt && ReadWholeFile(file.c_str(), pBytes.get())
                             ? pUtil->MakeTempCopy(szExt, pBytes->data(), pBytes->size())
                             : "";
    if (!szTemp[0])
        return Fail(std::string("picture ") + szName + ": no copy in the Temp folder");
    int size[2] = {0, 0};
    // The size comes from the image library reading the copy. For example, the 168 x 112 plate
    // placed at (8, 8) gets {8, 8, 176, 120}.
    if (!pUtil->GetImageSize(szTemp, size))
        return Fail(std::string("picture ") + szName + ": the image library cannot read it");

    // Every failure returns before this point, so no object is allocated for a picture that was
    // rejected.
    auto *pPicture = new Pictra;
    pPicture->SetName(szName);
    pPicture->SetPicture(szTemp, std::move(pBytes));
    pPicture->SetExt(szExt);
    const RECT rc = {x, y, x + size[0], y + size[1]};
    pPicture->SetPos(&rc);
    m_template.Add(pPicture);
}

void SampleBuilder::AddText(const char *szName, const RECT &rc, const char *szText,
                            const TextStyle &style)
{
    auto *pText = new AdText;
    pText->SetName(szName);
    pText->SetText(szText);
    pText->SetFaceName(style.szFace);
    // A negative lfHeight asks for the character height, not the cell height.
    pText->m_lf.lfHeight = -style.nHeight;
    pText->m_lf.lfWeight = style.bBold ? FW_BOLD : FW_NORMAL;
    pText->m_lf.lfItalic = style.bItalic;
    pText->m_crText = style.crText;
    pText->m_crBack = style.crBack;
    pText->m_nAlign = style.nAlign;
    pText->SetPos(&rc);
    // Font and brush are rebuilt only after all the fields above are set.
    pText->UpdateFont();
    pText->UpdateBrush();
    // The text is added before it is measured, so a box that is too small still ends up in the
    // template, but the recorded failure stops Write.
    m_template.Add(pText);

    // A caption cut at its box's edge would look broken: the box must hold it, here at least.
    int nWidth = 0, nHeight = 0;
    if (!MeasureText(&pText->m_lf, szText, &nWidth, &nHeight))
        return Fail(std::string("text ") + szName + ": its font cannot be made");
    // For example, a 160 x 28 box holding text that measures 170 x 22 fails with "needs 170 x 22
    // pixels, its box has 160 x 28".
    if (nWidth > rc.right - rc.left || nHeight > rc.bottom - rc.top)
        Fail(std::string("text ") + szName + " needs " + std::to_string(nWidth) + " x " +
             std::to_string(nHeight) + " pixels, its box has " +
             std::to_string(rc.right - rc.left) + " x " + std::to_string(rc.bottom - rc.top));
}

void SampleBuilder::AddFrame(const char *szName, const RECT &rc, COLORREF crFill, COLORREF crLine,
                             int nLineWidth, int nRound)
{
    auto *pFrame = new AdFrame;
    pFrame->SetName(szName);
    pFrame->SetPos(&rc);
    pFrame->m_crBack = crFill;
    pFrame->m_crLine = crLine;
    pFrame->m_nLineWidth = nLineWidth;
    pFrame->m_nRoundCorner = nRound;
    // Pen and brush are rebuilt after the colour, width and corner fields are set.
    pFrame->UpdatePen();
    pFrame->UpdateBrush();
    m_template.Add(pFrame);
}

bool SampleBuilder::Write(const std::string &samplesFolder, const char *szName,
                          const std::string &previewFolder)
{
    // Any earlier failure stops the build here, before a file is written.
    if (!m_error.empty())
        return false;
    const std::string file = samplesFolder + szName + ".atp";
    if (!m_template.SaveAs(file.c_str())) {
        Fail("cannot write " + file);
        return false;
    }
    // The picture is the export of the file as it opens, not of the template in memory.
    AdSenseTemplate opened;
    // The export is taken from the saved file as it reopens, so it shows what a user opening the
    // file would get.
    if (!opened.Open(file.c_str())) {
        Fail("cannot open " + file + " again");
        return false;
    }
    // The images folder must already exist; main creates it before any sample is built.
    const std::string picture = samplesFolder + "images\\" + szName + ".jpg";
    if (!WriteTemplatePicture(&opened, picture.c_str(), kJpegQuality)) {
        Fail("cannot export " + picture);
        return false;
    }
    const std::string preview = previewFolder + szName + ".jpg";
    // The preview name is built even when there is no preview folder, but it is used only when one
    // is given.
    if (!previewFolder.empty() && !WritePreviewPicture(&opened, preview)) {
        Fail("cannot write " + preview);
        return false;
    }
    return true;
}
