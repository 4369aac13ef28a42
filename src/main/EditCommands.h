#pragma once
#include <windows.h>

#include <map>
#include <memory>

class AdObj;
class ObjectDialog;
class TemplateHost;

// The edit page's commands: insert an object of a kind through its property dialog, delete
// the current object, open the current object's dialog, export the template's picture.
// They work on whatever template host they are given.
class EditCommands {
public:
    explicit EditCommands(TemplateHost *pHost);
    ~EditCommands();
    EditCommands(const EditCommands &) = delete;
    EditCommands &operator=(const EditCommands &) = delete;

    // nType is the code of a kind that is inserted (AdKind::pfnPlaceOnInsert). True when an
    // object was added.
    bool InsertObject(int nType);
    // True when the current object was deleted.
    bool DeleteCurrent();
    // The current object's property dialog; true when it ended with OK.
    bool EditCurrent();
    // True when the picture was written.
    bool ExportTemplateImage();
    // Lets go of the kept property dialogs: they were laid out for the screen the window
    // has left.
    void ForgetPropertyDialogs();

private:
    // A new object of a kind with its defaults, its automatic name and its place beside
    // the ad unit; null for a kind that cannot be inserted.
    AdObj *NewPlacedObject(int nType);
    // Hands the object to its kind's dialog and shows it; IDOK or IDCANCEL, and in
    // *pbChanged whether a confirmed dialog changed the object.
    int RunPropertyDialog(AdObj *pObj, bool *pbChanged = nullptr);
    // A kind's property dialog, made on its first use and kept: making and destroying the
    // window each time cost more than the edit itself, and the dialog's OK is an edit the
    // canvas should answer as quickly as a drag. Null for a kind without one.
    ObjectDialog *PropertyDialogOf(int nType);

    TemplateHost *m_pHost;
    std::map<int, std::unique_ptr<ObjectDialog>> m_propertyDialogs;
    // Dialogs running now; a DPI change meanwhile drops the kept ones once none runs.
    int m_nRunning = 0;
    bool m_bForgetWhenIdle = false;
};
