// Every edit asks the main window to bring its views up to date; each view is touched only
// when what it shows changed, so an edit of one object costs the same in a template of ten
// objects or a thousand.
#include "MainWindowFixture.h"

#include <map>

#include "AdTemplate/AdObjects.h"
#include "TestSupport.h"

namespace {

// Counts the messages a control receives, by message.
class MessageCounter {
public:
    explicit MessageCounter(HWND hWnd) : m_hWnd(hWnd)
    {
        SetWindowSubclass(m_hWnd, Proc, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    ~MessageCounter() { RemoveWindowSubclass(m_hWnd, Proc, 1); }
    MessageCounter(const MessageCounter &) = delete;
    MessageCounter &operator=(const MessageCounter &) = delete;

    int Count(UINT uMsg) const
    {
        auto it = m_counts.find(uMsg);
        return it == m_counts.end() ? 0 : it->second;
    }
    void Reset() { m_counts.clear(); }

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR dwRef)
    {
        ++reinterpret_cast<MessageCounter *>(dwRef)->m_counts[uMsg];
        return DefSubclassProc(hWnd, uMsg, wParam, lParam);
    }
    HWND m_hWnd;
    std::map<UINT, int> m_counts;
};

// Forty texts in a grid beside the ad unit; the one in the middle is current.
class ViewUpdate : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        for (int i = 0; i < 40; ++i) {
            auto *pText = new AdText;
            const int x = 20 + (i % 8) * 90, y = 120 + (i / 8) * 40;
            pText->m_rcPos = {x, y, x + 80, y + 30};
            pText->SetName(("Text " + std::to_string(i + 1)).c_str());
            Tpl()->Add(pText);
            if (i == 20)
                m_pMiddle = pText;
        }
        Tpl()->SetCurrent(m_pMiddle);
        m_pForm->FillObjectList();
        m_pForm->RefreshViews();
        testsupport::PumpMessages();
    }
    void Nudge()
    {
        SendMessageA(m_pForm->GetAdEdit()->GetHandle(), WM_KEYDOWN, VK_RIGHT, 0);
        testsupport::PumpMessages();
    }
    std::string ShownCodeShouldBe()
    {
        return Tpl()->GetCode(m_pForm->GetSettings().AsyncCode ? AD_CODE_ASYNC : AD_CODE_SHOW_ADS);
    }
    AdText *m_pMiddle = nullptr;
};

}  // namespace

TEST_F(ViewUpdate, AnEditOfOneObjectTouchesOnlyTheViewsThatChanged)
{
    const std::string codeBefore = Text(IDC_MEMCODE);
    MessageCounter code(Ctl(IDC_MEMCODE)), objects(Ctl(IDC_CBCURROBJ)), formats(Ctl(IDC_CBADTYPE)),
        pubId(Ctl(IDC_EDTPUBID));

    m_pForm->RefreshViews();  // nothing changed
    Nudge();                  // inside the template's bounds: the page code stays the same
    Command(IDM_EDIT_UNDO);
    Command(IDM_EDIT_REDO);
    EXPECT_EQ(Text(IDC_MEMCODE), codeBefore);
    EXPECT_EQ(code.Count(WM_SETTEXT), 0);
    EXPECT_EQ(pubId.Count(WM_SETTEXT), 0);
    EXPECT_EQ(formats.Count(CB_SETCURSEL), 0);
    EXPECT_EQ(objects.Count(CB_RESETCONTENT), 0);
    // Undo and redo each bring back a copy of the nudged object: its item alone changes.
    EXPECT_EQ(objects.Count(CB_INSERTSTRING), 2);
    EXPECT_EQ(objects.Count(CB_DELETESTRING), 2);
    EXPECT_EQ(m_pForm->GetTemplate()->GetCurrent()->GetPos()->left, 20 + 4 * 90 + 1);
    pubId.Reset();
    m_pForm->RefreshViews();
    Nudge();
    EXPECT_EQ(pubId.Count(WM_GETTEXT) + pubId.Count(WM_GETTEXTLENGTH), 0)
        << "an ID edit nobody typed into is known without asking it";
    char szShown[64] = {};
    const LRESULT lSel = SendMessageA(Ctl(IDC_CBCURROBJ), CB_GETCURSEL, 0, 0);
    SendMessageA(Ctl(IDC_CBCURROBJ), CB_GETLBTEXT, lSel, reinterpret_cast<LPARAM>(szShown));
    EXPECT_STREQ(szShown, "Text 21");
    EXPECT_EQ(reinterpret_cast<AdObj *>(SendMessageA(Ctl(IDC_CBCURROBJ), CB_GETITEMDATA, lSel, 0)),
              Tpl()->GetCurrent());
}

TEST_F(ViewUpdate, ViewsStillFollowWhatDidChange)
{
    MessageCounter code(Ctl(IDC_MEMCODE)), objects(Ctl(IDC_CBCURROBJ)), formats(Ctl(IDC_CBADTYPE));
    // Wider margins change the page code's table size.
    Tpl()->SetMarginLeft(Tpl()->GetMarginLeft() + 5);
    m_pForm->RefreshViews();
    m_pForm->RefreshViews();
    // The hidden code box takes the code when it is read or its page shows, once.
    EXPECT_EQ(code.Count(WM_SETTEXT), 0);
    EXPECT_EQ(Text(IDC_MEMCODE), ShownCodeShouldBe());
    EXPECT_EQ(code.Count(WM_SETTEXT), 1);
    Tpl()->SetMarginRight(Tpl()->GetMarginRight() + 5);
    m_pForm->RefreshViews();
    Command(IDM_VIEW_CODE);
    ASSERT_EQ(m_pForm->GetActivePage(), TfmMain::PAGE_CODE);
    EXPECT_EQ(code.Count(WM_SETTEXT), 2) << "before the page is read or painted";
    EXPECT_EQ(Text(IDC_MEMCODE), ShownCodeShouldBe());
    Tpl()->SetMarginRight(Tpl()->GetMarginRight() + 5);
    m_pForm->RefreshViews();
    EXPECT_EQ(code.Count(WM_SETTEXT), 3) << "the code page in sight follows at once";
    Command(IDM_VIEW_EDITOR);
    Tpl()->GetAdSense()->SetFormat(2);
    m_pForm->RefreshViews();
    EXPECT_EQ(formats.Count(CB_SETCURSEL), 1);
    EXPECT_EQ(SendMessageA(Ctl(IDC_CBADTYPE), CB_GETCURSEL, 0, 0), 1);
    // Deleting an object refills the list.
    Tpl()->SetCurrent(m_pMiddle);
    Tpl()->Delete(m_pMiddle);
    m_pForm->FillObjectList();
    EXPECT_EQ(SendMessageA(Ctl(IDC_CBCURROBJ), CB_GETCOUNT, 0, 0), 40);
    EXPECT_GT(objects.Count(CB_RESETCONTENT), 0);
}
