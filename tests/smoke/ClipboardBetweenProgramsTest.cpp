// An object copied in one running program pastes, picture and all, in a second one: two
// real ornamo.exe processes and the clipboard between them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "PngBytes.h"
#include "RunningProgram.h"
#include "TestSupport.h"
#include "main/ClipboardData.h"
#include "resource.h"

namespace {

// A command as the menu sends it; answered once the program has run it.
bool RunCommand(HWND hMain, int nId)
{
    DWORD_PTR nResult = 0;
    return SendMessageTimeoutA(hMain, WM_COMMAND, MAKEWPARAM(nId, 0), 0, SMTO_ABORTIFHUNG,
                               RunningProgram::kWindowTimeoutMs, &nResult) != 0;
}

// The files of a program's Temp folder that hold these bytes.
int CopiesHolding(const std::string &folder, const std::string &bytes)
{
    int n = 0;
    for (const std::string &name : testsupport::FilesIn(folder + "Temp\\"))
        n += testsupport::ReadFileBytes(folder + "Temp\\" + name) == bytes;
    return n;
}

// The clipboard needs a window of ours to own what the test puts on it.
class OwnerWindow {
public:
    OwnerWindow()
        : m_hWnd(
              CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr))
    {
    }
    ~OwnerWindow() { DestroyWindow(m_hWnd); }
    OwnerWindow(const OwnerWindow &) = delete;
    OwnerWindow &operator=(const OwnerWindow &) = delete;
    HWND Get() const { return m_hWnd; }

private:
    HWND m_hWnd;
};

}  // namespace

TEST(ClipboardBetweenPrograms, AnObjectCopiedInOneProgramPastesWithItsPictureInAnother)
{
    OwnerWindow owner;
    ASSERT_NE(owner.Get(), nullptr);
    const std::string png = testsupport::PngBytes(41, 17, RGB(20, 160, 40));

    RunningProgram first, second;
    HWND hFirst = first.StartMainWindow("clipboard_first");
    HWND hSecond = second.StartMainWindow("clipboard_second");
    ASSERT_TRUE(hFirst && hSecond);

    // The first program takes a picture from "another program" and copies its object.
    ASSERT_TRUE(clipboard::Put(owner.Get(), clipboard::PngFormat(), png));
    ASSERT_TRUE(RunCommand(hFirst, IDM_EDIT_PASTE));
    ASSERT_EQ(CopiesHolding(first.Folder(), png), 1) << "the first program holds no picture";
    ASSERT_TRUE(RunCommand(hFirst, IDM_EDIT_COPY));
    const std::string copied = clipboard::Get(owner.Get(), clipboard::ObjectFormat());
    ASSERT_NE(copied.find(png), std::string::npos) << "the picture's bytes travel in the object";

    // The second one pastes it: its own copy of the picture, under its own name.
    ASSERT_TRUE(RunCommand(hSecond, IDM_EDIT_PASTE));
    EXPECT_EQ(CopiesHolding(second.Folder(), png), 1);
    // What the second program now holds, as it copies it back.
    ASSERT_TRUE(clipboard::Put(owner.Get(), CF_TEXT, std::string("nothing") + '\0'));
    ASSERT_TRUE(RunCommand(hSecond, IDM_EDIT_COPY));
    const std::string pasted = clipboard::Get(owner.Get(), clipboard::ObjectFormat());
    ASSERT_FALSE(pasted.empty()) << "the second program has no object to copy";
    EXPECT_NE(pasted.find(png), std::string::npos);
    // The record's type code follows the tag and the length: a picture.
    ASSERT_GT(pasted.size(), 24u);
    EXPECT_EQ(pasted.substr(20, 4), std::string("\x01\0\0\0", 4));
    EXPECT_NE(RunningProgram::TextOf(hSecond).find(" * "), std::string::npos)
        << "the paste changed the second template";
}
