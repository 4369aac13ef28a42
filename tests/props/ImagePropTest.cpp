// The image dialog against the real image library: picture copies into Temp with
// consecutive names, the natural size shown after browsing or leaving the file field.
#include <memory>

#include "AdTemplate/Pictra.h"
#include "PictraUtil.h"
#include "PropsFixture.h"
#include "TestSupport.h"
#include "TfmImageProp.h"
#include "resource.h"

using namespace props;

namespace {

class ImageProp : public PropsTest {
protected:
    void SetUp() override
    {
        PropsTest::SetUp();
        // Called once before the picture library is installed.
        TempFolder();
        m_binding.reset(new PictraUtil);
        // The dialog copies through this binding. TearDown removes it before the binding is
        // destroyed.
        InstallPictureLibrary(m_binding.get());
        ASSERT_TRUE(m_binding->IsLoaded()) << "Pictra.dll is not beside the test program";
        m_strFolder = testsupport::MakeScratchFolder("image");
        // A 40 x 30 picture gives a known natural size to compare against.
        ASSERT_TRUE(WriteBmp(m_strFolder + "red.bmp", 40, 30, RGB(255, 0, 0)));
        m_picture.SetName("Image 1");
        Open();
    }
    void TearDown() override
    {
        // The order is dialog first, then library removal, then the binding, whose destruction
        // empties Temp.
        m_dialog.reset();
        RemovePictureLibrary(m_binding.get());
        m_binding.reset();  // empties Temp
        PropsTest::TearDown();
    }
    // A fresh dialog on the same picture object, as a second use of Details.
    void Open()
    {
        m_dialog.reset(new TfmImageProp);
        ASSERT_TRUE(m_dialog->Create(nullptr));
        ASSERT_TRUE(m_dialog->SetObject(&m_picture));
        m_hDlg = m_dialog->GetHandle();
    }
    // Typing the path and pressing OK returns whether the dialog accepted it; accepting makes the
    // Temp copy.
    bool ChooseAndConfirm(const std::string &path)
    {
        SetText(m_hDlg, IDC_PROP_FILE, path);
        Click(m_hDlg, IDC_PROP_OK);
        return m_dialog->GetModalResult() == IDOK;
    }

    std::unique_ptr<PictraUtil> m_binding;
    std::string m_strFolder;
    Pictra m_picture;
    std::unique_ptr<TfmImageProp> m_dialog;
    HWND m_hDlg = nullptr;
};

}  // namespace

TEST_F(ImageProp, EachConfirmedChoiceIsCopiedUnderTheNextTempName)
{
    ASSERT_TRUE(ChooseAndConfirm(m_strFolder + "red.bmp"));
    // The copy is named "temp" plus a three-digit counter plus the source's extension, and its
    // bytes equal the source.
    EXPECT_EQ(TempFolder() + "temp001.bmp", m_picture.m_szFile);
    EXPECT_STREQ(".bmp", m_picture.m_szExt);
    EXPECT_EQ(testsupport::ReadFileBytes(m_strFolder + "red.bmp"),
              testsupport::ReadFileBytes(m_picture.m_szFile));

    Open();
    ASSERT_TRUE(ChooseAndConfirm(m_strFolder + "red.bmp"));
    // The same source chosen again still gets the next number, temp002.
    EXPECT_EQ(TempFolder() + "temp002.bmp", m_picture.m_szFile);
}

TEST_F(ImageProp, ConfirmingTheObjectsOwnCopyCopiesNothing)
{
    ASSERT_TRUE(ChooseAndConfirm(m_strFolder + "red.bmp"));
    const std::string copy = m_picture.m_szFile;
    Open();
    // The dialog reopens showing the Temp copy. Confirming that same path leaves one Temp file and
    // the same name.
    EXPECT_EQ(copy, Text(m_hDlg, IDC_PROP_FILE));
    Click(m_hDlg, IDC_PROP_OK);
    EXPECT_EQ(IDOK, m_dialog->GetModalResult());
    EXPECT_EQ(copy, m_picture.m_szFile);
    EXPECT_EQ(1u, TempFiles().size());
}

