// The dialogs' row of each kind of template object.
#include "KindDialogs.h"

#include "AdTemplate/AdKinds.h"
#include "TfmAdSenseProp.h"
#include "TfmFrameProp.h"
#include "TfmImageProp.h"
#include "TfmLineProp.h"
#include "TfmShadowProp.h"
#include "TfmTextProp.h"

namespace {

template <class Dialog>
ObjectDialog *NewDialog(TemplateHost *)
{
    return new Dialog;
}

ObjectDialog *NewAdSenseDialog(TemplateHost *pHost)
{
    return new TfmAdSenseProp(pHost);
}

struct KindDialog {
    int nType;
    ObjectDialog *(*pfnNew)(TemplateHost *pHost);
};

constexpr KindDialog kDialogs[] = {
    {OBJ_ADSENSE, &NewAdSenseDialog},
    {OBJ_IMAGE, &NewDialog<TfmImageProp>},
    {OBJ_TEXT, &NewDialog<TfmTextProp>},
    {OBJ_LINE, &NewDialog<TfmLineProp>},
    {OBJ_SHADOW, &NewDialog<TfmShadowProp>},
    {OBJ_FRAME, &NewDialog<TfmFrameProp>},
};
static_assert(KindTableIsComplete(kDialogs), "one dialog for every kind of AdObjType, in code order");

}  // namespace

ObjectDialog *NewPropertyDialog(int nType, TemplateHost *pHost)
{
    return nType >= 0 && nType < OBJ_KIND_COUNT ? kDialogs[nType].pfnNew(pHost) : nullptr;
}
