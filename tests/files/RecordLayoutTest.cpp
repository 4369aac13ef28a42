/*
 * Pins the byte layout of each object kind's record. Every case builds an object with a distinct
 * value in each field and saves it alone through CxFile. The file is compared with bytes spelled
 * out from Head, the kind's own fields and Tail, all built with the Int32 and Text encoders. The
 * record is then loaded into a fresh object of the same kind, which must use up the whole record
 * and end with the same stored fields. One picture copy, claimed through the binding before the
 * loop, serves the picture case.
 */
#include "TemplateFileSupport.h"

#include "AdTemplate/AdKinds.h"
#include "TestSupport.h"
#include "misc/CxFile.h"

#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <memory>

using namespace testsupport;

namespace {

// A round trip cannot see two fields swapped alike in Save and Load, so the record of each
// kind is spelled out here field by field. Every field holds a value of its own.

std::string Head(int nType, const char *szName, int l, int t, int r, int b)
{
    // The common opening of every record is the type code, the length-prefixed name and the four
    // rectangle edges. For example, Head(1, "Pic", 1, 2, 3, 4) is 4 + 7 + 16 = 27 bytes.
    return Int32(nType) + Text(szName) + Int32(l) + Int32(t) + Int32(r) + Int32(b);
}

// Stores values 0xA0, 0xA1, ... and one-letter texts "p", "q", ... in the reserved block, so
// swapping any two reserved slots changes the bytes.
void SetTail(AdReserved &reserved)
{
    for (int i = 0; i < AD_RESERVED_VALUES; ++i)
        reserved.dwValue[i] = 0xA0 + i;
    for (int i = 0; i < AD_RESERVED_TEXTS; ++i) {
        reserved.szText[i][0] = static_cast<char>('p' + i);
        reserved.szText[i][1] = '\0';
    }
}

// Encodes what SetTail stores, in file order: all values first, then all texts. It must be kept in
// step with SetTail.
std::string Tail()
{
    std::string s;
    for (int i = 0; i < AD_RESERVED_VALUES; ++i)
        s += Int32(0xA0 + i);
    for (int i = 0; i < AD_RESERVED_TEXTS; ++i)
        s += Text(std::string(1, static_cast<char>('p' + i)));
    return s;
}

// make builds the object from the picture path, and expected spells out its record from the same
// path.
struct RecordCase {
    const char *kind;
    std::function<AdObj *(const std::string &picture)> make;
    std::function<std::string(const std::string &picture)> expected;
};

// The type codes run 1 to 5 in the order of the cases. Each make sets every field that its
// expected bytes name.
const RecordCase kCases[] = {
    {"picture",
     [](const std::string &picture) -> AdObj * {
         Pictra *p = new Pictra;
         p->SetName("Pic");
         p->m_rcPos = {1, 2, 3, 4};
         p->SetFile(picture.c_str());
         p->SetExt(".gif");
         SetTail(p->m_reserved);
         return p;
     },
     [](const std::string &picture) {
         // Int32(6) + "PIXELS" equals Text("PIXELS"). The bytes of the picture file made at the
         // start of the test are embedded after the path and the extension, with their length in
         // front.
         return Head(1, "Pic", 1, 2, 3, 4) + Text(picture) + Text(".gif") + Int32(6) + "PIXELS" +
                Tail();
     }},
    {"text",
     [](const std::string &) -> AdObj * {
         AdText *p = new AdText;
         p->SetName("Txt");
         p->m_rcPos = {5, 6, 7, 8};
         p->SetText("Caption");
         p->m_crText = 0x000011;
         p->m_crBack = 0x000022;
         p->m_nAlign = 2;
         p->m_lf.lfHeight = -13;
         p->m_lf.lfWeight = 700;
         p->m_lf.lfItalic = 1;
         p->m_lf.lfUnderline = 0;
         p->m_lf.lfStrikeOut = 1;
         p->m_lf.lfCharSet = 204;
         p->SetFaceName("Tahoma");
         SetTail(p->m_reserved);
         return p;
     },
     [](const std::string &) {
         // 0x000011 and 0x11 are the same number. The font fields follow in the order height,
         // weight, italic, underline, strike-out and character set, with the face name last.
         return Head(2, "Txt", 5, 6, 7, 8) + Text("Caption") + Int32(0x11) + Int32(0x22) +
                Int32(2) + Int32(-13) + Int32(700) + Int32(1) + Int32(0) + Int32(1) + Int32(204) +
                Text("Tahoma") + Tail();
     }},
    {"line",
     [](const std::string &) -> AdObj * {
         AdLine *p = new AdLine;
         p->SetName("Ln");
         p->m_nWidth = 3;
         p->m_nStyle = 4;
         p->m_crLine = 0x000033;
         p->m_ptStart = {-9, 10};
         p->m_ptEnd = {11, 12};
         p->m_rcPos = {-9, 10, 11, 12};
         SetTail(p->m_reserved);
         return p;
     },
     [](const std::string &) {
         // Int32 writes a negative coordinate as 32-bit two's complement, so -9 becomes F7 FF FF
         // FF. The rectangle repeats the two end points.
         return Head(3, "Ln", -9, 10, 11, 12) + Int32(3) + Int32(4) + Int32(0x33) + Int32(-9) +
                Int32(10) + Int32(11) + Int32(12) + Tail();
     }},
    {"shadow",
     [](const std::string &) -> AdObj * {
         AdShadow *p = new AdShadow;
         p->SetName("Sh");
         p->m_rcPos = {13, 14, 15, 16};
         p->m_nValue = 0x80000007u;
         SetTail(p->m_reserved);
         return p;
     },
     [](const std::string &) {
         // A value with its top bit set checks that all 32 bits reach the file unchanged.
         return Head(4, "Sh", 13, 14, 15, 16) + Int32(0x80000007u) + Tail();
     }},
    {"frame",
     [](const std::string &) -> AdObj * {
         AdFrame *p = new AdFrame;
         p->SetName("Fr");
         p->m_rcPos = {17, 18, 19, 20};
         p->m_nFrameType = 1;
         p->m_crBack = 0x000044;
         p->m_nLineWidth = 2;
         p->m_nLineStyle = 3;
         p->m_nRoundCorner = 9;
         p->m_crLine = 0x000055;
         strcpy(p->m_szExtra, "x");
         p->m_crExtra1 = 0x000066;
         p->m_crExtra2 = 0x000077;
         p->m_nExtra = 8;
         SetTail(p->m_reserved);
         return p;
     },
     [](const std::string &) {
         // The frame's extra text sits between the line colour and the two extra colours.
         return Head(5, "Fr", 17, 18, 19, 20) + Int32(1) + Int32(0x44) + Int32(2) + Int32(3) +
                Int32(9) + Int32(0x55) + Text("x") + Int32(0x66) + Int32(0x77) + Int32(8) + Tail();
     }},
};

TEST(RecordLayout, EachKindWritesItsFieldsInFileOrder)
{
    std::string folder = MakeScratchFolder("record_layout");
    std::string picture = OwnPictureCopy(".gif", "PIXELS");
    for (const RecordCase &c : kCases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<AdObj> pObj(c.make(picture));
        std::string path = folder + c.kind + ".rec";
        {
            CxFile file;
            ASSERT_TRUE(file.Open(path.c_str(), "wb"));
            ASSERT_TRUE(pObj->Save(&file));
        }
        // Comparing the whole file makes a missing, extra or reordered field fail here, even when
        // Load agrees with Save.
        EXPECT_EQ(ReadFileBytes(path), c.expected(picture));

        // Read back into an object that still holds its defaults.
        std::unique_ptr<AdObj> pRead(FindKind(pObj->m_nType)->pfnNew());
        ASSERT_TRUE(pRead);
        {
            CxFile file;
            ASSERT_TRUE(file.Open(path.c_str(), "rb"));
            ASSERT_TRUE(pRead->Load(&file));
            // A Load that leaves bytes of the record unread fails this check.
            EXPECT_EQ(file.GetRemaining(), 0) << "the record is read to its end";
        }
        // The picture path is left out of the field comparison. The picture's embedded bytes were
        // already matched in the file above.
        ExpectSameStoredFields(*pObj, *pRead, WITHOUT_PICTURE_PATH);
    }
}

}  // namespace
