/*
 * Holds the run's single library pointer: installing never replaces one already set, and removal
 * clears only that same pointer.
 */
#include "AdTemplate/PictureLibrary.h"

namespace {

PictureLibrary *s_pLibrary = nullptr;

}  // namespace

PictureLibrary *GetPictureLibrary()
{
    return s_pLibrary;
}

void InstallPictureLibrary(PictureLibrary *pLibrary)
{
    if (!s_pLibrary)
        s_pLibrary = pLibrary;
}

void RemovePictureLibrary(PictureLibrary *pLibrary)
{
    if (pLibrary && s_pLibrary == pLibrary)
        s_pLibrary = nullptr;
}
