#pragma once
#include <windows.h>

#include <string>

#include "AdTemplate/TemplateHistory.h"

class AdObj;
class AdSenseTemplate;

// Turns the template's changes into undo steps. The state is taken when a change begins and
// becomes a step only when the change is committed; a cancelled change leaves nothing. A
// drag of the editing canvas is one step, taken only once its object has moved; a series of
// nudges of one object is one step.
class ChangeRecorder {
public:
    TemplateHistory &GetHistory() { return m_history; }
    const TemplateHistory &GetHistory() const { return m_history; }

    // Changes do not nest: a begin while one is open keeps the first state. Without a
    // template nothing begins. A change of pOnly alone keeps only its state; one that will
    // merge into the step before it (the same merge key) keeps none.
    void Begin(AdSenseTemplate *pTemplate, const AdObj *pOnly = nullptr,
               const void *pMergeKey = nullptr);
    // Consecutive steps with the same non-null merge key make one step.
    void Commit(const char *szLabel, const void *pMergeKey);
    void Cancel();
    bool IsOpen() const { return m_bOpen; }

    // A press on pObj starts a drag, whether or not anything moves after it.
    void BeginDrag(AdSenseTemplate *pTemplate, const AdObj *pObj);
    // One drag step moved the object.
    void NoteDragStep();
    // The drag ended with pMoved as the template's current object: one "Move" step when the
    // drag moved it, none otherwise.
    void EndDrag(const AdObj *pMoved);
    // A recovery copy waits for the end of a drag under way.
    bool IsDragging() const { return m_bDragging; }

    // The Undo and Redo items of hMenu name their steps, or are greyed; a menu without them
    // is left as it is.
    void UpdateEditMenu(HMENU hMenu) const;

    // The label of a drag or a nudge of obj.
    static std::string MoveLabel(const AdObj &obj);

private:
    TemplateHistory m_history;
    // The state before the change under way, while one is.
    TemplateSnapshot m_before;
    bool m_bOpen = false;
    bool m_bDragging = false;
    // Whether the drag under way has moved its object yet.
    bool m_bDragMoved = false;
};
