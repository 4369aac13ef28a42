// The built program itself, started the way a user starts it: from a fresh program folder
// holding only ornamo.exe, Pictra.dll and a settings file.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/Pictra.h"
#include "PictraUtil.h"
#include "RunningProgram.h"
#include "TestSupport.h"

namespace {

const char kWizardTitle[] = "Ornamo Wizard";

class ProgramStart : public ::testing::Test {
protected:
    void Prepare(const char *name, int nStartup, const std::string &extraSettings = "")
    {
        ASSERT_TRUE(m_program.Prepare(name, nStartup, extraSettings));
        m_folder = m_program.Folder();
    }
    void Start(const std::string &arguments = "") { ASSERT_TRUE(m_program.Start(arguments)); }
    HWND WaitForWindow(const std::string &title) { return m_program.WaitForWindow(title); }
    std::string NewTemplateTitle() const { return m_program.NewTemplateTitle(); }
    // A close as the user makes it; the program must end by itself with exit code 0.
    void CloseAndExpectCleanExit(HWND hMain)
    {
        PostMessageA(hMain, WM_CLOSE, 0, 0);
        ASSERT_TRUE(m_program.WaitForExit());
        EXPECT_EQ(0u, m_program.ExitCode());
    }

    RunningProgram m_program;
    std::string m_folder;
};

}  // namespace

TEST_F(ProgramStart, WithoutTheWizardShowsANewTemplateAndClosesCleanly)
{
    Prepare("start_plain", 0);
    Start();
    HWND hMain = WaitForWindow(NewTemplateTitle());
    ASSERT_NE(nullptr, hMain);
    CloseAndExpectCleanExit(hMain);
    // The start made the program's folders.
    const DWORD dwAttr = GetFileAttributesA((m_folder + "Temp").c_str());
    EXPECT_TRUE(dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_DIRECTORY));
}

TEST_F(ProgramStart, WithTheWizardShowsItFirst)
{
    Prepare("start_wizard", 1);
    Start();
    HWND hWizard = WaitForWindow(kWizardTitle);
    ASSERT_NE(nullptr, hWizard);
    // Closed by its title bar, the wizard leaves a new template behind.
    PostMessageA(hWizard, WM_CLOSE, 0, 0);
    HWND hMain = WaitForWindow(NewTemplateTitle());
    ASSERT_NE(nullptr, hMain);
    CloseAndExpectCleanExit(hMain);
}

// What a double-click on a template in Explorer does: the association passes the path, quoted.
// The template opens even where the wizard would have come first.
TEST_F(ProgramStart, OpensTheTemplateOnItsCommandLine)
{
    Prepare("start_with_file", 1);
    const std::string path = m_folder + "My Templates\\Shop Banner.atp";
    CreateDirectoryA((m_folder + "My Templates").c_str(), nullptr);
    {
        AdSenseTemplate made;
        made.New();
        ASSERT_TRUE(made.SaveAs(path.c_str()));
    }
    Start("\"" + path + "\"");
    HWND hMain = WaitForWindow("Ornamo - [" + path + "]");
    ASSERT_NE(nullptr, hMain);
    CloseAndExpectCleanExit(hMain);
}

TEST_F(ProgramStart, AFileThatIsNoTemplateIsReportedAndANewTemplateFollows)
{
    Prepare("start_with_bad_file", 1);
    const std::string path = m_folder + "picture.atp";
    ASSERT_TRUE(testsupport::WriteFileBytes(path, "GIF89a, not a template"));
    Start("\"" + path + "\"");
    HWND hError = WaitForWindow("Error");
    ASSERT_NE(nullptr, hError);
    char szText[256] = {};
    GetDlgItemTextA(hError, 0xFFFF, szText, sizeof(szText));
    EXPECT_STREQ(szText, "Invalid Ornamo template file!");
    PostMessageA(hError, WM_COMMAND, IDOK, 0);
    HWND hMain = WaitForWindow(NewTemplateTitle());
    ASSERT_NE(nullptr, hMain);
    CloseAndExpectCleanExit(hMain);
}

