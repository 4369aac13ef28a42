/*
 * Brackets each template change between Begin and Commit or Cancel. Begin snapshots the state
 * before the change, and Commit hands that snapshot to TemplateHistory with a label and merge key.
 * The drag methods wrap the same pair, committing only when a step moved the object.
 * UpdateEditMenu reads the history's labels into the Undo and Redo items.
 */
#include "main/ChangeRecorder.h"

#include <utility>

#include "AdTemplate/AdObj.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "resource.h"

void ChangeRecorder::Begin(AdSenseTemplate *pTemplate, const AdObj *pOnly, const void *pMergeKey)
{
    // A begin while a change is open returns here and keeps the first snapshot.
    if (m_bOpen || !pTemplate)
        return;
    // When the step will merge, m_before is left empty and the earlier step's state stands for the
    // merged step.
    if (!m_history.WillMerge(pMergeKey))
        m_before = pOnly ? TemplateSnapshot::CaptureObject(*pTemplate, pOnly)
                         : TemplateSnapshot::Capture(*pTemplate);
    m_bOpen = true;
}

void ChangeRecorder::Commit(const char *szLabel, const void *pMergeKey)
{
    if (!m_bOpen)
        return;
    m_bOpen = false;
    m_history.Commit(szLabel, std::move(m_before), pMergeKey);
    // Reset after the move so no stale state reaches a later commit.
    m_before = TemplateSnapshot();
}

void ChangeRecorder::Cancel()
{
    m_bOpen = false;
    m_before = TemplateSnapshot();
}

void ChangeRecorder::BeginDrag(AdSenseTemplate *pTemplate, const AdObj *pObj)
{
    Begin(pTemplate, pObj);
    m_bDragging = true;
    m_bDragMoved = false;
}

void ChangeRecorder::NoteDragStep()
{
    m_bDragMoved = true;
}

void ChangeRecorder::EndDrag(const AdObj *pMoved)
{
    // A press with no movement, or no current object, is cancelled, so a plain click leaves no
    // step.
    if (m_bDragMoved && pMoved)
        Commit(MoveLabel(*pMoved).c_str(), nullptr);
    else
        Cancel();
    m_bDragging = false;
    m_bDragMoved = false;
}

std::string ChangeRecorder::MoveLabel(const AdObj &obj)
{
    return std::string("Move ") + obj.GetName();
}

void ChangeRecorder::UpdateEditMenu(HMENU hMenu) const
{
    struct Item {
        int nId;
        const char *szVerb;
        const char *szKey;
        const char *(TemplateHistory::*pfnLabel)() const;
    };
    static const Item kItems[] = {
        {IDM_EDIT_UNDO, "&Undo", "Ctrl+Z", &TemplateHistory::GetUndoLabel},
        {IDM_EDIT_REDO, "&Redo", "Ctrl+Y", &TemplateHistory::GetRedoLabel},
    };
    for (const Item &item : kItems) {
        // The pointer to member calls GetUndoLabel or GetRedoLabel. Example: the label "Move Logo"
        // gives "&Undo Move Logo\tCtrl+Z"; an empty label gives "&Undo\tCtrl+Z", greyed.
        const std::string label = (m_history.*item.pfnLabel)();
        std::string caption = item.szVerb;
        if (!label.empty())
            caption += " " + label;
        caption += std::string("\t") + item.szKey;
        // On a menu without the item, both calls fail and leave the menu as it was.
        ModifyMenuA(hMenu, item.nId, MF_BYCOMMAND | MF_STRING, item.nId, caption.c_str());
        EnableMenuItem(hMenu, item.nId, MF_BYCOMMAND | (label.empty() ? MF_GRAYED : MF_ENABLED));
    }
}
