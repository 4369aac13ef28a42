/*
 * Keeps the preview page's five colour swatches in step with the colours of the template's ad
 * unit. Update finds the unit's colour field for a kind. It then either copies that colour to the
 * swatch, or writes a new colour into the field inside one change scope. ShowAll and Pick both
 * work through Update, so they share its checks for a missing template or ad unit.
 */
#include "main/PreviewColors.h"

#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "TemplateHost.h"
#include "dialog/ColorPanel.h"
#include "main/MainPages.h"
#include "resource.h"

namespace {

// Kinds outside 1 to 5 answer null, which makes Update return without touching any swatch.
COLORREF *AdColorField(AdSenseInfo *pInfo, int nKind)
{
    switch (nKind) {
    case 1: return &pInfo->crBorder;
    case 2: return &pInfo->crBG;
    case 3: return &pInfo->crTitle;
    case 4: return &pInfo->crText;
    case 5: return &pInfo->crURL;
    }
    return nullptr;
}

int SwatchId(int nKind)
{
    // This relies on the swatch ids being consecutive from the border's: kind 3 (title) is
    // IDC_PNLBORDERCOLOR + 2.
    return IDC_PNLBORDERCOLOR + nKind - 1;
}

}  // namespace

void PreviewColors::Update(int nKind, COLORREF cr, bool bStore)
{
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    AdSense *pAdSense = pTemplate ? pTemplate->GetAdSense() : nullptr;
    COLORREF *pField = pAdSense ? AdColorField(pAdSense->GetInfo(), nKind) : nullptr;
    if (!pField)
        return;
    if (!bStore) {
        colorpanel::SetColor(m_pPages->Control(SwatchId(nKind)), *pField);
        return;
    }
    colorpanel::SetColor(m_pPages->Control(SwatchId(nKind)), cr);
    // The colour is stored in the template file: changing it is an edit.
    if (*pField != cr) {
        ChangeScope change(m_pHost);
        *pField = cr;
        change.Commit("Change Ad Color");
        m_pHost->SetModified(true, false);
    }
    pAdSense->UpdateGdi();
    m_pHost->RefreshViews();
}

void PreviewColors::ShowAll()
{
    for (int nKind = 1; nKind <= 5; ++nKind)
        Update(nKind, 0, false);
}

void PreviewColors::Pick(int nKind)
{
    HWND hSwatch = m_pPages->Control(SwatchId(nKind));
    // The swatch starts the dialog at the unit's colour, whatever it showed before.
    Update(nKind, 0, false);
    COLORREF cr;
    if (colorpanel::Pick(m_pHost->GetOwnerWindow(), hSwatch, &cr))
        Update(nKind, cr, true);
}
