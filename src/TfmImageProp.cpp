/*
 * Edits an image object's name, picture file and position in a property dialog. TransferObject
 * either fills the fields from the object or, on the way back, checks the name, then the file
 * through StorePicture, and only then stores the name and position. Because of that order, a
 * refused file leaves the object's name and position as they were. Picking a file with the browse
 * button, or leaving the file edit, reads the picture's pixel size into the width and height
 * fields through the picture library.
 */
#include "TfmImageProp.h"

#include <io.h>
#include <string.h>

#include "AdTemplate/Pictra.h"
#include "AdTemplate/PictureCopy.h"
#include "AdTemplate/PictureLibrary.h"
#include "dialog/DialogFields.h"
#include "dialog/Prompts.h"
#include "resource.h"

namespace {

// The name and file edits are limited to one character less than their buffers, which leaves room
// for the terminating null.
const FormDialog::ControlTable kControls = {
    {{IDC_PROP_LEFT, 0, 0}, {IDC_PROP_TOP, 0, 0}, {IDC_PROP_WIDTH, 0, 0}, {IDC_PROP_HEIGHT, 0, 0}},
    {{IDC_PROP_NAME, AD_NAME_SIZE - 1}, {IDC_PROP_FILE, AD_PATH_SIZE - 1}},
    {}};

const char kBadFileName[] = "Invalid image file name.";

}  // namespace

TfmImageProp::TfmImageProp() : ObjectDialog(IDD_IMAGEPROP, kControls)
{
}

bool TfmImageProp::TransferObject(bool bToObject)
{
    auto *pPicture = static_cast<Pictra *>(FObject);
    if (!pPicture)
        return false;
    HWND hDlg = GetHandle();
    if (!bToObject) {
        ShowName();
        fields::SetText(hDlg, IDC_PROP_FILE, pPicture->m_szFile);
        ShowPosition(*pPicture->GetPos());
        return true;
    }
    if (!HasName())
        return fields::Refuse(hDlg, "Invalid image object name.", 0);
    // The file is checked before StoreName, so a refused or failed copy returns with nothing
    // stored.
    if (!StorePicture(pPicture))
        return false;
    StoreName();
    RECT rc = ReadPosition();
    pPicture->SetPos(&rc);
    return true;
}

bool TfmImageProp::StorePicture(Pictra *pPicture)
{
    HWND hDlg = GetHandle();
    char szFile[AD_PATH_SIZE];
    fields::GetText(hDlg, IDC_PROP_FILE, szFile, sizeof(szFile));
    // The file must exist, and its extension must fit the object's extension field with its
    // terminator.
    const char *szExt = PictureExtensionOf(szFile);
    // An extension the object cannot hold would name a copy the template cannot find again.
    if (_access(szFile, 0) != 0 || strlen(szExt) >= AD_EXT_SIZE)
        return fields::Refuse(hDlg, kBadFileName, 0);
    // If the path is unchanged, nothing is copied and the object keeps its current picture.
    if (strcmp(szFile, pPicture->m_szFile) == 0)
        return true;
    if (!CopyPictureInto(pPicture, szFile))
        return fields::Refuse(hDlg, "Error occurred during the image file copy process.", 0);
    return true;
}

void TfmImageProp::ShowImageSize(const char *szFile)
{
    PictureLibrary *pUtil = GetPictureLibrary();
    int size[2] = {0, 0};
    // With no picture library, or a size that cannot be read, the width and height fields keep
    // what they show.
    if (!pUtil || !pUtil->GetImageSize(szFile, size))
        return;
    fields::SetInt(GetHandle(), IDC_PROP_WIDTH, size[0]);
    fields::SetInt(GetHandle(), IDC_PROP_HEIGHT, size[1]);
}

void TfmImageProp::OnControl(int nId, int nNotifyCode)
{
    if (nId == IDC_PROP_BROWSE && nNotifyCode == BN_CLICKED)
        btnBrowseClick();
    else if (nId == IDC_PROP_FILE && nNotifyCode == EN_KILLFOCUS && IsExitToSibling())
        edtFileExit();
}

void TfmImageProp::btnBrowseClick()
{
    prompts::FileDialog dialog(GetHandle(),
                               "Image Files (*.jpg, *.bmp, *.gif, *.png, *.tiff)|"
                               "*.jpg;*.bmp;*.gif;*.png;*.tiff|All Files(*.*)|*.*",
                               nullptr, "Open Image File");
    if (!dialog.RunOpen())
        return;
    fields::SetText(GetHandle(), IDC_PROP_FILE, dialog.GetPath());
    // The size is read straight from the chosen path, before any copy exists.
    ShowImageSize(dialog.GetPath());
}

void TfmImageProp::edtFileExit()
{
    char szFile[AD_PATH_SIZE];
    fields::GetText(GetHandle(), IDC_PROP_FILE, szFile, sizeof(szFile));
    ShowImageSize(szFile);
}
