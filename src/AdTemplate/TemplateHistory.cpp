/*
 * Keeps an undo stack and a redo stack of template snapshots. A caller captures a snapshot before
 * an edit and commits it with a label. Undo and Redo each capture the present state with the same
 * scope as the stored one, restore the stored one, and push the capture onto the other stack. A
 * snapshot holds either the whole object list or one object by its place, together with the
 * margins and the current object's place. m_nSavedDepth, the undo depth at the last save, decides
 * the template's modified flag.
 */
#include "AdTemplate/TemplateHistory.h"

#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdObj.h"
#include "AdTemplate/AdObjClone.h"
#include "AdTemplate/AdSenseTemplate.h"

#include <cassert>

TemplateSnapshot TemplateSnapshot::Capture(AdSenseTemplate &tmpl)
{
    return CaptureAt(tmpl, -1);
}

TemplateSnapshot TemplateSnapshot::CaptureObject(AdSenseTemplate &tmpl, const AdObj *pObj)
{
    int nPlace = 0;
    // This is the object's place in list order; an object not in the list gives a whole capture.
    for (AdObj *p = tmpl.GetFirst(); p; p = tmpl.GetNext(), ++nPlace)
        if (p == pObj)
            return CaptureAt(tmpl, nPlace);
    return CaptureAt(tmpl, -1);
}

TemplateSnapshot TemplateSnapshot::CaptureLikeThis(AdSenseTemplate &tmpl) const
{
    // Uses the same scope as this snapshot, so undoing a one-object step captures just that object
    // again.
    return CaptureAt(tmpl, m_nOnly);
}

TemplateSnapshot TemplateSnapshot::CaptureAt(AdSenseTemplate &tmpl, int nOnly)
{
    TemplateSnapshot state;
    AdObj *pCurrent = tmpl.GetCurrent();
    int nPlace = 0;
    for (AdObj *pObj = tmpl.GetFirst(); pObj; pObj = tmpl.GetNext(), ++nPlace) {
        if (pObj == pCurrent)
            state.m_nCurrent = nPlace;
        // The current object's place is counted over the whole list, even when only one object is
        // cloned.
        if (nOnly >= 0 && nPlace != nOnly)
            continue;
        // Only known kinds are held, so every object clones.
        std::unique_ptr<AdObj> pCopy(CloneObject(pObj));
        assert(pCopy);
        if (pCopy)
            state.m_objects.push_back(std::move(pCopy));
    }
    state.m_nCount = static_cast<unsigned>(nPlace);
    // One-object mode stands only when nOnly lay inside the list and its clone was made. Otherwise
    // the capture is redone whole, and that call, with nOnly -1, cannot recurse again.
    state.m_nOnly = nOnly < nPlace && state.m_objects.size() == 1 ? nOnly : -1;
    if (nOnly >= 0 && state.m_nOnly < 0)
        return CaptureAt(tmpl, -1);
    state.m_nMargins[0] = tmpl.GetMarginLeft();
    state.m_nMargins[1] = tmpl.GetMarginRight();
    state.m_nMargins[2] = tmpl.GetMarginTop();
    state.m_nMargins[3] = tmpl.GetMarginBottom();
    state.m_bTaken = true;
    return state;
}

void TemplateSnapshot::Restore(AdSenseTemplate &tmpl) const
{
    if (!m_bTaken)
        return;
    if (m_nOnly >= 0) {
        // The history steps through states in order, so the template holds the same list.
        assert(tmpl.GetCount() == m_nCount);
        if (tmpl.GetCount() != m_nCount)
            return;
        // A fresh clone goes in, so the snapshot keeps its own copy and can be restored again.
        tmpl.ReplaceObjectAt(static_cast<unsigned>(m_nOnly), CloneObject(m_objects[0].get()));
        int nPlace = 0;
        // When no place matches m_nCurrent, SetCurrent is not called.
        for (AdObj *pObj = tmpl.GetFirst(); pObj; pObj = tmpl.GetNext(), ++nPlace)
            if (nPlace == m_nCurrent) {
                tmpl.SetCurrent(pObj);
                break;
            }
    } else {
        std::vector<AdObj *> copies;
        copies.reserve(m_objects.size());
        for (const std::unique_ptr<AdObj> &pObj : m_objects) {
            if (AdObj *pCopy = CloneObject(pObj.get()))
                copies.push_back(pCopy);
        }
        tmpl.ReplaceObjects(copies.data(), static_cast<unsigned>(copies.size()), m_nCurrent);
    }
    tmpl.SetMarginLeft(m_nMargins[0]);
    tmpl.SetMarginRight(m_nMargins[1]);
    tmpl.SetMarginTop(m_nMargins[2]);
    tmpl.SetMarginBottom(m_nMargins[3]);
}

