// Files dropped on the main window from the shell: templates open, pictures land on the
// editing canvas where they were dropped, anything else is refused.
#include <shlobj.h>

#include "AdTemplate/AdText.h"
#include "AdTemplate/Pictra.h"
#include "MainWindowFixture.h"
#include "RectPrinter.h"
#include "TestSupport.h"

namespace {

// A drop as the shell makes it, in this process (a drop handle cannot cross processes):
// the files' names after a DROPFILES header, each ended by a zero, the list by another.
HDROP MakeDrop(const std::vector<std::string> &files, POINT ptClient)
{
    // Because names is a std::string, adding a char appends a real zero byte that size() counts,
    // so each name keeps its terminator in the copy below.
    std::string names;
    for (const std::string &file : files)
        names += file + '\0';
    // The extra zero ends the list; with no files names is this single zero, which reads as an
    // empty list.
    names += '\0';
    // GHND gives moveable, zero-filled memory, so any header bytes not set below stay zero; two
    // names "a" and "b" need the header plus 5 bytes ("a\0b\0\0").
    HGLOBAL hMem = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size());
    if (!hMem)
        return nullptr;
    // The moveable block is addressed only while locked; the handle, not this pointer, is what the
    // message carries.
    auto *pDrop = static_cast<DROPFILES *>(GlobalLock(hMem));
    // pFiles is the offset from the start of the header to the first name, and the names start
    // right after the header.
    pDrop->pFiles = sizeof(DROPFILES);
    // With fNC FALSE the point is read as a client point of the window that gets the drop, so
    // callers pass main-window client coordinates.
    pDrop->pt = ptClient;
    pDrop->fNC = FALSE;
    // FALSE marks the names as single-byte characters, matching the bytes of the narrow strings
    // copied above.
    pDrop->fWide = FALSE;
    memcpy(reinterpret_cast<char *>(pDrop) + sizeof(DROPFILES), names.data(), names.size());
    // Unlocked before it is posted; the block is not freed here and goes with the message.
    GlobalUnlock(hMem);
    return static_cast<HDROP>(hMem);
}

// Two distinct colours so each test bitmap has its own content; the red one's bytes are compared
// after the drop.
const COLORREF kRed = RGB(220, 0, 0), kBlue = RGB(0, 0, 220);

class DropTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_scratch = testsupport::MakeScratchFolder("drop");
        // The sizes matter to the placement test: the blue picture is expected to start where the
        // 40-pixel-wide red one ends.
        m_red = Write("red.bmp", testsupport::BitmapFile(40, 30, kRed));
        m_blue = Write("blue.bmp", testsupport::BitmapFile(20, 50, kBlue));
        m_text = Write("notes.txt", "not a picture");
    }
    std::string Write(const char *szName, const std::string &bytes)
    {
        // No separator is added here, so the scratch folder string must already end with one.
        const std::string path = m_scratch + szName;
        // EXPECT rather than ASSERT: a failed write is reported and the path is still returned to
        // SetUp.
        EXPECT_TRUE(testsupport::WriteFileBytes(path, bytes));
        return path;
    }
    AdEdit *Edit() const { return m_pForm->GetAdEdit(); }
    // The main window's client point over a client point of the editing canvas.
    POINT MainPointOverCanvas(POINT ptCanvas) const
    {
        // Converts one point from the canvas's client coordinates to the main window's.
        MapWindowPoints(Edit()->GetHandle(), Main(), &ptCanvas, 1);
        return ptCanvas;
    }
    // The drop arrives as the shell delivers it: posted to the window that accepts files.
    void Drop(const std::vector<std::string> &files, POINT ptMainClient)
    {
        // A failing ASSERT here returns from Drop only, so the calling test goes on to its own
        // checks.
        HDROP hDrop = MakeDrop(files, ptMainClient);
        ASSERT_NE(hDrop, nullptr);
        // Posted rather than sent, so it goes through the queue like a real drop; PumpMessages
        // then delivers it before the caller's checks run.
        PostMessageA(Main(), WM_DROPFILES, reinterpret_cast<WPARAM>(hDrop), 0);
        testsupport::PumpMessages();
    }
    // A client point of the canvas 60 pixels into its template area.
    POINT CanvasDropPoint() const
    {
        return POINT{Edit()->GetReserved() + 60, Edit()->GetReserved() + 60};
    }
    std::vector<Pictra *> Pictures() const
    {
        // Walks the template's objects with GetFirst/GetNext and keeps only pictures, in the
        // template's order.
        std::vector<Pictra *> pictures;
        for (AdObj *pObj = Tpl()->GetFirst(); pObj; pObj = Tpl()->GetNext())
            if (pObj->GetType() == OBJ_IMAGE)
                pictures.push_back(static_cast<Pictra *>(pObj));
        return pictures;
    }
    std::string TemplateWithText(const char *szName)
    {
        auto *pText = new AdText;
        pText->SetText("dropped");
        RECT rc = {20, 120, 120, 140};
        pText->SetPos(&rc);
        Tpl()->Add(pText);
        const std::string path = OutputPath(szName);
        EXPECT_TRUE(m_pForm->WriteTemplate(path.c_str()));
        Command(IDM_FILE_NEW);
        g_prompts.messages.clear();
        return path;
    }

    std::string m_scratch, m_red, m_blue, m_text;
};

}  // namespace

