#include "BenchTemplates.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "BenchSupport.h"
#include "PictraUtil.h"

namespace bench {

namespace {

// Rows of objects start below the ad unit and wrap at this width, well beyond any canvas.
const int kRowTop = 120;
const int kRowWidth = 2400;
const int kGap = 20;
// Texts, frames, lines and shadows each take a box of this size.
const int kBox = 100;
// A picture this large is a photo: JPEG, as a camera writes it.
const int kPhotoPixels = 1000 * 1000;

// Places boxes left to right, starting a new row when the next would pass the row width.
class RowLayout {
public:
    RECT Next(int w, int h)
    {
        if (m_x > kGap && m_x + w > kRowWidth) {
            m_x = kGap;
            m_y += m_nRowHeight + kGap;
            m_nRowHeight = 0;
        }
        const RECT rc = {m_x, m_y, m_x + w, m_y + h};
        m_x += w + kGap;
        m_nRowHeight = h > m_nRowHeight ? h : m_nRowHeight;
        return rc;
    }

private:
    int m_x = kGap;
    int m_y = kRowTop;
    int m_nRowHeight = 0;
};

AdObj *NewPicture(const TemplateSpec &spec, int nPicture, const RECT &rc)
{
    PictraUtil *pBinding = PictraUtil::Get();
    const bool bPhoto = spec.nPictureWidth * spec.nPictureHeight >= kPhotoPixels;
    const bool bPng = !bPhoto && nPicture % 2 != 0;
    const char *szFile = pBinding ? pBinding->MakeTempFileName(bPng ? ".png" : ".jpg") : "";
    if (!szFile[0] || !WritePicture(szFile, spec.nPictureWidth, spec.nPictureHeight, bPng,
                                    static_cast<unsigned>(nPicture)))
        return nullptr;
    auto *pPicture = new Pictra;
    pPicture->SetFile(szFile);
    pPicture->SetExt(bPng ? ".png" : ".jpg");
    pPicture->SetPos(&rc);
    return pPicture;
}

// The kinds other than pictures, in turn.
AdObj *NewOrnament(int nOrnament, const RECT &rc)
{
    static const int kKinds[] = {OBJ_TEXT, OBJ_FRAME, OBJ_LINE, OBJ_SHADOW};
    const int nType = kKinds[nOrnament % 4];
    AdObj *pObj = FindKind(nType)->pfnNew();
    switch (nType) {
    case OBJ_TEXT: {
        auto *pText = static_cast<AdText *>(pObj);
        const RECT rcLine = {rc.left, rc.top + 38, rc.right, rc.top + 62};
        pText->SetText("Hand-made pottery");
        pText->m_nAlign = 1 + nOrnament % 3;
        pText->SetPos(&rcLine);
        break;
    }
    case OBJ_LINE: {
        // As the line's dialog stores it: the rectangle runs from start to end.
        auto *pLine = static_cast<AdLine *>(pObj);
        const RECT rcLine = {rc.left, rc.top + kBox / 2, rc.right, rc.top + kBox / 2};
        pLine->SetStart(rcLine.left, rcLine.top);
        pLine->SetEnd(rcLine.right, rcLine.bottom);
        pLine->SetPos(&rcLine);
        break;
    }
    default: pObj->SetPos(&rc); break;
    }
    return pObj;
}

}  // namespace

bool WriteBenchTemplate(const TemplateSpec &spec, const std::string &path)
{
    // Made before any is added: each Add walks the whole list, and the walk is many times
    // faster over list links that lie side by side than over links spread between objects.
    std::vector<std::unique_ptr<AdObj>> objects;
    RowLayout rows;
    int nPictures = 0, nOrnaments = 0;
    // The ad unit is the first of the objects.
    for (int i = 1; i < spec.nObjects; ++i) {
        AdObj *pObj = nullptr;
        if ((i - 1) % 3 == 0 && nPictures < spec.nPictures) {
            const RECT rc = rows.Next(spec.nPictureWidth, spec.nPictureHeight);
            pObj = NewPicture(spec, nPictures++, rc);
            if (!pObj)
                return false;
        } else {
            pObj = NewOrnament(nOrnaments++, rows.Next(kBox, kBox));
        }
        char szName[AD_NAME_SIZE];
        std::snprintf(szName, sizeof(szName), "Object %d", i);
        pObj->SetName(szName);
        objects.emplace_back(pObj);
    }
    AdSenseTemplate tpl;
    tpl.New();
    for (std::unique_ptr<AdObj> &pObj : objects)
        tpl.Add(pObj.release());
    tpl.SetCurrent(tpl.GetAdSense());
    return tpl.SaveAs(path.c_str());
}

AdObj *FirstPicture(AdSenseTemplate *pTemplate)
{
    for (AdObj *p = pTemplate->GetFirst(); p; p = pTemplate->GetNext())
        if (p->GetType() == OBJ_IMAGE)
            return p;
    return nullptr;
}

}  // namespace bench
