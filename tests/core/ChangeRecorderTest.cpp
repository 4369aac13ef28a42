// The change recorder: begin, commit and cancel of a change, a drag as one step taken only
// when its object moved, and nudges of one object merged into one step.
#include <gtest/gtest.h>

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "main/ChangeRecorder.h"

#include <string>
#include <vector>

namespace {

class ChangeRecorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_template.New();
        m_pText = new AdText;
        m_pText->SetName("Text 1");
        const RECT rc = {100, 100, 150, 120};
        m_pText->SetPos(&rc);
        ASSERT_TRUE(m_template.Add(m_pText));
        m_pOther = new AdText;
        m_pOther->SetName("Text 2");
        m_pOther->SetPos(&rc);
        ASSERT_TRUE(m_template.Add(m_pOther));
    }

    // Moves an object as a drag step or a nudge does.
    static void Move(AdObj *pObj, int dx)
    {
        RECT rc = *pObj->GetPos();
        OffsetRect(&rc, dx, 0);
        pObj->SetPos(&rc);
    }

    void Nudge(AdObj *pObj, int dx)
    {
        m_recorder.Begin(&m_template, pObj, pObj);
        Move(pObj, dx);
        m_recorder.Commit(ChangeRecorder::MoveLabel(*pObj).c_str(), pObj);
    }

    // The left side of the object named szName, found afresh: undo replaces the objects.
    LONG LeftOf(const char *szName)
    {
        for (AdObj *p = m_template.GetFirst(); p; p = m_template.GetNext())
            if (std::string(p->GetName()) == szName)
                return p->GetPos()->left;
        return -1;
    }

    TemplateHistory &History() { return m_recorder.GetHistory(); }

    AdSenseTemplate m_template;
    AdText *m_pText = nullptr;
    AdText *m_pOther = nullptr;
    ChangeRecorder m_recorder;
};

}  // namespace

TEST_F(ChangeRecorderTest, ADragOfManyStepsIsOneStepBackToWhereItStarted)
{
    m_recorder.BeginDrag(&m_template, m_pText);
    EXPECT_TRUE(m_recorder.IsDragging());
    for (int i = 0; i < 5; ++i) {
        Move(m_pText, 3);
        m_recorder.NoteDragStep();
    }
    m_recorder.EndDrag(m_pText);
    EXPECT_FALSE(m_recorder.IsDragging());
    EXPECT_FALSE(m_recorder.IsOpen());
    ASSERT_EQ(History().GetUndoCount(), 1u);
    EXPECT_STREQ(History().GetUndoLabel(), "Move Text 1");
    ASSERT_TRUE(History().Undo(m_template));
    EXPECT_EQ(LeftOf("Text 1"), 100);
}

TEST_F(ChangeRecorderTest, ADragThatMovedNothingOrLostItsObjectLeavesNoStep)
{
    struct Case {
        const char *szName;
        bool bMoved;
        bool bObjectAtEnd;
    } cases[] = {{"pressed and released", false, true}, {"moved, no current object", true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.szName);
        m_recorder.BeginDrag(&m_template, m_pText);
        if (c.bMoved)
            m_recorder.NoteDragStep();
        m_recorder.EndDrag(c.bObjectAtEnd ? m_pText : nullptr);
        EXPECT_FALSE(m_recorder.IsDragging());
        EXPECT_FALSE(m_recorder.IsOpen());
        EXPECT_EQ(History().GetUndoCount(), 0u);
    }
}

TEST_F(ChangeRecorderTest, ADragAfterAnEmptyOneStartsFromItsOwnState)
{
    m_recorder.BeginDrag(&m_template, m_pText);
    m_recorder.EndDrag(m_pText);
    Move(m_pText, 50);  // a change no step recorded
    m_recorder.BeginDrag(&m_template, m_pText);
    Move(m_pText, 7);
    m_recorder.NoteDragStep();
    m_recorder.EndDrag(m_pText);
    ASSERT_TRUE(History().Undo(m_template));
    EXPECT_EQ(LeftOf("Text 1"), 150);
}

TEST_F(ChangeRecorderTest, NudgesOfOneObjectMergeUntilAnotherStepComesBetween)
{
    Nudge(m_pText, 1);
    Nudge(m_pText, 1);
    Nudge(m_pText, 10);
    ASSERT_EQ(History().GetUndoCount(), 1u);
    EXPECT_STREQ(History().GetUndoLabel(), "Move Text 1");

    Nudge(m_pOther, 1);
    EXPECT_EQ(History().GetUndoCount(), 2u);
    EXPECT_STREQ(History().GetUndoLabel(), "Move Text 2");

    // A drag is a step of its own: the nudges after it start a new one.
    m_recorder.BeginDrag(&m_template, m_pOther);
    Move(m_pOther, 5);
    m_recorder.NoteDragStep();
    m_recorder.EndDrag(m_pOther);
    Nudge(m_pOther, 1);
    EXPECT_EQ(History().GetUndoCount(), 4u);

    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(History().Undo(m_template));
    EXPECT_EQ(LeftOf("Text 1"), 100);
    EXPECT_EQ(LeftOf("Text 2"), 100);
}

