// Cut, Copy, Paste and Duplicate through the real main window: where copies land, their
// names and undo; pictures and text from other programs; damaged clipboard content; the
// greying of the object items in the Edit and context menus; where the object keys act.
#include "ObjectCommandsFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "AdTemplate/AdObjects.h"
#include "PngBytes.h"
#include "TestSupport.h"
#include "main/ClipboardData.h"
#include "main/ObjectPayload.h"

namespace {

class ClipboardTest : public ObjectCommandsTest {
public:
    // CF_TEXT content ends in a NUL, so one is appended to the bytes given to Put.
    void PutText(const std::string &text)
    {
        ASSERT_TRUE(clipboard::Put(Main(), CF_TEXT, text + '\0'));
    }
};

// Gives the object's top-left corner as "left,top", the form the expected corners use.
std::string Corner(const AdObj *pObj)
{
    return std::to_string(pObj->GetPos()->left) + "," + std::to_string(pObj->GetPos()->top);
}

}  // namespace

TEST_F(ClipboardTest, CopiesLandAStepOnWithFreshNamesAndEachIsOneUndoStep)
{
    // After this the count is 2, so the template already holds one other object besides the frame.
    AddFrame(RECT{20, 120, 80, 160});
    Tpl()->SetModified(false);
    Command(IDM_EDIT_COPY);
    EXPECT_EQ(Count(), 2) << "a copy changes nothing";
    EXPECT_FALSE(Tpl()->IsModified());
    struct Step {
        int nCommand;
        const char *szCorner;
        const char *szName;
    };
    // Each copy lands 10 right and 10 down from its source: pastes cascade from 20,120 to 30,130
    // and 40,140, and Duplicate copies the current object, so Frame 3 gives 50,150 and Frame 4
    // gives 60,160.
    const Step kSteps[] = {
        {IDM_EDIT_PASTE, "30,130", "Frame 2"},
        {IDM_EDIT_PASTE, "40,140", "Frame 3"},      // pasting again cascades
        {IDM_EDIT_DUPLICATE, "50,150", "Frame 4"},  // of the current copy, Frame 3
        {IDM_EDIT_DUPLICATE, "60,160", "Frame 5"},
    };
    for (const Step &s : kSteps) {
        SCOPED_TRACE(s.szName);
        const int nBefore = Count();
        Command(s.nCommand);
        ASSERT_EQ(Count(), nBefore + 1);
        AdObj *pNew = Tpl()->GetCurrent();
        ASSERT_NE(pNew, nullptr);
        EXPECT_EQ(pNew, Tpl()->GetLast()) << "a copy is added on top";
        EXPECT_EQ(pNew->GetType(), OBJ_FRAME);
        EXPECT_EQ(Corner(pNew), s.szCorner);
        EXPECT_EQ(pNew->GetPos()->right - pNew->GetPos()->left, 60);
        EXPECT_STREQ(pNew->GetName(), s.szName);
        EXPECT_EQ(Text(IDC_CBCURROBJ), s.szName);
        EXPECT_TRUE(Tpl()->IsModified());
    }
    // Four undos remove the four copies; modified was cleared before the copy, so getting back to
    // that point clears it again.
    for (int i = 0; i < 4; ++i)
        Command(IDM_EDIT_UNDO);
    EXPECT_EQ(Count(), 2);
    EXPECT_FALSE(Tpl()->IsModified());

    // Cut takes the object away in one step; pasting brings it back a step on.
    Tpl()->SetCurrent(Tpl()->GetLast());
    Command(IDM_EDIT_CUT);
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(g_prompts.Texts().empty()) << "a cut asks nothing";
    Command(IDM_EDIT_PASTE);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Corner(Tpl()->GetCurrent()), "30,130");
    // The cut freed the name Frame 1, so the pasted copy takes it again.
    EXPECT_STREQ(Tpl()->GetCurrent()->GetName(), "Frame 1");
    Command(IDM_EDIT_UNDO);
    EXPECT_EQ(Count(), 1);
    // The second undo reverses the cut, bringing the frame back at its own corner.
    Command(IDM_EDIT_UNDO);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Corner(Tpl()->GetLast()), "20,120");
}

