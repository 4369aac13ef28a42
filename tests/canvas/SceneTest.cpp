// The editing canvas keeps a picture of the objects that stay put during a drag or a nudge
// and draws only the current object and the ad unit on top. These cases check that the
// kept scene is used, and that it is never shown once it no longer matches the template.
#include "CanvasFixture.h"

#include "AdTemplate/AdObjClone.h"
#include "AdTemplate/ObjectOrder.h"
#include "PixelCanvas.h"

#include <functional>

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 200, 0);
const COLORREF kBlue = RGB(0, 0, 220);
const int o = AdEdit::RulerSize;

// F1 (red) and F2 (green) stand still; M (blue) is current and moves.
class Scene : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        m_pF1 = AddFrame({100, 150, 200, 250}, kRed);
        m_pF2 = AddFrame({300, 150, 400, 250}, kGreen);
        m_pMoving = AddFrame({500, 150, 560, 210}, kBlue);
        m_pEdit->Refresh();
    }
    COLORREF ShownAt(int tx, int ty) { return Capture(Canvas())->At(tx + o, ty + o); }

    AdFrame *m_pF1 = nullptr;
    AdFrame *m_pF2 = nullptr;
    AdFrame *m_pMoving = nullptr;
};

}  // namespace

TEST_F(Scene, ADragDrawsOnlyWhatMovesOverTheKeptScene)
{
    // A change made behind the canvas's back to an object that stays put does not show
    // while the kept scene serves: proof that the other objects are not drawn again.
    m_pF1->m_crBack = kGreen;
    m_pF1->UpdateBrush();
    Press(530, 180);
    MoveTo(540, 190);
    EXPECT_EQ(ShownAt(150, 200), kRed) << "drawn from the kept scene";
    EXPECT_EQ(ShownAt(545, 200), kBlue);
    EXPECT_EQ(ShownAt(505, 155), RGB(255, 255, 255)) << "the old place is clear";
    Release(540, 190);
    m_pEdit->ForgetScene();
    m_pEdit->Refresh();
    EXPECT_EQ(ShownAt(150, 200), kGreen);
}

TEST_F(Scene, IsDrawnAgainWheneverTheObjectsThatStayPutChange)
{
    struct Case {
        const char *szName;
        std::function<void()> change;
        int tx, ty;
        COLORREF crExpected;
    };
    const Case cases[] = {
        {"another object made current", [this] { m_tpl.SetCurrent(m_pF1); }, 515, 165, kBlue},
        {"an object that stays put moved", [this] { OffsetRect(&m_pF2->m_rcPos, 0, 100); }, 350,
         320, kGreen},
        {"an object that stays put replaced by a changed copy (undo)",
         [this] {
             auto *pCopy = static_cast<AdFrame *>(CloneObject(m_pF1));
             pCopy->m_crBack = kBlue;
             pCopy->UpdateBrush();
             ASSERT_TRUE(m_tpl.ReplaceObjectAt(1, pCopy));
             m_pF1 = pCopy;
         },
         150, 200, kBlue},
        {"an object deleted", [this] { m_tpl.Delete(m_pF2); }, 350, 200, RGB(255, 255, 255)},
        {"the canvas scrolled", [this] { Scroll(WM_VSCROLL, SB_LINEDOWN); }, 150, 200 + 5, kRed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.szName);
        TearDown();
        SetUp();
        ASSERT_EQ(ShownAt(150, 200), kRed);
        c.change();
        m_pEdit->Refresh();
        // Scrolling shifts the view: the point is read where the template point now shows.
        EXPECT_EQ(Capture(Canvas())->At(c.tx + o, c.ty + o - m_pEdit->GetScrollY()), c.crExpected);
    }
}

TEST_F(Scene, ATemplateOpenedInPlaceOfAnotherIsNeverShownFromTheOldScene)
{
    // The same objects in the same places, once more, as after New and Open: only the
    // colour differs, and the objects are new ones even where memory is reused.
    AdObj *objects[] = {CloneObject(m_tpl.GetAdSense()), CloneObject(m_pF1), CloneObject(m_pF2),
                        CloneObject(m_pMoving)};
    static_cast<AdFrame *>(objects[1])->m_crBack = kBlue;
    static_cast<AdFrame *>(objects[1])->UpdateBrush();
    m_tpl.ReplaceObjects(objects, 4, 3);
    m_pEdit->Refresh();
    EXPECT_EQ(ShownAt(150, 200), kBlue);
}

// Undo of a drag puts a copy of the moved object in its place: the objects that stayed put
// are the same ones, so the kept scene serves and only the copy is drawn.
TEST_F(Scene, UndoOfADragDrawsOnlyTheObjectItBroughtBack)
{
    m_pF1->m_crBack = kGreen;  // behind the canvas's back: shows only if F1 is drawn again
    m_pF1->UpdateBrush();
    auto *pCopy = static_cast<AdFrame *>(CloneObject(m_pMoving));
    OffsetRect(&pCopy->m_rcPos, 0, 100);
    ASSERT_TRUE(m_tpl.ReplaceObjectAt(3, pCopy));
    ASSERT_EQ(m_tpl.GetCurrent(), pCopy);
    m_pEdit->Refresh();
    EXPECT_EQ(ShownAt(150, 200), kRed) << "drawn from the kept scene";
    EXPECT_EQ(ShownAt(530, 280), kBlue);
    EXPECT_EQ(ShownAt(530, 180), RGB(255, 255, 255));
}