TEST_F(DropTest, TwoPicturesLandInARowAtTheDropPointAtEveryZoom)
{
    for (int nZoom : {100, 200}) {
        SCOPED_TRACE(nZoom);
        // An unmodified template lets New replace it without a question, so the prompt list stays
        // empty for the check below.
        Tpl()->SetModified(false);
        Command(IDM_FILE_NEW);
        Command(IDM_VIEW_ZOOMACTUAL);
        // Zooms in step by step from actual size; if a step jumps past nZoom, the loop stops above
        // it and the ASSERT reports it.
        while (Edit()->GetZoom() < nZoom)
            Command(IDM_VIEW_ZOOMIN);
        ASSERT_EQ(Edit()->GetZoom(), nZoom);
        const POINT pt = CanvasDropPoint();
        // The template pixel under the drop, from the scroll position and the zoom.
        const int tx = (pt.x - Edit()->GetReserved() + Edit()->GetScrollX()) * 100 / nZoom;
        const int ty = (pt.y - Edit()->GetReserved() + Edit()->GetScrollY()) * 100 / nZoom;
        Drop({m_red, m_blue}, MainPointOverCanvas(pt));

        // The front text is only read when the check fails, that is when a message exists.
        EXPECT_TRUE(g_prompts.messages.empty()) << g_prompts.Texts().front();
        const std::vector<Pictra *> pictures = Pictures();
        ASSERT_EQ(pictures.size(), 2u);
        // Sizes are in template pixels and do not depend on the zoom: red is 40x30 at the drop
        // point, and blue (20x50) follows on the same top edge from tx+40 to tx+60.
        testsupport::ExpectRect(*pictures[0]->GetPos(), tx, ty, tx + 40, ty + 30);
        testsupport::ExpectRect(*pictures[1]->GetPos(), tx + 40, ty, tx + 60, ty + 50);
        // The last dropped picture becomes the current object and is named in the object list.
        EXPECT_EQ(Tpl()->GetCurrent(), pictures[1]);
        EXPECT_EQ(Text(IDC_CBCURROBJ), pictures[1]->GetName());
        // Each has its own copy in the Temp folder, as the image dialog makes it.
        for (Pictra *pPicture : pictures) {
            EXPECT_TRUE(pPicture->HasOwnCopy()) << pPicture->m_szFile;
            EXPECT_STREQ(pPicture->m_szExt, ".bmp");
            EXPECT_NE(std::string(pPicture->m_szFile).find(m_folder + "Temp\\temp"),
                      std::string::npos)
                << pPicture->m_szFile;
        }
        // The copy holds the dropped file's bytes unchanged.
        EXPECT_EQ(testsupport::ReadFileBytes(pictures[0]->m_szFile),
                  testsupport::ReadFileBytes(m_red));
        EXPECT_TRUE(Tpl()->IsModified());
        // One step takes both back.
        Command(IDM_EDIT_UNDO);
        EXPECT_TRUE(Pictures().empty());
        // Only the object a new template starts with is left.
        EXPECT_EQ(Tpl()->GetCount(), 1u);
    }
    // The settings keep the zoom for the next window.
    Command(IDM_VIEW_ZOOMACTUAL);
}