TEST_F(ChangeRecorderTest, ACancelledChangeLeavesNoStepAndAStrayCommitRecordsNothing)
{
    m_recorder.Begin(&m_template);
    EXPECT_TRUE(m_recorder.IsOpen());
    Move(m_pText, 9);
    m_recorder.Cancel();
    EXPECT_FALSE(m_recorder.IsOpen());
    m_recorder.Commit("Stray", nullptr);
    EXPECT_EQ(History().GetUndoCount(), 0u);
}

TEST_F(ChangeRecorderTest, ABeginWhileAChangeIsOpenKeepsTheFirstState)
{
    m_recorder.Begin(&m_template);
    Move(m_pText, 4);
    m_recorder.Begin(&m_template);
    Move(m_pText, 4);
    m_recorder.Commit("Move Text 1", nullptr);
    ASSERT_EQ(History().GetUndoCount(), 1u);
    ASSERT_TRUE(History().Undo(m_template));
    EXPECT_EQ(LeftOf("Text 1"), 100);
}

TEST_F(ChangeRecorderTest, WithoutATemplateNothingBegins)
{
    m_recorder.Begin(nullptr);
    EXPECT_FALSE(m_recorder.IsOpen());
    m_recorder.Commit("Nothing", nullptr);
    m_recorder.BeginDrag(nullptr, m_pText);
    m_recorder.NoteDragStep();
    m_recorder.EndDrag(m_pText);
    EXPECT_EQ(History().GetUndoCount(), 0u);
}

// A drag, a nudge or a dialog of one object keeps that object's state alone: undo and redo
// put it back and leave every other object as it was, the very same objects (the editing
// canvas keeps its picture of them).
TEST_F(ChangeRecorderTest, AStepOfOneObjectTakesBackOnlyThatObject)
{
    m_template.SetCurrent(m_pText);
    const RECT rcOther = *m_pOther->GetPos();
    m_recorder.BeginDrag(&m_template, m_pText);
    Move(m_pText, 30);
    m_recorder.NoteDragStep();
    m_recorder.EndDrag(m_pText);
    m_recorder.Begin(&m_template, m_pText, m_pText);  // nudged after the drag
    Move(m_pText, 1);
    m_recorder.Commit("Move Text 1", m_pText);
    ASSERT_EQ(History().GetUndoCount(), 2u);

    // Objects are told apart by serial: a copy may well be made where a freed one was.
    std::vector<unsigned long long> before;
    for (AdObj *p = m_template.GetFirst(); p; p = m_template.GetNext())
        before.push_back(p->GetSerial());
    const unsigned long long nMoved = m_pText->GetSerial();
    ASSERT_TRUE(History().Undo(m_template));
    ASSERT_TRUE(History().Undo(m_template));
    EXPECT_EQ(LeftOf("Text 1"), 100);
    std::vector<AdObj *> after;
    for (AdObj *p = m_template.GetFirst(); p; p = m_template.GetNext())
        after.push_back(p);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        if (before[i] == nMoved)
            EXPECT_NE(after[i]->GetSerial(), before[i]) << "a copy takes the moved object's place";
        else
            EXPECT_EQ(after[i]->GetSerial(), before[i]) << i;
    }
    EXPECT_EQ(m_template.GetCurrent(), after[1]);
    EXPECT_TRUE(after[1]->IsSelected());
    EXPECT_EQ(m_template.GetAdSense(), after[0]);
    EXPECT_TRUE(EqualRect(m_pOther->GetPos(), &rcOther));

    ASSERT_TRUE(History().Redo(m_template));
    ASSERT_TRUE(History().Redo(m_template));
    EXPECT_EQ(LeftOf("Text 1"), 131);
    EXPECT_EQ(m_pOther, m_template.GetLast());
}

// A step of one object taken while another was current brings that one back as current.
TEST_F(ChangeRecorderTest, AStepOfOneObjectRestoresWhichObjectWasCurrent)
{
    m_template.SetCurrent(m_pOther);
    m_recorder.Begin(&m_template, m_pText);
    Move(m_pText, 5);
    m_template.SetCurrent(m_pText);
    m_recorder.Commit("Change Text 1", nullptr);
    ASSERT_TRUE(History().Undo(m_template));
    EXPECT_EQ(m_template.GetCurrent(), m_pOther);
    EXPECT_TRUE(m_pOther->IsSelected());
    EXPECT_EQ(LeftOf("Text 1"), 100);
}