// The current object keeps its place in the drawing order: what lies in front of it covers
// it, and a change of the order shows at the next paint.
TEST_F(Scene, AChangeOfTheOrderShowsAtOnceWhileTheObjectStaysCurrent)
{
    m_pMoving->m_rcPos = {150, 200, 250, 300};  // over F1's lower right quarter
    m_pEdit->Refresh();
    EXPECT_EQ(ShownAt(175, 225), kBlue);
    struct Case {
        const char *szWhat;
        OrderMove nMove;
        COLORREF crOverlap;
    };
    const Case kCases[] = {
        {"sent to the back", ORDER_TO_BACK, kRed},
        {"brought forward past F1", ORDER_FORWARD, kBlue},
        {"sent backward behind F1", ORDER_BACKWARD, kRed},
        {"brought to the front", ORDER_TO_FRONT, kBlue},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.szWhat);
        ASSERT_TRUE(MoveCurrent(&m_tpl, c.nMove));
        ASSERT_EQ(m_tpl.GetCurrent(), m_pMoving);
        m_pEdit->Refresh();
        EXPECT_EQ(ShownAt(175, 225), c.crOverlap);
        EXPECT_EQ(ShownAt(225, 275), kBlue) << "where F1 does not reach";
    }
}

TEST_F(Scene, ADragUnderObjectsInFrontOfTheDraggedOneDrawsThemOverIt)
{
    // F1 is current and dragged under M, which lies in front of it in the list. Its top stays
    // on the others' tops, where snapping's guide line would cross the pixels read here.
    m_pEdit->SetSnapping(false);
    m_tpl.SetCurrent(m_pF1);
    m_pEdit->Refresh();
    Press(150, 200);
    for (int dx : {100, 380}) {
        SCOPED_TRACE(dx);
        MoveTo(150 + dx, 200);
        const RECT rcF1 = {100 + dx, 150, 200 + dx, 250};
        ASSERT_TRUE(RectIs(*m_pF1->GetPos(), rcF1));
        EXPECT_EQ(ShownAt(150, 200), RGB(255, 255, 255)) << "the old place is clear";
        EXPECT_EQ(ShownAt(rcF1.left + 10, 240), kRed);
    }
    EXPECT_EQ(ShownAt(530, 180), kBlue) << "M stays in front of the dragged frame";
    EXPECT_EQ(ShownAt(350, 200), kGreen) << "F2 from the scene behind";
    Release(530, 200);
    m_pEdit->ForgetScene();
    m_pEdit->Refresh();
    EXPECT_EQ(ShownAt(530, 180), kBlue);
    EXPECT_EQ(ShownAt(490, 240), kRed);
}

TEST_F(Scene, ObjectsInFrontOfADraggedOneComeFromTheirKeptLayerAsAFullPaintDrawsThem)
{
    AdText *pText = AddText({240, 170, 330, 200}, RGB(255, 255, 0));
    pText->SetText("Wg");
    pText->m_lf.lfHeight = -24;
    pText->UpdateFont();
    m_pEdit->SetSnapping(false);  // a guide line would cross the pixels compared
    m_tpl.SetCurrent(m_pF1);
    m_pEdit->Refresh();
    Press(150, 200);
    MoveTo(290, 200);  // F1 now lies under the text and over F2
    const auto duringDrag = Capture(Canvas());
    // M is drawn from the layer kept at the first step, not again: its new colour does not
    // show while the drag goes on.
    MoveTo(560, 200);
    m_pMoving->m_crBack = m_pMoving->m_crLine = kGreen;
    m_pMoving->UpdateBrush();
    MoveTo(561, 200);
    EXPECT_EQ(ShownAt(540, 170), kBlue) << "M from the kept layer";
    MoveTo(290, 200);
    const auto back = Capture(Canvas());
    Release(290, 200);
    m_pMoving->m_crBack = m_pMoving->m_crLine = kBlue;
    m_pMoving->UpdateBrush();

    // The same place drawn whole, with no object live: every pixel of F1's inside and of
    // the text over it as during the drag.
    m_tpl.SetCurrent(m_tpl.GetAdSense());
    m_pEdit->ForgetScene();
    m_pEdit->Refresh();
    const auto whole = Capture(Canvas());
    const RECT rcInside = {244 + o, 154 + o, 336 + o, 246 + o};
    for (int y = rcInside.top; y < rcInside.bottom; ++y)
        for (int x = rcInside.left; x < rcInside.right; ++x) {
            ASSERT_EQ(duringDrag->At(x, y), whole->At(x, y)) << x << "," << y;
            ASSERT_EQ(back->At(x, y), whole->At(x, y)) << x << "," << y;
        }
    EXPECT_EQ(ShownAt(320, 230), kGreen) << "F2, in front, over F1";
    EXPECT_EQ(ShownAt(280, 185), RGB(255, 255, 0)) << "the text over F1";
}

// Where the objects in front drew is found from the two drawings of their layer: a white one
// differs only over black, a black one only over white, and both must still cover.
TEST_F(Scene, WhiteAndBlackObjectsInFrontCoverADraggedOne)
{
    m_pF2->m_crBack = m_pF2->m_crLine = RGB(255, 255, 255);
    m_pF2->UpdateBrush();
    m_pMoving->m_crBack = m_pMoving->m_crLine = RGB(0, 0, 0);
    m_pMoving->UpdateBrush();
    m_pEdit->SetSnapping(false);
    m_tpl.SetCurrent(m_pF1);
    m_pEdit->Refresh();
    Press(150, 200);
    MoveTo(330, 200);  // F1 now reaches under F2 (white) and M (black)
    EXPECT_EQ(ShownAt(320, 200), RGB(255, 255, 255)) << "the white F2 over F1";
    MoveTo(490, 180);
    EXPECT_EQ(ShownAt(520, 190), RGB(0, 0, 0)) << "the black M over F1";
    EXPECT_EQ(ShownAt(460, 190), kRed) << "F1 itself beside M";
    Release(490, 180);
}
