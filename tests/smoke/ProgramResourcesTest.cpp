// What the shell and Windows read from the built program without running it: the icons the
// association and Explorer show, the manifest, and the version Add/Remove Programs shows.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "OrnamoVersion.h"
#include "TestSupport.h"
#include "resource.h"

namespace {

// Each test loads the built ornamo.exe as a resource-only image, so its resources can be read
// without its code running or its imports being resolved. TearDown releases the module.
class ProgramResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_exe = testsupport::ProgramFolder() + "ornamo.exe";
        // LOAD_LIBRARY_AS_DATAFILE together with LOAD_LIBRARY_AS_IMAGE_RESOURCE maps the file for
        // resource lookups only, so no entry point runs.
        m_module = LoadLibraryExA(m_exe.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        // An assertion in SetUp skips the test body when the program is missing, and the message
        // names the path that was tried.
        ASSERT_NE(nullptr, m_module) << m_exe;
    }
    void TearDown() override
    {
        if (m_module)
            FreeLibrary(m_module);
    }
    // Returns the raw bytes of the resource with this type and name. It returns an empty string
    // when the resource is absent or cannot be locked, so callers only test for emptiness.
    // FindResourceA takes the name before the type.
    std::string Resource(LPCSTR type, LPCSTR name)
    {
        HRSRC hInfo = FindResourceA(m_module, name, type);
        if (!hInfo)
            return std::string();
        HGLOBAL hData = LoadResource(m_module, hInfo);
        const char *p = static_cast<const char *>(LockResource(hData));
        // The bytes are copied to the length SizeofResource reports, because resource data carries
        // no terminator.
        return p ? std::string(p, SizeofResource(m_module, hInfo)) : std::string();
    }

    std::string m_exe;
    HMODULE m_module = nullptr;
};

}  // namespace

// The program's icon first and the template's second: the association names "ornamo.exe,1".
TEST_F(ProgramResources, ProgramIconFirstTemplateIconSecond)
{
    // With index -1 and no output arrays, ExtractIconExA answers how many icons the file holds, so
    // exactly two must be present.
    EXPECT_EQ(ExtractIconExA(m_exe.c_str(), -1, nullptr, nullptr, 0), 2u);
    for (int nIndex : {0, 1}) {
        HICON hLarge = nullptr, hSmall = nullptr;
        // Both a large and a small icon are requested for this index, so the count of 2 means both
        // came out.
        EXPECT_EQ(ExtractIconExA(m_exe.c_str(), nIndex, &hLarge, &hSmall, 1), 2u) << nIndex;
        ICONINFO info = {};
        // GetIconInfo hands back its own colour and mask bitmaps, which are deleted below once the
        // width has been read.
        ASSERT_TRUE(hLarge && GetIconInfo(hLarge, &info)) << nIndex;
        BITMAP bm = {};
        GetObjectA(info.hbmColor, sizeof(bm), &bm);
        // The colour bitmap's width is compared with the system's large-icon width (SM_CXICON).
        EXPECT_EQ(bm.bmWidth, GetSystemMetrics(SM_CXICON)) << "a drawn size, not a scaled one";
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(hLarge);
        DestroyIcon(hSmall);
    }
    // The index order above says nothing of resource IDs, so both group-icon resources are also
    // looked up by the IDs the resource header defines.
    EXPECT_FALSE(Resource(RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_ORNAMO)).empty());
    EXPECT_FALSE(Resource(RT_GROUP_ICON, MAKEINTRESOURCEA(IDI_TEMPLATE)).empty());
}

TEST_F(ProgramResources, ManifestAsksForCommonControlsSixAndDeclaresPerMonitorDpiAwareness)
{
    // Resource ID 1 is the manifest Windows reads when it creates a process from an executable.
    const std::string manifest = Resource(RT_MANIFEST, MAKEINTRESOURCEA(1));
    ASSERT_FALSE(manifest.empty());
    // This is a plain substring search, so the attribute order and spacing must match exactly.
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
    // The window scales itself on every monitor: Windows 10 1703 and later read the second
    // setting (per-monitor version 2, else version 1), older systems the first.
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos);
    EXPECT_EQ(manifest.find(">false</dpiAware>"), std::string::npos);
}

// Explorer's Details tab reads both binaries the setup installs.
TEST(BinaryVersion, BothBinariesCarryProductVersionAndCopyright)
{
    for (const char *name : {"ornamo.exe", "Pictra.dll"}) {
        SCOPED_TRACE(name);
        const std::string path = testsupport::ProgramFolder() + name;
        DWORD dwHandle = 0;
        // A size of zero means the file has no version resource. dwHandle is only filled, never
        // used.
        const DWORD dwSize = GetFileVersionInfoSizeA(path.c_str(), &dwHandle);
        ASSERT_GT(dwSize, 0u);
        std::string block(dwSize, '\0');
        ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, dwSize, &block[0]));
        VS_FIXEDFILEINFO *pFixed = nullptr;
        UINT nLen = 0;
        // The root query "\\" yields a pointer into block, so block must outlive pFixed.
        ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void **>(&pFixed), &nLen));
        // The fixed version packs major and minor into the high and low words of the MS part, and
        // patch into the high word of the LS part. For example, 1.2.3 gives MS 0x00010002. The low
        // word of LS is not checked.
        EXPECT_EQ(HIWORD(pFixed->dwFileVersionMS), ORNAMO_VERSION_MAJOR);
        EXPECT_EQ(LOWORD(pFixed->dwFileVersionMS), ORNAMO_VERSION_MINOR);
        EXPECT_EQ(HIWORD(pFixed->dwFileVersionLS), ORNAMO_VERSION_PATCH);
        const struct {
            const char *key;
            const char *expected;
        } strings[] = {{"ProductName", "Ornamo"},
                       {"ProductVersion", ORNAMO_VERSION_TEXT},
                       {"LegalCopyright", "Copyright (C) 2026 Ornamo"}};
        for (const auto &entry : strings) {
            char *pText = nullptr;
            // The strings are read from the 040904b0 table (U.S. English, Unicode code page).
            // Strings written under another language block fail this query.
            const std::string key = std::string("\\StringFileInfo\\040904b0\\") + entry.key;
            ASSERT_TRUE(
                VerQueryValueA(block.data(), key.c_str(), reinterpret_cast<void **>(&pText), &nLen))
                << entry.key;
            // Each string must match the expected text in full, not just as a prefix.
            EXPECT_STREQ(pText, entry.expected) << entry.key;
        }
    }
}
