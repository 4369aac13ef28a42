// The dialogs' row of each kind of template object.
#include "KindDialogs.h"

#include "AdTemplate/AdFrame.h"
#include "AdTemplate/AdKinds.h"
#include "TfmAdSenseProp.h"
#include "TfmFrameProp.h"
#include "TfmImageProp.h"
#include "TfmLineProp.h"
#include "TfmShadowProp.h"
#include "TfmTextProp.h"

namespace {

// Used for dialogs that need no host: the pointer is ignored and the dialog is made with its
// default constructor.
template <class Dialog>
ObjectDialog *NewDialog(TemplateHost *)
{
    return new Dialog;
}

ObjectDialog *NewAdSenseDialog(TemplateHost *pHost)
{
    return new TfmAdSenseProp(pHost);
}

void RebuildFramePenAndBrush(AdObj *pObj)
{
    static_cast<AdFrame *>(pObj)->UpdatePen();
    static_cast<AdFrame *>(pObj)->UpdateBrush();
}

struct KindDialog {
    int nType;
    ObjectDialog *(*pfnNew)(TemplateHost *pHost);
    // Null when the dialog rebuilds the object's caches itself.
    void (*pfnRebuildAfterDetails)(AdObj *pObj);
};

// Rows sit in type-code order, so kDialogs[nType] is the row for that code. The static_assert
// below checks this order and that each kind has one row. Only the frame has a rebuild step.
constexpr KindDialog kDialogs[] = {
    {OBJ_ADSENSE, &NewAdSenseDialog, nullptr},
    {OBJ_IMAGE, &NewDialog<TfmImageProp>, nullptr},
    {OBJ_TEXT, &NewDialog<TfmTextProp>, nullptr},
    {OBJ_LINE, &NewDialog<TfmLineProp>, nullptr},
    {OBJ_SHADOW, &NewDialog<TfmShadowProp>, nullptr},
    {OBJ_FRAME, &NewDialog<TfmFrameProp>, &RebuildFramePenAndBrush},
};
static_assert(KindTableIsComplete(kDialogs),
              "one dialog for every kind of AdObjType, in code order");

// A code below zero or at or above OBJ_KIND_COUNT gives null, so no out-of-range row is read.
const KindDialog *FindKindDialog(int nType)
{
    return nType >= 0 && nType < OBJ_KIND_COUNT ? &kDialogs[nType] : nullptr;
}

}  // namespace

ObjectDialog *NewPropertyDialog(int nType, TemplateHost *pHost)
{
    const KindDialog *pRow = FindKindDialog(nType);
    return pRow ? pRow->pfnNew(pHost) : nullptr;
}

// A null object, or a kind whose row has no rebuild step, does nothing.
void RebuildAfterDetails(AdObj *pObj)
{
    const KindDialog *pRow = pObj ? FindKindDialog(pObj->GetType()) : nullptr;
    if (pRow && pRow->pfnRebuildAfterDetails)
        pRow->pfnRebuildAfterDetails(pObj);
}
