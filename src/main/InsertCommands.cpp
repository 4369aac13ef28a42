/*
 * Maps each object kind to the menu item and button that insert it, through one table indexed by
 * kind code. A compile-time check makes sure the table covers every kind in order. A lookup by
 * kind indexes the table; a lookup by command searches it row by row.
 */
#include "main/InsertCommands.h"

#include "AdTemplate/AdKinds.h"
#include "resource.h"

namespace {

constexpr InsertCommand kInsertCommands[] = {
    {OBJ_ADSENSE, 0, 0},
    {OBJ_IMAGE, IDM_EDIT_NEWIMAGE, IDC_BTNIMAGE},
    {OBJ_TEXT, IDM_EDIT_NEWTEXT, IDC_BTNTEXT},
    {OBJ_LINE, IDM_EDIT_NEWLINE, IDC_BTNLINE},
    {OBJ_SHADOW, IDM_EDIT_NEWSHADOW, IDC_BTNSHADOW},
    {OBJ_FRAME, IDM_EDIT_NEWFRAME, IDC_BTNFRAME},
};
static_assert(KindTableIsComplete(kInsertCommands),
              "one insert command row for every kind of AdObjType, in code order");

}  // namespace

const InsertCommand *FindInsertCommand(int nType)
{
    return nType >= 0 && nType < OBJ_KIND_COUNT ? &kInsertCommands[nType] : nullptr;
}

int KindInsertedBy(int nCommandId)
{
    // 0 is the id given to kinds with no command, so it must not match the AdSense row.
    if (nCommandId == 0)
        return -1;
    for (const InsertCommand &command : kInsertCommands)
        if (command.nMenuId == nCommandId || command.nButtonId == nCommandId)
            return command.nType;
    return -1;
}
