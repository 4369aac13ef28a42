// The status bar's one-line hints for the menu items.
#include "main/StatusLine.h"

#include "RecentFiles.h"
#include "resource.h"

namespace {

// One menu command and its hint; the text is a string literal, so the pointer MenuHint returns
// stays valid for the whole run.
struct Hint {
    UINT nId;
    const char *szText;
};

// Searched from the first entry in order, so if an ID appeared twice only its first text would
// show, and a command not listed gets no hint. The recent-file items are not listed here, since
// their IDs are matched as a range.
const Hint kHints[] = {
    {IDM_FILE_NEW, "Starts a new template"},
    {IDM_FILE_OPEN, "Opens a template file"},
    {IDM_FILE_SAVE, "Saves the template with its pictures"},
    {IDM_FILE_SAVEAS, "Saves the template under another name"},
    {IDM_FILE_EXPORT, "Writes the background picture of the template as a JPEG file"},
    {IDM_FILE_HTML, "Shows the page code of the template"},
    {IDM_FILE_EXIT, "Closes Ornamo"},
    {IDM_EDIT_UNDO, "Takes back the last change"},
    {IDM_EDIT_REDO, "Makes the change taken back again"},
    {IDM_EDIT_CUT, "Moves the current object to the clipboard"},
    {IDM_EDIT_COPY, "Copies the current object to the clipboard, picture included"},
    {IDM_EDIT_PASTE, "Adds the object, picture or line of text on the clipboard"},
    {IDM_EDIT_DUPLICATE, "Adds a copy of the current object beside it"},
    {IDM_EDIT_DELETE, "Deletes the current object"},
    {IDM_EDIT_DETAILS, "Opens the properties of the current object"},
    {IDM_EDIT_NEWIMAGE, "Adds a picture to the template"},
    {IDM_EDIT_NEWTEXT, "Adds a line of text to the template"},
    {IDM_EDIT_NEWFRAME, "Adds a frame to the template"},
    {IDM_ORDER_TOFRONT, "Puts the current object in front of all others"},
    {IDM_ORDER_FORWARD, "Puts the current object in front of the next one"},
    {IDM_ORDER_BACKWARD, "Puts the current object behind the one below it"},
    {IDM_ORDER_TOBACK, "Puts the current object behind all others"},
    {IDM_VIEW_EDITOR, "Shows the editing canvas"},
    {IDM_VIEW_PREVIEW, "Shows the template with sample ads"},
    {IDM_VIEW_CODE, "Shows the page code"},
    {IDM_VIEW_BROWSER, "Shows the template with sample ads in your browser"},
    {IDM_VIEW_ZOOMIN, "Shows the template larger"},
    {IDM_VIEW_ZOOMOUT, "Shows the template smaller"},
    {IDM_VIEW_ZOOMACTUAL, "Shows the template at its actual size"},
    {IDM_VIEW_ZOOMFIT, "Shows the whole template in the window, also after a resize"},
    {IDM_VIEW_SNAP, "Dragged objects snap to the edges and centres of the others (Alt: not)"},
    {IDM_TOOL_OPTION, "Sets the default IDs and whether the start-up wizard shows"},
    {IDM_TOOL_LAYOUTCHECK, "Lists what in the layout AdSense's placement rules may object to"},
    {IDM_TOOL_RESPONSIVE, "Writes one page code for two or three templates of different widths"},
    {IDM_HELP_CONTENT, "Opens the help"},
    {IDM_HELP_WEB, "Opens the Ornamo website in your browser"},
    {IDM_HELP_ABOUT, "Shows the version of Ornamo"},
};

}  // namespace

// Returns nullptr for an ID that is neither in the recent-file range nor in the table, so a caller
// must handle a null text.
const char *MenuHint(UINT nCommandId)
{
    // The recent-file items take consecutive IDs from IDM_FILE_RECENT, one per possible file: if
    // MaxFiles were 4, IDs IDM_FILE_RECENT to IDM_FILE_RECENT + 3 would all get this hint, and
    // IDM_FILE_RECENT + 4 would fall through to the table.
    if (nCommandId >= IDM_FILE_RECENT && nCommandId < IDM_FILE_RECENT + RecentFiles::MaxFiles)
        return "Opens this recently used template";
    // A linear search, which is enough for a small fixed table.
    for (const Hint &hint : kHints)
        if (hint.nId == nCommandId)
            return hint.szText;
    return nullptr;
}