TEST_F(DropTest, ATemplateOpensAfterTheUnsavedChangesQuestion)
{
    // The saved template holds two objects; the helper then starts a new template.
    const std::string path = TemplateWithText("dropped.atp");
    struct Case {
        const char *what;
        int nAnswer;
        bool bOpened;
    };
    const Case cases[] = {{"Cancel keeps the template", IDCANCEL, false},
                          {"No opens the dropped one", IDNO, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Command(IDM_FILE_NEW);
        // A modified template makes the drop ask the unsaved-changes question, whose answer is
        // queued next.
        Tpl()->SetModified(true);
        g_prompts.messages.clear();
        g_prompts.answers.push_back(c.nAnswer);
        // Over the preview page's place or the canvas alike: a template is the window's.
        Drop({path}, POINT{5, 5});
        ASSERT_EQ(g_prompts.messages.size(), 1u);
        EXPECT_EQ(g_prompts.messages[0].caption, "Confirmation");
        EXPECT_NE(g_prompts.messages[0].text.find("before opening another template"),
                  std::string::npos);
        EXPECT_EQ(std::string(Tpl()->GetFilePath()) == path, c.bOpened) << Tpl()->GetFilePath();
        // Opened means the saved text plus the starting object, that is 2; kept means the new
        // template's single object.
        EXPECT_EQ(Tpl()->GetCount(), c.bOpened ? 2u : 1u);
    }
}

TEST_F(DropTest, WhatIsNeitherIsRefusedAndAMixedDropDecides)
{
    const std::string path = TemplateWithText("mixed.atp");
    const POINT ptCanvas = MainPointOverCanvas(CanvasDropPoint());
    struct Case {
        const char *what;
        std::vector<std::string> files;
        size_t nPictures;
        const char *szMessage;  // a piece of the one message shown, or null for none
        bool bOpened;
    };
    const Case cases[] = {
        {"a text file", {m_text}, 0, "is neither an Ornamo template nor a picture", false},
        {"a picture and a text file", {m_text, m_red}, 1, "notes.txt\" is neither", false},
        {"two files that are neither",
         {m_text, m_scratch + "missing.png"},
         0,
         "These files are neither",
         false},
        {"a picture's name too long to keep",
         {m_scratch + std::string(300, 'x') + ".bmp"},
         0,
         "is neither",
         false},
        {"a template's name too long to keep",
         {m_scratch + std::string(300, 'x') + ".atp"},
         0,
         "is neither",
         false},
        {"a template with a picture opens the template alone", {m_red, path}, 0, nullptr, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so New and a dropped template open without the unsaved-changes question.
        Tpl()->SetModified(false);
        Command(IDM_FILE_NEW);
        g_prompts.messages.clear();
        Drop(c.files, ptCanvas);
        EXPECT_EQ(Pictures().size(), c.nPictures);
        EXPECT_EQ(std::string(Tpl()->GetFilePath()) == path, c.bOpened);
        if (!c.szMessage) {
            EXPECT_TRUE(g_prompts.messages.empty());
            continue;
        }
        ASSERT_EQ(g_prompts.messages.size(), 1u);
        EXPECT_EQ(g_prompts.messages[0].caption, "Error");
        EXPECT_NE(g_prompts.messages[0].text.find(c.szMessage), std::string::npos)
            << g_prompts.messages[0].text;
    }
}

TEST_F(DropTest, PicturesOutsideTheEditingCanvasAreRefused)
{
    const POINT ptCanvas = MainPointOverCanvas(CanvasDropPoint());
    struct Case {
        const char *what;
        int nPage;
        POINT pt;
    };
    const Case cases[] = {
        {"on the ruler", TfmMain::PAGE_EDIT, MainPointOverCanvas(POINT{5, 60})},
        {"on the top panel", TfmMain::PAGE_EDIT, POINT{5, 5}},
        {"on the preview page", TfmMain::PAGE_PREVIEW, ptCanvas},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Shows the editor or the preview page before dropping; on the preview page even the
        // canvas's point is refused.
        Command(c.nPage == TfmMain::PAGE_EDIT ? IDM_VIEW_EDITOR : IDM_VIEW_PREVIEW);
        g_prompts.messages.clear();
        Drop({m_red}, c.pt);
        EXPECT_TRUE(Pictures().empty());
        ASSERT_EQ(g_prompts.messages.size(), 1u);
        EXPECT_NE(g_prompts.messages[0].text.find("Drop pictures on the editing canvas"),
                  std::string::npos);
    }
}
