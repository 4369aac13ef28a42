#pragma once
#include <windows.h>
#include <commdlg.h>

// The platform's font dialog, and what the user changed in it. The dialog cannot show a
// face that is not installed: it opens on whatever it lists instead, often at another size
// and style, and on OK hands that back as if the user had chosen it. Comparing what it
// shows when it opens with what it shows at OK tells the caller which parts to keep.
namespace fontdialog {

// Which parts of the font the user changed; all of them when the dialog could not tell.
struct Edits {
    bool bFace = true;
    bool bHeight = true;
    bool bBold = true;
    bool bItalic = true;
};

// Runs the dialog for *pcf through the prompts (its hook and custom data are taken for the
// watch). True on OK, with *pEdits filled.
bool Run(CHOOSEFONTA *pcf, Edits *pEdits);

}  // namespace fontdialog
