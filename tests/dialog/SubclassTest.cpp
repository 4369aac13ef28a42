// The subclass every patched control is built on: a control keeps its own handling and its
// text's form, the data is found again only on the control that carries it, and the link
// goes with the window however other subclasses were stacked on it.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <vector>

#include "misc/Subclass.h"

namespace {

struct Seen {
    std::vector<UINT> messages;
    bool bDestroyed = false;
};

LRESULT CALLBACK NoteProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR nId,
                          DWORD_PTR dwData)
{
    auto *pSeen = reinterpret_cast<Seen *>(dwData);
    pSeen->messages.push_back(uMsg);
    if (uMsg == WM_NCDESTROY)
        pSeen->bDestroyed = true;
    // Digits only, as the integer fields take keys: what the subclass keeps never arrives.
    if (uMsg == WM_CHAR && nId == 1 && (wParam < '0' || wParam > '9'))
        return 0;
    return subclass::CallNext(hWnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK OtherProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    return subclass::CallNext(hWnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK StackedProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR dwData)
{
    if (uMsg == WM_NCDESTROY)
        *reinterpret_cast<bool *>(dwData) = true;
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}

class Subclass : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_hEdit)
            DestroyWindow(m_hEdit);
    }
    HWND MakeEdit(bool bUnicode)
    {
        m_hEdit = bUnicode ? CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 100, 20, nullptr,
                                             nullptr, GetModuleHandleW(nullptr), nullptr)
                           : CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 100, 20, nullptr,
                                             nullptr, GetModuleHandleA(nullptr), nullptr);
        return m_hEdit;
    }
    void Destroy()
    {
        DestroyWindow(m_hEdit);
        m_hEdit = nullptr;
    }
    HWND m_hEdit = nullptr;
};

}  // namespace

TEST_F(Subclass, TheControlKeepsItsOwnHandlingAndTheFormOfItsText)
{
    // An edit made through the ANSI call may still be a Unicode window.
    for (bool bUnicode : {true, false}) {
        SCOPED_TRACE(bUnicode ? "made Unicode" : "made ANSI");
        HWND hEdit = MakeEdit(bUnicode);
        ASSERT_TRUE(hEdit);
        Seen seen;
        const BOOL bWasUnicode = IsWindowUnicode(hEdit);
        ASSERT_TRUE(subclass::Attach(hEdit, NoteProc, 1, reinterpret_cast<DWORD_PTR>(&seen)));
        EXPECT_EQ(bWasUnicode, IsWindowUnicode(hEdit));

        // Text outside any code page survives a Unicode edit's subclass whole.
        if (bWasUnicode) {
            const wchar_t szText[] = L"\u20AC \u4E2D\u6587";
            SendMessageW(hEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(szText));
            wchar_t szRead[16] = {};
            GetWindowTextW(hEdit, szRead, 16);
            EXPECT_STREQ(szText, szRead);
        }
        SetWindowTextA(hEdit, "");
        for (char ch : {'4', 'x', '2'})
            SendMessageA(hEdit, WM_CHAR, static_cast<WPARAM>(ch), 1);
        char szDigits[8] = {};
        GetWindowTextA(hEdit, szDigits, sizeof(szDigits));
        EXPECT_STREQ("42", szDigits);
        EXPECT_FALSE(seen.messages.empty());

        Destroy();
        EXPECT_TRUE(seen.bDestroyed);
    }
}

TEST_F(Subclass, DataIsFoundOnlyOnTheControlThatCarriesIt)
{
    HWND hEdit = MakeEdit(true);
    ASSERT_TRUE(hEdit);
    Seen seen;
    DWORD_PTR dwData = 0;
    EXPECT_FALSE(subclass::DataOf(hEdit, NoteProc, &dwData)) << "nothing attached yet";
    ASSERT_TRUE(subclass::Attach(hEdit, NoteProc, 0, reinterpret_cast<DWORD_PTR>(&seen)));
    ASSERT_TRUE(subclass::DataOf(hEdit, NoteProc, &dwData));
    EXPECT_EQ(reinterpret_cast<DWORD_PTR>(&seen), dwData);
    EXPECT_FALSE(subclass::DataOf(hEdit, OtherProc, &dwData)) << "another procedure's";
    EXPECT_FALSE(subclass::Attach(hEdit, OtherProc, 0, 0)) << "one subclass of this kind";

    // A window keeping a pointer of its own in its user data is no subclass.
    HWND hOther = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(hOther);
    int nOwn = 7;
    SetWindowLongPtrW(hOther, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&nOwn));
    EXPECT_FALSE(subclass::DataOf(hOther, NoteProc, &dwData));
    EXPECT_FALSE(subclass::Attach(hOther, NoteProc, 0, 0));
    DestroyWindow(hOther);

    Destroy();
    EXPECT_FALSE(subclass::DataOf(hEdit, NoteProc, &dwData)) << "gone with its window";
}

// The spin button of an integer field subclasses its buddy edit after the field did.
TEST_F(Subclass, ASubclassStackedLaterGoesWithTheWindowToo)
{
    HWND hEdit = MakeEdit(true);
    ASSERT_TRUE(hEdit);
    Seen seen;
    bool bStackedDestroyed = false;
    ASSERT_TRUE(subclass::Attach(hEdit, NoteProc, 1, reinterpret_cast<DWORD_PTR>(&seen)));
    ASSERT_TRUE(
        SetWindowSubclass(hEdit, StackedProc, 1, reinterpret_cast<DWORD_PTR>(&bStackedDestroyed)));
    SendMessageA(hEdit, WM_CHAR, 'x', 1);
    SendMessageA(hEdit, WM_CHAR, '5', 1);
    char szText[8] = {};
    GetWindowTextA(hEdit, szText, sizeof(szText));
    EXPECT_STREQ("5", szText) << "both procedures see each message, in order";
    Destroy();
    EXPECT_TRUE(seen.bDestroyed);
    EXPECT_TRUE(bStackedDestroyed);
}