TEST_F(ImageProp, ExtensionsAreKeptAsWrittenAndTooLongOnesRefusedBeforeCopying)
{
    const std::string longExt = "." + std::string(31, 'x');
    const struct {
        std::string name;
        bool bAccepted;
        std::string tempName, ext;
    } cases[] = {
        {"UPPER.BMP", true, "temp001.BMP", ".BMP"},
        {"noext", true, "temp002", ""},
        {"a.b.Png", true, "temp003.Png", ".Png"},
        {"long" + longExt.substr(0, 31), true, "temp004" + longExt.substr(0, 31),
         longExt.substr(0, 31)},
        {"long" + longExt, false, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        g_prompts.messages.clear();
        // Counted before, so a refusal can be shown to have copied nothing.
        const size_t nTempBefore = TempFiles().size();
        ASSERT_TRUE(WriteBmp(m_strFolder + c.name, 4, 4, 0));
        Open();
        EXPECT_EQ(c.bAccepted, ChooseAndConfirm(m_strFolder + c.name));
        if (c.bAccepted) {
            EXPECT_EQ(TempFolder() + c.tempName, m_picture.m_szFile);
            EXPECT_EQ(c.ext, m_picture.m_szExt);
        } else {
            ASSERT_EQ(1u, g_prompts.messages.size());
            EXPECT_EQ("Invalid image file name.", g_prompts.messages[0].text);
            EXPECT_EQ(nTempBefore, TempFiles().size());
        }
    }
}

TEST_F(ImageProp, BrowseAndLeavingTheFileFieldShowTheNaturalSize)
{
    SetText(m_hDlg, IDC_PROP_LEFT, "5");
    // No open path is queued, so the browse returns nothing. The file field stays empty and the
    // width stays "0".
    Click(m_hDlg, IDC_PROP_BROWSE);
    ASSERT_EQ(1u, g_prompts.openDialogs.size());
    const testsupport::PromptFake::FileDialog &asked = g_prompts.openDialogs[0];
    EXPECT_EQ("Image Files (*.jpg, *.bmp, *.gif, *.png, *.tiff)|*.jpg;*.bmp;*.gif;*.png;*.tiff|"
              "All Files(*.*)|*.*",
              asked.filter);
    EXPECT_EQ("Open Image File", asked.title);
    EXPECT_EQ("", asked.initialDir);
    EXPECT_EQ((DWORD)(OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST),
              asked.flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST));
    EXPECT_EQ("", Text(m_hDlg, IDC_PROP_FILE));
    EXPECT_EQ("0", Text(m_hDlg, IDC_PROP_WIDTH));

    const std::string chosen = m_strFolder + "red.bmp";
    g_prompts.openPaths = {chosen};
    Click(m_hDlg, IDC_PROP_BROWSE);
    EXPECT_EQ(chosen, Text(m_hDlg, IDC_PROP_FILE));
    // The chosen picture's natural size, 40 x 30, fills width and height, while the typed left of
    // 5 is kept.
    EXPECT_EQ("40", Text(m_hDlg, IDC_PROP_WIDTH));
    EXPECT_EQ("30", Text(m_hDlg, IDC_PROP_HEIGHT));
    EXPECT_EQ("5", Text(m_hDlg, IDC_PROP_LEFT));

    // Not a picture: the size stays. A picture: its size shows.
    testsupport::WriteFileBytes(m_strFolder + "note.txt", "hello");
    SetText(m_hDlg, IDC_PROP_WIDTH, "7");
    SetText(m_hDlg, IDC_PROP_FILE, m_strFolder + "note.txt");
    // Moving focus out of the file field triggers the size lookup. A text file gives no size, so
    // the typed 7 stays.
    MoveFocus(m_hDlg, IDC_PROP_FILE, IDC_PROP_LEFT);
    EXPECT_EQ("7", Text(m_hDlg, IDC_PROP_WIDTH));
    ASSERT_TRUE(WriteBmp(m_strFolder + "small.bmp", 12, 9, 0));
    SetText(m_hDlg, IDC_PROP_FILE, m_strFolder + "small.bmp");
    MoveFocus(m_hDlg, IDC_PROP_FILE, IDC_PROP_LEFT);
    EXPECT_EQ("12", Text(m_hDlg, IDC_PROP_WIDTH));
    EXPECT_EQ("9", Text(m_hDlg, IDC_PROP_HEIGHT));

    // Sizes edited afterwards are what is stored; a text file is copied all the same.
    SetText(m_hDlg, IDC_PROP_NAME, "Image 1");
    SetText(m_hDlg, IDC_PROP_WIDTH, "100");
    ASSERT_TRUE(ChooseAndConfirm(m_strFolder + "note.txt"));
    // Left 5 with the edited width of 100 gives right 105. The height of 9 from small.bmp gives
    // bottom 9. The text file becomes this test's first copy, temp001.txt.
    EXPECT_EQ(105, m_picture.GetPos()->right);
    EXPECT_EQ(9, m_picture.GetPos()->bottom);
    EXPECT_EQ(TempFolder() + "temp001.txt", m_picture.m_szFile);
}

TEST_F(ImageProp, OpensWithTheStoredRectangle)
{
    RECT rc = {3, 4, 503, 604};
    m_picture.SetPos(&rc);
    Open();
    EXPECT_EQ("3", Text(m_hDlg, IDC_PROP_LEFT));
    // The rectangle 3, 4, 503, 604 is shown as a width of 500 and a height of 600.
    EXPECT_EQ("500", Text(m_hDlg, IDC_PROP_WIDTH));
    EXPECT_EQ("600", Text(m_hDlg, IDC_PROP_HEIGHT));
}