TEST_F(ClipboardTest, PicturesFromOtherProgramsPasteAsPicturesOfTheirSize)
{
    const std::string png = testsupport::PngBytes(37, 23, RGB(200, 30, 30));
    // A 24-bit bottom-up DIB of 5 x 3 pixels: rows padded to 4 bytes.
    BITMAPINFOHEADER header = {sizeof(header), 5, 3, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    const std::string dib = std::string(reinterpret_cast<const char *>(&header), sizeof(header)) +
                            std::string(48, '\x7f');
    struct Case {
        const char *szWhat;
        UINT nFormat;
        std::string bytes;
        LONG cx, cy;
    };
    const Case kCases[] = {
        {"a PNG", clipboard::PngFormat(), png, 37, 23},
        {"a bitmap", CF_DIB, dib, 5, 3},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.szWhat);
        ASSERT_TRUE(clipboard::Put(Main(), c.nFormat, c.bytes));
        const int nBefore = Count();
        Command(IDM_EDIT_PASTE);
        EXPECT_TRUE(g_prompts.Texts().empty());
        ASSERT_EQ(Count(), nBefore + 1);
        auto *pPicture = dynamic_cast<Pictra *>(Tpl()->GetCurrent());
        ASSERT_NE(pPicture, nullptr);
        EXPECT_EQ(pPicture->GetPos()->right - pPicture->GetPos()->left, c.cx);
        EXPECT_EQ(pPicture->GetPos()->bottom - pPicture->GetPos()->top, c.cy);
        // The number in the name is the object count before the paste.
        EXPECT_EQ(std::string(pPicture->GetName()), "Image " + std::to_string(nBefore));
        // The program's own copy, as the image dialog makes one.
        EXPECT_NE(std::string(pPicture->m_szFile).find("\\Temp\\"), std::string::npos)
            << pPicture->m_szFile;
        // A PNG is stored byte for byte; a bitmap is converted, so only its size is checked.
        if (c.nFormat != CF_DIB) {
            EXPECT_EQ(testsupport::ReadFileBytes(pPicture->m_szFile), c.bytes);
        }
        Command(IDM_EDIT_UNDO);
        EXPECT_EQ(Count(), nBefore);
        // Redo puts the picture back, so the next case starts with one more object.
        Command(IDM_EDIT_REDO);
    }
}

TEST_F(ClipboardTest, OnlyOneShortLineOfTextPastesAsAText)
{
    struct Case {
        const char *szWhat;
        std::string text;
        const char *szPasted;  // null: refused
    };
    // An empty szPasted means the clipboard text itself is expected, as for the 255 characters; a
    // trailing line break is dropped, while a second line, 256 characters or an empty text bring
    // one Error message and no object.
    const Case kCases[] = {
        {"a word", "Spring sale", "Spring sale"},
        {"a line with its line break", "Spring sale\r\n", "Spring sale"},
        {"255 characters", std::string(255, 'x'), ""},
        {"256 characters", std::string(256, 'x'), nullptr},
        {"two lines", "Spring\r\nsale", nullptr},
        {"an empty text", "", nullptr},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.szWhat);
        // The prompts are cleared on each pass so that the message count belongs to this case
        // alone.
        g_prompts.Clear();
        PutText(c.text);
        const int nBefore = Count();
        Command(IDM_EDIT_PASTE);
        if (!c.szPasted) {
            EXPECT_EQ(Count(), nBefore);
            ASSERT_EQ(g_prompts.messages.size(), 1u);
            EXPECT_EQ(g_prompts.messages[0].caption, "Error");
            continue;
        }
        EXPECT_TRUE(g_prompts.Texts().empty());
        ASSERT_EQ(Count(), nBefore + 1);
        auto *pText = dynamic_cast<AdText *>(Tpl()->GetCurrent());
        ASSERT_NE(pText, nullptr);
        EXPECT_EQ(std::string(pText->m_szText), *c.szPasted ? c.szPasted : c.text);
        EXPECT_GT(pText->GetPos()->right - pText->GetPos()->left, 0);
    }
}

TEST_F(ClipboardTest, TheCodePagesTextIsRefusedAsAPaste)
{
    Command(IDM_VIEW_CODE);
    // Copy on the code page fills the clipboard with the ad code, which has more than one line and
    // is then refused as a text.
    Command(IDC_BTNCOPY, BN_CLICKED);
    ASSERT_NE(ClipboardText().find("google_ad_client"), std::string::npos) << ClipboardText();
    Command(IDM_VIEW_EDITOR);
    g_prompts.Clear();
    Tpl()->SetModified(false);
    Command(IDM_EDIT_PASTE);
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(Tpl()->IsModified());
    ASSERT_EQ(g_prompts.messages.size(), 1u);
    EXPECT_EQ(g_prompts.messages[0].text,
              "Only a single line of text of at most 255 characters can be pasted as a text "
              "object.");
}

TEST_F(ClipboardTest, DamagedObjectsOnTheClipboardAreRefused)
{
    AddFrame(RECT{20, 120, 80, 160});
    const std::string valid = ObjectToPayload(*Tpl()->GetCurrent());
    ASSERT_FALSE(valid.empty());
    // An empty payload, its first half, a payload of 0xff bytes and one whose bytes after the 20th
    // are zeros; each must be refused with one message and no object added.
    const std::string kDamaged[] = {
        std::string(),
        valid.substr(0, valid.size() / 2),
        std::string(valid.size(), '\xff'),
        valid.substr(0, 20) + std::string(valid.size() - 20, '\0'),
    };
    for (const std::string &bytes : kDamaged) {
        SCOPED_TRACE(bytes.size());
        g_prompts.Clear();
        ASSERT_TRUE(clipboard::Put(Main(), clipboard::ObjectFormat(), bytes));
        Command(IDM_EDIT_PASTE);
        EXPECT_EQ(Count(), 2);
        ASSERT_EQ(g_prompts.messages.size(), 1u);
        EXPECT_EQ(g_prompts.messages[0].text, "The object on the clipboard could not be read.");
    }
}
