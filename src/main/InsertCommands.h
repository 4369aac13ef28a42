#pragma once

// The main window's commands that insert an object: for each kind (an AdObjType code), its
// Edit menu item and its button on the edit page; both 0 for a kind that is never inserted.
// The line and shadow commands exist but their button is hidden and their menu item left out.
struct InsertCommand {
    int nType;
    int nMenuId;
    int nButtonId;
};

// The row of a kind; null for a code no kind has.
const InsertCommand *FindInsertCommand(int nType);
// The kind a menu item or button inserts; -1 for a command that inserts nothing.
int KindInsertedBy(int nCommandId);
