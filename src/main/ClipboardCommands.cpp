/*
 * Carries the object commands from menu ids to the template and the clipboard. Run dispatches to
 * Cut, Copy, Paste and Duplicate. Each of these starts from CopyableCurrent or the clipboard's
 * best offer. Copy serialises the object into the registered object format, and Cut copies before
 * it deletes. Paste and Duplicate both end in AddCopy, which places the new object clear of the
 * others, names it, adds it as one undo step and refreshes the views and the object list.
 */
#include "main/ClipboardCommands.h"

#include <memory>
#include <string>
#include <vector>

#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdObjClone.h"
#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/CopyPlacement.h"
#include "TemplateHost.h"
#include "dialog/Prompts.h"
#include "main/ClipboardData.h"
#include "main/ForeignPaste.h"
#include "main/ObjectPayload.h"
#include "misc/IntMath.h"
#include "resource.h"

namespace {

const char kTextRefused[] =
    "Only a single line of text of at most 255 characters can be pasted as a text object.";
const char kObjectRefused[] = "The object on the clipboard could not be read.";
const char kPictureRefused[] = "The picture on the clipboard could not be read.";

// The corners of every object, so PlaceCopy can keep a new copy from landing on one already there.
std::vector<POINT> TopLeftCorners(AdSenseTemplate *pTemplate)
{
    std::vector<POINT> corners;
    for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext())
        corners.push_back(POINT{pObj->GetPos()->left, pObj->GetPos()->top});
    return corners;
}