// A change survives the program's abrupt end: the next start offers the recovery copy and
// restores it as a modified template.
TEST_F(ProgramStart, AChangeSurvivesAnAbruptEnd)
{
    Prepare("start_recovery", 0, "RecoveryInterval=1\r\n");
    Start();
    HWND hMain = WaitForWindow(NewTemplateTitle());
    ASSERT_NE(nullptr, hMain);
    HWND hCanvas = nullptr;
    EnumChildWindows(
        hMain,
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            char szClass[64] = {};
            GetClassNameA(hWnd, szClass, sizeof(szClass));
            if (lstrcmpA(szClass, "AdEdit_Class") != 0)
                return TRUE;
            *reinterpret_cast<HWND *>(lParam) = hWnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&hCanvas));
    ASSERT_NE(nullptr, hCanvas);
    // The ad unit is current: the arrow moves it.
    PostMessageA(hCanvas, WM_KEYDOWN, VK_RIGHT, 0);
    ASSERT_NE(nullptr, WaitForWindow(NewTemplateTitle() + " * "));
    const std::string copy = m_program.RecoveryCopyPath();
    const DWORD dwStart = GetTickCount();
    while (!testsupport::FileExists(copy) &&
           GetTickCount() - dwStart < RunningProgram::kWindowTimeoutMs)
        Sleep(100);
    ASSERT_TRUE(testsupport::FileExists(copy));
    m_program.Kill();

    Start();
    HWND hQuestion = WaitForWindow("Confirmation");
    ASSERT_NE(nullptr, hQuestion);
    PostMessageA(hQuestion, WM_COMMAND, IDYES, 0);
    hMain = WaitForWindow(NewTemplateTitle() + " * ");
    ASSERT_NE(nullptr, hMain);
    EXPECT_FALSE(testsupport::FileExists(copy));
}

// Picture copies left under Temp by a killed run go at the next start; those of a run still
// going stay, whichever program starts beside it.
TEST_F(ProgramStart, ClearsTheCopiesOfAKilledRunButNotOfARunningOne)
{
    Prepare("start_dead_copies", 0);
    const std::string path = m_folder + "With Picture.atp";
    {
        // The test program's own binding makes the copy the template embeds.
        CreateDirectoryA((testsupport::ExeFolder() + "Temp").c_str(), nullptr);
        PictraUtil binding;
        PictureLibraryScope pictures(&binding);
        const std::string picture = testsupport::BitmapFile(8, 8, RGB(1, 2, 3));
        auto pBytes = std::make_shared<std::string>(picture);
        const char *szCopy = binding.MakeTempCopy(".bmp", picture.data(), picture.size());
        ASSERT_TRUE(szCopy[0]);
        AdSenseTemplate made;
        made.New();
        Pictra *pPicture = new Pictra;
        pPicture->SetPicture(szCopy, pBytes);
        pPicture->SetExt(".bmp");
        made.Add(pPicture);
        ASSERT_TRUE(made.SaveAs(path.c_str()));
    }
    const std::string temp = m_folder + "Temp\\";
    auto copies = [&temp] {
        std::set<std::string> names;
        for (const std::string &name : testsupport::FilesIn(temp))
            if (name.compare(0, 4, "temp") == 0)
                names.insert(name);
        return names;
    };

    // A run killed with its picture unpacked; the next start clears its copy.
    Start("\"" + path + "\"");
    ASSERT_NE(nullptr, WaitForWindow("Ornamo - [" + path + "]"));
    ASSERT_EQ(1u, copies().size());
    m_program.Kill();
    ASSERT_EQ(1u, copies().size());
    Start();
    HWND hNext = WaitForWindow(NewTemplateTitle());
    ASSERT_NE(nullptr, hNext);
    EXPECT_TRUE(copies().empty()) << "the killed run's copy stayed";
    CloseAndExpectCleanExit(hNext);

    // A run that goes on keeps its copy when another start comes beside it.
    Start("\"" + path + "\"");
    ASSERT_NE(nullptr, WaitForWindow("Ornamo - [" + path + "]"));
    const std::set<std::string> running = copies();
    ASSERT_EQ(1u, running.size());
    RunningProgram beside;
    beside.UseFolder(m_folder);
    ASSERT_TRUE(beside.Start());
    HWND hSecond = beside.WaitForWindow(beside.NewTemplateTitle());
    ASSERT_NE(nullptr, hSecond);
    EXPECT_EQ(running, copies()) << "the running program's copy went";
    PostMessageA(hSecond, WM_CLOSE, 0, 0);
    ASSERT_TRUE(beside.WaitForExit());
    EXPECT_EQ(0u, beside.ExitCode());
}
