/*
 * Turns a shell drop into work for the main window. Take reads the dropped paths and the drop
 * point, and Sort splits the paths into templates, pictures and others. CanvasPoint maps the drop
 * point into template coordinates, PlacePictures adds the pictures there as one undo step, and
 * Refuse reports the files that were of no use. The functions share no state and pass their
 * results through return values and parameters.
 */
#include "main/FileDrop.h"

#include <string.h>

#include <memory>

#include "AdEdit.h"
#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/PictureCopy.h"
#include "AdTemplate/PictureLibrary.h"
#include "AdTemplate/Pictra.h"
#include "TemplateHost.h"
#include "dialog/Prompts.h"

namespace filedrop {

DroppedFiles Take(HDROP hDrop)
{
    // A null handle answers an empty drop at (0, 0), without calling DragFinish.
    DroppedFiles drop = {{}, {0, 0}};
    if (!hDrop)
        return drop;
    DragQueryPoint(hDrop, &drop.pt);
    // The all-ones index asks the shell for the number of dropped files.
    const UINT nCount = DragQueryFileA(hDrop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < nCount; ++i) {
        // A null buffer asks for the length of the name, without its terminating null.
        const UINT nLength = DragQueryFileA(hDrop, i, nullptr, 0);
        // Each name whole, however long: one longer than a path the template can keep is
        // refused by its name (Sort), never cut into the name of another file.
        std::string path(nLength + 1, '\0');
        // A name of length zero, or one whose second read does not give the first length, is
        // skipped.
        if (nLength && DragQueryFileA(hDrop, i, &path[0], nLength + 1) == nLength) {
            // The buffer has room for the terminator; the stored path keeps only the name.
            path.resize(nLength);
            drop.paths.push_back(path);
        }
    }
    DragFinish(hDrop);
    return drop;
}

Sorted Sort(const std::vector<std::string> &paths)
{
    Sorted sorted;
    PictureLibrary *pLibrary = GetPictureLibrary();
    for (const std::string &path : paths) {
        int size[2] = {0, 0};
        // The length test comes first: a path too long for the template goes to others, whatever
        // its extension.
        if (path.size() >= AD_PATH_SIZE)
            sorted.others.push_back(path);
        else if (_stricmp(PictureExtensionOf(path.c_str()), ".atp") == 0)
            sorted.templates.push_back(path);
        else if (pLibrary && pLibrary->GetImageSize(path.c_str(), size) && size[0] > 0 &&
                 size[1] > 0)
            sorted.pictures.push_back(path);
        else
            sorted.others.push_back(path);
    }
    return sorted;
}

bool CanvasPoint(const AdEdit *pEdit, HWND hFrom, POINT ptFrom, POINT *pTemplate)
{
    HWND hCanvas = pEdit ? pEdit->GetHandle() : nullptr;
    // No canvas, or a hidden one, takes no drop.
    if (!hCanvas || !IsWindowVisible(hCanvas))
        return false;
    POINT pt = ptFrom;
    // The point moves from hFrom's client coordinates into the canvas's.
    MapWindowPoints(hFrom, hCanvas, &pt, 1);
    RECT rc;
    GetClientRect(hCanvas, &rc);
    const int nRuler = pEdit->GetReserved();
    // Points on the ruler band, GetReserved wide at the left and top, are refused, as are points
    // outside the client area; with a reserved width of 20, a point at (15, 100) answers false.
    if (pt.x < nRuler || pt.y < nRuler || pt.x >= rc.right || pt.y >= rc.bottom)
        return false;
    *pTemplate = pEdit->ClientToTemplate(pt);
    return true;
}

void PlacePictures(TemplateHost *pHost, const std::vector<std::string> &pictures, POINT ptAt,
                   std::vector<std::string> *pFailed)
{
    AdSenseTemplate *pTemplate = pHost->GetTemplate();
    const AdKind *pKind = FindKind(OBJ_IMAGE);
    PictureLibrary *pLibrary = GetPictureLibrary();
    // Without a template, an image kind or a library, nothing is placed and nothing is added to
    // *pFailed.
    if (!pTemplate || !pKind || !pLibrary)
        return;
    // One ChangeScope spans every picture, so they undo as one step.
    ChangeScope change(pHost);
    std::string label;
    int nPlaced = 0;
    for (const std::string &path : pictures) {
        int size[2] = {0, 0};
        // The unique_ptr frees the new object whenever the loop moves on without the template
        // taking it.
        std::unique_ptr<Pictra> pPicture(static_cast<Pictra *>(pKind->pfnNew()));
        // A file the library cannot size, or one that cannot be copied, goes to *pFailed.
        if (!pLibrary->GetImageSize(path.c_str(), size) ||
            !CopyPictureInto(pPicture.get(), path.c_str())) {
            pFailed->push_back(path);
            continue;
        }
        const RECT rc = {ptAt.x, ptAt.y, ptAt.x + size[0], ptAt.y + size[1]};
        pPicture->SetPos(&rc);
        pPicture->SetName(pTemplate->MakeName(OBJ_IMAGE));
        // A picture the template refuses is freed, and its file is not added to *pFailed.
        if (!pTemplate->Add(pPicture.get()))
            continue;
        label = std::string("Insert ") + pPicture->GetName();
        pPicture.release();  // the template owns it now
        ++nPlaced;
        // The next picture starts at this one's right edge, at the same top: two 100-wide pictures
        // dropped at (10, 10) land at x 10 and x 110.
        ptAt.x = rc.right;
    }
    // Nothing placed: the function returns without committing the change or refreshing.
    if (nPlaced == 0)
        return;
    // A single picture names the step after itself; more give a count, so three make "Insert 3
    // Pictures".
    change.Commit(nPlaced == 1 ? label : "Insert " + std::to_string(nPlaced) + " Pictures");
    pHost->RefreshViews();
    pHost->FillObjectList();
}

void Refuse(HWND hOwner, const std::vector<std::string> &files)
{
    // An empty list shows no message.
    if (files.empty())
        return;
    std::string text = files.size() == 1
                           ? "\"" + files[0] +
                                 "\" is neither an Ornamo template nor a picture "
                                 "Ornamo can read."
                           : std::string("These files are neither Ornamo templates nor pictures "
                                         "Ornamo can read:");
    // Several files are listed one per line under the heading; a single file is named inside the
    // sentence itself.
    if (files.size() > 1)
        for (const std::string &file : files)
            text += "\n" + file;
    prompts::Message(hOwner, text.c_str(), "Error", MB_OK | MB_ICONERROR);
}

}  // namespace filedrop
