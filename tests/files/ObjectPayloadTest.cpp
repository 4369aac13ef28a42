// One object as it travels on the clipboard: read back whole, every kind, its picture in a
// copy of its own; and bytes from anywhere refused cleanly when they are not one object.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "PictraUtil.h"
#include "TemplateFileSupport.h"
#include "TestSupport.h"
#include "main/ObjectPayload.h"

using namespace testsupport;

namespace {

// The tag's text and the record's length come first.
const size_t kHeader = 4 + 12 + 4;

// Each test gets a fresh template holding every kind, whose picture names a Temp copy of known
// bytes that SetUp makes and TearDown deletes.
class ObjectPayloads : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These 300 bytes are what the image round trip compares the unpacked copy against.
        m_pictureBytes = std::string(300, '\x33');
        m_picture = OwnPictureCopy(".png", m_pictureBytes);
        m_template.New();
        FillEveryKind(m_template, m_picture);
    }
    void TearDown() override
    {
        // Guarded because Get() may answer null; the copy is then left in place.
        if (PictraUtil::Get())
            PictraUtil::Get()->DeleteTempFile(m_picture.c_str());
    }
    // Answers the first object of that type in template order, or null when the template has none.
    AdObj *OfKind(int nType)
    {
        for (AdObj *p : Objects(m_template))
            if (p->GetType() == nType)
                return p;
        return nullptr;
    }
    // Reads bytes and checks the rule: refused with nothing left in the Temp folder, or one
    // whole object. Answers the object read, if any.
    std::unique_ptr<AdObj> ReadAndCheck(const std::string &bytes)
    {
        // The Temp folder is listed before the read so a refusal can be checked. Only new files
        // fail the check: the later listing must be a subset of this one, so files deleted
        // meanwhile do not count.
        const std::set<std::string> before = FilesIn(TempFolder());
        std::unique_ptr<AdObj> pObj(ObjectFromPayload(bytes.data(), bytes.size()));
        if (!pObj) {
            const std::set<std::string> after = FilesIn(TempFolder());
            EXPECT_TRUE(std::includes(before.begin(), before.end(), after.begin(), after.end()))
                << "refused bytes left a file in the Temp folder";
        } else if (pObj->GetType() == OBJ_IMAGE && PictraUtil::Get()) {
            PictraUtil::Get()->DeleteTempFile(static_cast<Pictra *>(pObj.get())->m_szFile);
        }
        return pObj;
    }

    AdSenseTemplate m_template;
    std::string m_picture, m_pictureBytes;
};

}  // namespace

TEST_F(ObjectPayloads, EveryKindButTheAdUnitTravelsWhole)
{
    // An empty payload is how ObjectToPayload refuses.
    EXPECT_TRUE(ObjectToPayload(*m_template.GetAdSense()).empty())
        << "a template holds exactly one ad unit";
    // Walks each type code from OBJ_IMAGE up to, but not including, OBJ_KIND_COUNT.
    for (int nType = OBJ_IMAGE; nType < OBJ_KIND_COUNT; ++nType) {
        AdObj *pSource = OfKind(nType);
        ASSERT_NE(pSource, nullptr) << nType;
        SCOPED_TRACE(pSource->GetName());
        const std::string payload = ObjectToPayload(*pSource);
        ASSERT_FALSE(payload.empty());
        std::unique_ptr<AdObj> pCopy(ObjectFromPayload(payload.data(), payload.size()));
        ASSERT_NE(pCopy, nullptr);
        // The path is left out of the comparison because the copy names a new file of its own.
        ExpectSameStoredFields(*pSource, *pCopy, WITHOUT_PICTURE_PATH);
        if (nType != OBJ_IMAGE)
            continue;
        // Another program has no file of ours: the picture comes in its own copy.
        const std::string copy = static_cast<Pictra *>(pCopy.get())->m_szFile;
        EXPECT_NE(copy, m_picture);
        EXPECT_EQ(ReadFileBytes(copy), m_pictureBytes);
        PictraUtil::Get()->DeleteTempFile(copy.c_str());
    }
}

TEST_F(ObjectPayloads, DamagedBytesAreRefusedAndLeaveNothingBehind)
{
    // The image payload carries the picture's bytes, so its cuts also fall inside them. The text
    // payload covers a kind without them.
    for (int nType : {OBJ_IMAGE, OBJ_TEXT}) {
        const std::string valid = ObjectToPayload(*OfKind(nType));
        SCOPED_TRACE(OfKind(nType)->GetName());
        for (size_t n = 0; n < valid.size(); ++n) {
            SCOPED_TRACE("cut at " + std::to_string(n));
            EXPECT_EQ(ReadAndCheck(valid.substr(0, n)), nullptr);
            if (HasFailure())
                return;
        }
        // The record length counts only what follows the header. For example, a 120-byte payload
        // gives nRecord = 100. Offset 16 is just past the tag's text, so valid.substr(16) swaps
        // the tag alone.
        const size_t nRecord = valid.size() - kHeader;
        struct Case {
            const char *szWhat;
            std::string bytes;
        };
        // Each case alters one thing: the tag, the record length at offset 16, or the type code at
        // kHeader. An empty input is included too.
        const Case kCases[] = {
            {"another tag", Text("OrnamoObjecT") + valid.substr(16)},
            {"a longer tag", Text("OrnamoObject2") + valid.substr(16)},
            {"a record length past the bytes",
             valid.substr(0, 16) + Int32(nRecord + 1) + valid.substr(kHeader) + "x"},
            {"a record length short of the record",
             valid.substr(0, 16) + Int32(nRecord - 1) + valid.substr(kHeader)},
            {"a negative record length", valid.substr(0, 16) + Int32(-1) + valid.substr(kHeader)},
            {"a record of the ad unit's code",
             valid.substr(0, kHeader) + Int32(OBJ_ADSENSE) + valid.substr(kHeader + 4)},
            {"a record of no kind's code",
             valid.substr(0, kHeader) + Int32(OBJ_KIND_COUNT) + valid.substr(kHeader + 4)},
            {"nothing", std::string()},
        };
        for (const Case &c : kCases) {
            SCOPED_TRACE(c.szWhat);
            EXPECT_EQ(ReadAndCheck(c.bytes), nullptr);
        }
        // Bytes past the stated record length must be ignored, not refused.
        EXPECT_NE(ReadAndCheck(valid + std::string(16, '\0')), nullptr)
            << "the clipboard may hand back more bytes than it was given";
    }
}

TEST_F(ObjectPayloads, RandomByteChangesAreRefusedOrReadWhole)
{
    const std::string valid = ObjectToPayload(*OfKind(OBJ_IMAGE));
    // A fixed seed makes each case number reproduce the same bytes.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<size_t> offset(0, valid.size() - 1);
    std::uniform_int_distribution<int> value(1, 255);
    // Stops at the first failure so one fault does not repeat across 400 traces.
    for (int i = 0; i < 400 && !HasFailure(); ++i) {
        std::string bytes = valid;
        bytes[offset(random)] ^= static_cast<char>(value(random));
        SCOPED_TRACE("case " + std::to_string(i));
        // Either outcome passes. ReadAndCheck fails the case only when a refusal leaves a new Temp
        // file.
        ReadAndCheck(bytes);
    }
}
