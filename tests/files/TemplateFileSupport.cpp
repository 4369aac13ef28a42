/*
 * Implements the shared helpers of the template file tests. A global test environment creates the
 * Temp folder beside the test executable and installs one PictraUtil through InstallPictureLibrary
 * before the first test. It removes and deletes that PictraUtil after the last test. Int32 and
 * Text encode expected file bytes. Objects walks a template's list, and Snapshot captures what a
 * failed operation must leave unchanged. PrintTo gives gtest readable output when two snapshots
 * differ.
 */
#include "TemplateFileSupport.h"

#include "PictraUtil.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <cstring>
#include <sstream>

using namespace testsupport;

namespace {

// Registered at static initialisation through s_pEnvironment, so gtest calls SetUp before the
// first test and TearDown after the last.
class BindingEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The folder is created before the binding is installed. If the folder already exists, the
        // call just fails and SetUp goes on.
        CreateDirectoryA((ExeFolder() + "Temp").c_str(), nullptr);
        m_pUtil = new PictraUtil;
        InstallPictureLibrary(m_pUtil);
    }
    void TearDown() override
    {
        // Reverses SetUp: the binding is removed before the object is deleted.
        RemovePictureLibrary(m_pUtil);
        delete m_pUtil;
        m_pUtil = nullptr;
    }

private:
    PictraUtil *m_pUtil = nullptr;
};

::testing::Environment *const s_pEnvironment =
    ::testing::AddGlobalTestEnvironment(new BindingEnvironment);

// Describes an object on one line by type code, quoted name and rectangle, for example "2 'Text 1'
// 0,0,40,12".
std::string Head(const AdObj &obj)
{
    std::ostringstream s;
    s << obj.m_nType << " '" << obj.m_szName << "' " << obj.m_rcPos.left << "," << obj.m_rcPos.top
      << "," << obj.m_rcPos.right << "," << obj.m_rcPos.bottom;
    return s.str();
}

}  // namespace

std::string TempFolder()
{
    return ExeFolder() + "Temp\\";
}

std::string OwnPictureCopy(const std::string &ext, const std::string &bytes)
{
    PictraUtil *pUtil = PictraUtil::Get();
    // Without a binding the path stays empty and the EXPECT fails the test. WriteFileBytes is
    // still called with the empty path.
    std::string path = pUtil ? pUtil->MakeTempFileName(ext.c_str()) : "";
    EXPECT_FALSE(path.empty());
    EXPECT_TRUE(WriteFileBytes(path, bytes));
    return path;
}

std::string Int32(long long nValue)
{
    // Keeps the low 32 bits and writes them little-endian. For example, Int32(-13) becomes
    // 0xFFFFFFF3, giving the bytes F3 FF FF FF. Any higher bits of nValue are dropped.
    unsigned v = static_cast<unsigned>(nValue);
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>(v >> (8 * i));
    return s;
}

// Writes the length as a 32-bit prefix, then the bytes with no terminator. Text("Pic") is 03 00 00
// 00 'P' 'i' 'c'.
std::string Text(const std::string &text)
{
    return Int32(static_cast<long long>(text.size())) + text;
}

std::vector<AdObj *> Objects(AdSenseTemplate &t)
{
    std::vector<AdObj *> objects;
    for (AdObj *p = t.GetFirst(); p; p = t.GetNext())
        objects.push_back(p);
    return objects;
}

bool TemplateState::operator==(const TemplateState &o) const
{
    // Margins are compared as one block. Objects and current are compared as pointers, so two
    // states match only if the same object instances remain.
    return path == o.path && modified == o.modified &&
           memcmp(margins, o.margins, sizeof(margins)) == 0 && objects == o.objects &&
           current == o.current && adSense == o.adSense && heads == o.heads;
}

// Margins are stored in the order left, right, top, bottom. Heads are copied as text now, so a
// later change inside an object shows as a difference.
TemplateState Snapshot(AdSenseTemplate &t)
{
    TemplateState s;
    s.path = t.GetFilePath();
    s.modified = t.IsModified();
    s.margins[0] = t.GetMarginLeft();
    s.margins[1] = t.GetMarginRight();
    s.margins[2] = t.GetMarginTop();
    s.margins[3] = t.GetMarginBottom();
    s.objects = Objects(t);
    s.current = t.GetCurrent();
    s.adSense = t.GetAdSense();
    for (AdObj *p : s.objects)
        s.heads.push_back(Head(*p));
    return s;
}

// Prints path, modified flag, margins and each object's head, and leaves out the pointers.
void PrintTo(const TemplateState &s, std::ostream *os)
{
    *os << "'" << s.path << "' modified " << s.modified << " margins " << s.margins[0] << ","
        << s.margins[1] << "," << s.margins[2] << "," << s.margins[3] << " objects";
    for (const std::string &h : s.heads)
        *os << " [" << h << "]";
}