size_t TemplateSnapshot::GetMemoryBytes() const
{
    size_t nBytes = sizeof(*this) + m_objects.capacity() * sizeof(m_objects[0]);
    // A state holds only clones, and only known kinds clone.
    for (const std::unique_ptr<AdObj> &pObj : m_objects)
        nBytes += FindKind(pObj->GetType())->nBytes;
    return nBytes;
}

// A limit of zero is taken as one step.
TemplateHistory::TemplateHistory(size_t nMaxSteps) : m_nMaxSteps(nMaxSteps ? nMaxSteps : 1)
{
}

bool TemplateHistory::WillMerge(const void *pMergeKey) const
{
    const long long nDepth = static_cast<long long>(m_undo.size());
    // A merge needs four things: a key, an open merge (no undo, redo or save since the last
    // commit), the same key on the top step, and a top step that is not the saved state. The saved
    // state thus keeps a step of its own: saved at depth 3 with 3 steps, the next edit becomes a
    // new step.
    return pMergeKey && m_bMergeOpen && !m_undo.empty() && m_undo.back().pMergeKey == pMergeKey &&
           m_nSavedDepth != nDepth;
}

void TemplateHistory::Commit(const char *szLabel, TemplateSnapshot before, const void *pMergeKey)
{
    const bool bMerge = WillMerge(pMergeKey);
    const long long nDepth = static_cast<long long>(m_undo.size());
    // The saved state lay on the redo side, which a new step cuts off.
    if (m_nSavedDepth > nDepth)
        m_nSavedDepth = -1;
    // Redo is dropped even when the step merges, because any new edit ends the redo line.
    m_redo.clear();
    if (bMerge)
        return;  // the earlier step's "before" already covers this one
    // A state left untaken because the step was to merge: restoring nothing is no way back.
    assert(before.IsTaken());
    if (!before.IsTaken())
        return;
    m_undo.push_back(Step{szLabel ? szLabel : "", std::move(before), pMergeKey});
    m_bMergeOpen = true;
    if (m_undo.size() > m_nMaxSteps) {
        m_undo.pop_front();
        // The oldest state is gone; so is the saved one if that was it.
        m_nSavedDepth = m_nSavedDepth > 0 ? m_nSavedDepth - 1 : -1;
    }
}

const char *TemplateHistory::GetUndoLabel() const
{
    return m_undo.empty() ? "" : m_undo.back().label.c_str();
}

const char *TemplateHistory::GetRedoLabel() const
{
    return m_redo.empty() ? "" : m_redo.back().label.c_str();
}

bool TemplateHistory::Undo(AdSenseTemplate &tmpl)
{
    if (m_undo.empty())
        return false;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    // Captured before restoring, so the redo step can return to the state that was undone.
    TemplateSnapshot after = step.state.CaptureLikeThis(tmpl);
    step.state.Restore(tmpl);
    m_redo.push_back(Step{std::move(step.label), std::move(after), nullptr});
    // Closing the merge makes the next edit a step of its own rather than part of the one undone
    // or redone.
    m_bMergeOpen = false;
    UpdateModified(tmpl);
    return true;
}

bool TemplateHistory::Redo(AdSenseTemplate &tmpl)
{
    if (m_redo.empty())
        return false;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    TemplateSnapshot before = step.state.CaptureLikeThis(tmpl);
    step.state.Restore(tmpl);
    m_undo.push_back(Step{std::move(step.label), std::move(before), nullptr});
    m_bMergeOpen = false;
    UpdateModified(tmpl);
    return true;
}

void TemplateHistory::Clear()
{
    m_undo.clear();
    m_redo.clear();
    // An empty history counts as saved: depth 0 matches until a step is committed. The template's
    // modified flag is not touched here.
    m_nSavedDepth = 0;
    m_bMergeOpen = false;
}

void TemplateHistory::MarkSaved()
{
    m_nSavedDepth = static_cast<long long>(m_undo.size());
    m_bMergeOpen = false;
}

size_t TemplateHistory::GetMemoryBytes() const
{
    size_t nBytes = sizeof(*this);
    for (const Step &step : m_undo)
        nBytes += sizeof(step) + step.label.capacity() + step.state.GetMemoryBytes();
    for (const Step &step : m_redo)
        nBytes += sizeof(step) + step.label.capacity() + step.state.GetMemoryBytes();
    return nBytes;
}

void TemplateHistory::UpdateModified(AdSenseTemplate &tmpl) const
{
    // With m_nSavedDepth at -1 no depth matches, so the template stays modified until the next
    // save.
    tmpl.SetModified(static_cast<long long>(m_undo.size()) != m_nSavedDepth);
}
