#pragma once
#include <windows.h>

class AdObj;
class TemplateHost;

// Cut, Copy, Paste and Duplicate of the current object, from the Edit menu, the canvas's
// context menu and their keys. Objects travel on the clipboard whole, pictures included, so
// they reach other running programs too; pictures and one line of text from other programs
// paste as new objects. Each change is one undoable step.
class ClipboardCommands {
public:
    explicit ClipboardCommands(TemplateHost *pHost) : m_pHost(pHost) {}

    static bool IsClipboardCommand(int nId);
    // Runs the command nId; bEditPageShown false (another page hides the canvas) does
    // nothing. rcView is the part of the template the editing canvas shows: pasted and
    // duplicated objects land within it. True when the command did what it names.
    bool Run(int nId, bool bEditPageShown, const RECT &rcView);
    // Greys the object items of hMenu (Details, Delete and the four above) that would do
    // nothing; items hMenu does not have are left.
    void UpdateMenu(HMENU hMenu, bool bEditPageShown);

    bool Copy();
    bool Cut();
    bool Paste(const RECT &rcView);
    bool Duplicate(const RECT &rcView);

private:
    // The current object when it may be copied (not the ad unit), else null.
    AdObj *CopyableCurrent();
    // The object the clipboard offers, at (0, 0) of its size unless it came from one of our
    // programs (*pbOurs); null, after telling the user why, when there is none.
    AdObj *ObjectFromClipboard(bool *pbOurs);
    // Adds pObj (which it takes) named anew, kCopyStep right and down of rcSource within
    // rcView and clear of copies already there; it becomes current. One undo step.
    bool AddCopy(AdObj *pObj, const RECT &rcSource, const RECT &rcView, const char *szVerb);

    TemplateHost *m_pHost;
};