void EnableItem(HMENU hMenu, int nId, bool bEnabled)
{
    // GetMenuState answers -1 for an item the menu lacks; such items are left alone.
    if (GetMenuState(hMenu, nId, MF_BYCOMMAND) != static_cast<UINT>(-1))
        EnableMenuItem(hMenu, nId, MF_BYCOMMAND | (bEnabled ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

bool ClipboardCommands::IsClipboardCommand(int nId)
{
    return nId == IDM_EDIT_CUT || nId == IDM_EDIT_COPY || nId == IDM_EDIT_PASTE ||
           nId == IDM_EDIT_DUPLICATE;
}

bool ClipboardCommands::Run(int nId, bool bEditPageShown, const RECT &rcView)
{
    if (!bEditPageShown)
        return false;
    switch (nId) {
    case IDM_EDIT_CUT: return Cut();
    case IDM_EDIT_COPY: return Copy();
    case IDM_EDIT_PASTE: return Paste(rcView);
    case IDM_EDIT_DUPLICATE: return Duplicate(rcView);
    default: return false;
    }
}

void ClipboardCommands::UpdateMenu(HMENU hMenu, bool bEditPageShown)
{
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    // bCurrent counts the ad unit as an object; bCopyable leaves it out.
    const bool bCurrent = bEditPageShown && pTemplate && pTemplate->GetCurrent();
    const bool bCopyable = bEditPageShown && pTemplate && CopyableCurrent();
    EnableItem(hMenu, IDM_EDIT_DETAILS, bCurrent);
    // Delete of the ad unit answers with the reason it is refused, as the Delete button does.
    EnableItem(hMenu, IDM_EDIT_DELETE, bCurrent);
    EnableItem(hMenu, IDM_EDIT_CUT, bCopyable);
    EnableItem(hMenu, IDM_EDIT_COPY, bCopyable);
    EnableItem(hMenu, IDM_EDIT_DUPLICATE, bCopyable);
    // Paste depends only on what the clipboard offers, not on a current object.
    EnableItem(hMenu, IDM_EDIT_PASTE,
               bEditPageShown && clipboard::BestOffer() != clipboard::OFFER_NONE);
}

AdObj *ClipboardCommands::CopyableCurrent()
{
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    AdObj *pObj = pTemplate->GetCurrent();
    // A template holds exactly one ad unit.
    return pObj && pObj != pTemplate->GetAdSense() ? pObj : nullptr;
}

bool ClipboardCommands::Copy()
{
    AdObj *pObj = CopyableCurrent();
    if (!pObj)
        return false;
    // An empty payload counts as failure and puts nothing on the clipboard.
    const std::string payload = ObjectToPayload(*pObj);
    return !payload.empty() &&
           clipboard::Put(m_pHost->GetOwnerWindow(), clipboard::ObjectFormat(), payload);
}

bool ClipboardCommands::Cut()
{
    AdObj *pObj = CopyableCurrent();
    // The object is deleted only after the copy succeeded, so a clipboard that cannot be opened
    // loses nothing.
    if (!pObj || !Copy())
        return false;
    ChangeScope change(m_pHost);
    // The name is taken before the delete, so the label never reads the object after it leaves the
    // template.
    const std::string label = std::string("Cut ") + pObj->GetName();
    m_pHost->GetTemplate()->Delete(pObj);
    change.Commit(label);
    m_pHost->RefreshViews();
    m_pHost->FillObjectList();
    return true;
}

bool ClipboardCommands::Duplicate(const RECT &rcView)
{
    AdObj *pSource = CopyableCurrent();
    if (!pSource)
        return false;
    // The copy shares the source's picture copy and bytes, as an undo step's copies do.
    return AddCopy(CloneObject(pSource), *pSource->GetPos(), rcView, "Duplicate");
}

bool ClipboardCommands::Paste(const RECT &rcView)
{
    bool bOurs = false;
    std::unique_ptr<AdObj> pObj(ObjectFromClipboard(&bOurs));
    if (!pObj)
        return false;
    RECT rcSource = *pObj->GetPos();
    // Another program's content has no place of its own: it lands at the view's corner.
    if (!bOurs)
        OffsetRect(&rcSource, rcView.left, rcView.top);
    // Example: a foreign picture of 100 by 50 at (0, 0), with the view's corner at (200, 300),
    // starts from (200, 300, 300, 350); AddCopy then places it from there.
    return AddCopy(pObj.release(), rcSource, rcView, "Paste");
}

AdObj *ClipboardCommands::ObjectFromClipboard(bool *pbOurs)
{
    HWND hOwner = m_pHost->GetOwnerWindow();
    const clipboard::Offer nOffer = clipboard::BestOffer();
    *pbOurs = nOffer == clipboard::OFFER_OBJECT;
    // For OFFER_NONE the format is 0 and nothing is read; the default case answers null without a
    // message.
    const std::string bytes = clipboard::Get(hOwner, clipboard::FormatOf(nOffer));
    AdObj *pObj = nullptr;
    std::string line;
    switch (nOffer) {
    case clipboard::OFFER_OBJECT:
        pObj = ObjectFromPayload(bytes.data(), bytes.size());
        if (!pObj)
            prompts::Error(hOwner, kObjectRefused);
        return pObj;
    case clipboard::OFFER_PNG:
    case clipboard::OFFER_DIB:
        // The DIB's bytes become a bitmap file first, so both picture kinds enter as file bytes
        // with their extension.
        pObj = nOffer == clipboard::OFFER_PNG ? NewPictureObject(bytes, ".png")
                                              : NewPictureObject(BitmapFileOfDib(bytes), ".bmp");
        if (!pObj)
            prompts::Error(hOwner, kPictureRefused);
        return pObj;
    case clipboard::OFFER_TEXT:
        // Only text that TextLineOf accepts as one line becomes a text object.
        if (TextLineOf(bytes, &line))
            return NewTextObject(line);
        prompts::Error(hOwner, kTextRefused);
        return nullptr;
    default: return nullptr;
    }
}

bool ClipboardCommands::AddCopy(AdObj *pObj, const RECT &rcSource, const RECT &rcView,
                                const char *szVerb)
{
    // Owned from the start, so every early return, including a failed Add, frees the object.
    std::unique_ptr<AdObj> pOwned(pObj);
    const AdKind *pKind = pObj ? FindKind(pObj->GetType()) : nullptr;
    AdSenseTemplate *pTemplate = m_pHost->GetTemplate();
    // Kinds without a file record cannot be added.
    if (!pKind || !pKind->bFileRecord)
        return false;
    const POINT pt = PlaceCopy(rcSource, rcView, TopLeftCorners(pTemplate));
    const RECT &rc = *pObj->GetPos();
    // The shift is computed in 64 bits and clamped: with pt.x = 2000000000 and rc.left =
    // -2000000000 the difference of 4000000000 becomes INT_MAX instead of wrapping.
    pKind->pfnMoveBy(pObj, ClampToInt(static_cast<long long>(pt.x) - rc.left),
                     ClampToInt(static_cast<long long>(pt.y) - rc.top));
    // The copied name is replaced by a new one the template makes for the object's type.
    pObj->SetName(pTemplate->MakeName(pObj->GetType()));
    ChangeScope change(m_pHost);
    // A refused add returns before the commit, and pOwned frees the object.
    if (!pTemplate->Add(pObj))
        return false;
    pOwned.release();  // the template owns it now
    change.Commit(std::string(szVerb) + " " + pObj->GetName());
    m_pHost->RefreshViews();
    m_pHost->FillObjectList();
    return true;
}
