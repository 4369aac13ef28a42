// Opening and saving a template of 100,000 objects: the status bar shows how far it has come,
// the window answers throughout, a close or the session's question that arrives meanwhile
// leaves the work whole, and the status bar is empty again afterwards.
#include "MainWindowFixture.h"

#include "AdTemplate/AdObjects.h"
#include "main/BusyProgress.h"

#include <atomic>
#include <set>
#include <string>

namespace {

// The system calls a window hung once it leaves messages waiting this long.
const UINT kHungMs = 5000;

// Asks the window from another thread, as the system and other programs do, while an
// operation runs on the window's thread: whether it answers, and what its status bar says.
class Watcher {
public:
    Watcher(HWND hMain, HWND hStatus) : m_hMain(hMain), m_hStatus(hStatus)
    {
        m_hThread = CreateThread(nullptr, 0, ThreadMain, this, 0, nullptr);
    }
    ~Watcher() { Stop(); }
    Watcher(const Watcher &) = delete;
    Watcher &operator=(const Watcher &) = delete;

    // The watcher may be waiting for the window's answer: the window's thread answers while
    // it waits for the watcher to end.
    void Stop()
    {
        m_bStop = true;
        while (m_hThread && MsgWaitForMultipleObjects(1, &m_hThread, FALSE, INFINITE,
                                                      QS_SENDMESSAGE) != WAIT_OBJECT_0) {
            MSG msg;
            PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        if (m_hThread)
            CloseHandle(m_hThread);
        m_hThread = nullptr;
    }

    int m_nAnswers = 0;
    int m_nTimeouts = 0;
    bool m_bCloseSent = false;
    std::set<std::string> m_texts;

private:
    static DWORD WINAPI ThreadMain(void *pWatcher)
    {
        static_cast<Watcher *>(pWatcher)->Watch();
        return 0;
    }
    void Watch()
    {
        for (int nLoop = 0; !m_bStop; ++nLoop) {
            DWORD_PTR nResult = 0;
            if (SendMessageTimeoutA(m_hMain, WM_NULL, 0, 0, SMTO_NORMAL, kHungMs, &nResult))
                ++m_nAnswers;
            else
                ++m_nTimeouts;
            // Now and then, as when another window moves off it: the window repaints, walking
            // the template.
            if (nLoop % 20 == 0)
                RedrawWindow(m_hMain, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
            char szText[256] = "";
            if (SendMessageTimeoutA(m_hStatus, WM_GETTEXT, sizeof(szText),
                                    reinterpret_cast<LPARAM>(szText), SMTO_NORMAL, kHungMs,
                                    &nResult) &&
                szText[0]) {
                m_texts.insert(szText);
                // Another program asks the window to close meanwhile, and the session asks
                // whether it may end (the window then writes its recovery copy).
                if (!m_bCloseSent) {
                    m_bCloseSent = true;
                    SendMessageTimeoutA(m_hMain, WM_CLOSE, 0, 0, SMTO_NORMAL, kHungMs, &nResult);
                    SendMessageTimeoutA(m_hMain, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, kHungMs,
                                        &nResult);
                }
            }
            Sleep(5);
        }
    }

    HWND m_hMain;
    HWND m_hStatus;
    std::atomic<bool> m_bStop{false};
    HANDLE m_hThread = nullptr;
};

// The progress shows from the first step: reading is far quicker than the 2 s a person waits
// for it, and the test is about what the window does then.
class LongOperationTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        BusyProgress::Timing timing;
        timing.dwCursorMs = 0;
        timing.dwProgressMs = 0;
        timing.dwAnswerMs = 20;
        m_previous = BusyProgress::SetTiming(timing);
    }
    void TearDown() override
    {
        BusyProgress::SetTiming(m_previous);
        MainWindowTest::TearDown();
    }

    BusyProgress::Timing m_previous;
};

void WriteManyObjects(const std::string &path, int nCount)
{
    AdSenseTemplate t;
    t.New();
    for (int i = 0; i < nCount; ++i) {
        AdText *pText = new AdText;
        RECT rc = {10 + i % 700, 10 + i % 80, 50 + i % 700, 20 + i % 80};
        pText->SetPos(&rc);
        t.Add(pText);
    }
    ASSERT_TRUE(t.SaveAs(path.c_str()));
}

}  // namespace

TEST_F(LongOperationTest, OpenAndSaveShowProgressAnswerAndRefuseToClose)
{
    const std::string path = OutputPath("many objects.atp");
    WriteManyObjects(path, 100000);
    HWND hStatus = Ctl(IDC_STATUSBAR);
    ASSERT_TRUE(hStatus);

    const struct {
        const char *szWhat;
        bool (*run)(TfmMain &form, const std::string &path);
    } operations[] = {
        {"Opening template",
         [](TfmMain &form, const std::string &p) { return form.OpenTemplate(p.c_str()); }},
        {"Saving template",
         [](TfmMain &form, const std::string &p) { return form.WriteTemplate(p.c_str()); }},
    };
    for (const auto &op : operations) {
        SCOPED_TRACE(op.szWhat);
        // Unsaved changes: the session's question makes the window write a recovery copy.
        Tpl()->SetModified(true);
        Watcher watcher(Main(), hStatus);
        const bool bDone = op.run(*m_pForm, path);
        watcher.Stop();
        EXPECT_TRUE(bDone);
        EXPECT_EQ(watcher.m_nTimeouts, 0) << "the window stopped answering";
        EXPECT_GT(watcher.m_nAnswers, 0);
        ASSERT_FALSE(watcher.m_texts.empty()) << "no progress in the status bar";
        for (const std::string &text : watcher.m_texts)
            EXPECT_EQ(text.rfind(std::string(op.szWhat) + "... ", 0), 0u) << text;
        EXPECT_EQ(Text(IDC_STATUSBAR), "") << "the status bar is empty again";
        // The close was refused: the window and the template it just took are still there.
        EXPECT_TRUE(watcher.m_bCloseSent);
        ASSERT_TRUE(IsWindow(Main()));
        EXPECT_EQ(Tpl()->GetCount(), 100001u);
        // What the window did meanwhile (paints walk the objects too) left the work whole:
        // the file holds every object.
        AdSenseTemplate written;
        ASSERT_TRUE(written.Open(path.c_str()));
        EXPECT_EQ(written.GetCount(), 100001u);
    }
    EXPECT_TRUE(g_prompts.messages.empty());
}
