#pragma once
#include <windows.h>

class TemplateHost;

// Bring to Front, Bring Forward, Send Backward and Send to Back of the current object, from
// the Edit menu's Order submenu and their keys. Each is one undoable step.
class OrderCommands {
public:
    explicit OrderCommands(TemplateHost *pHost) : m_pHost(pHost) {}

    // Whether nId is one of the order commands.
    static bool IsOrderCommand(int nId);
    // Runs the command nId; bEditPageShown false (another page hides the canvas) does
    // nothing. True when the order changed.
    bool Run(int nId, bool bEditPageShown);
    // Greys the order items of hMenu that would do nothing; a menu without them is left.
    void UpdateMenu(HMENU hMenu, bool bEditPageShown);

private:
    TemplateHost *m_pHost;
};
