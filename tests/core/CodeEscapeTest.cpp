#include <gtest/gtest.h>

#include "AdTemplate/CodeEscape.h"

#include <windows.h>
#include <string.h>
#include <string>

namespace {

struct Case {
    const char *szIn;
    const char *szOut;
};

// Letters outside ASCII come in the ANSI code page; these expectations are Windows-1252's,
// the code page of the test machines.
bool AnsiIsWestern()
{
    return GetACP() == 1252;
}

}  // namespace

TEST(CodeEscape, ScriptStringKeepsTheStringClosed)
{
    const Case cases[] = {
        {"pub-1234567890123456", "pub-1234567890123456"},
        {"", ""},
        {"pub-1\";alert(1);//", "pub-1\\u0022;alert(1);//"},
        {"it's", "it\\u0027s"},
        {"a\\", "a\\u005c"},
        {"pub-1\\\";x", "pub-1\\u005c\\u0022;x"},
        {"</script><script>", "\\u003c/script\\u003e\\u003cscript\\u003e"},
        {"<!--", "\\u003c!--"},
        {"a&b", "a\\u0026b"},
        {"a\r\nb\tc", "a\\u000d\\u000ab\\u0009c"},
        {"~ !#$%()*+,-./:;=?@[]^_`{|}", "~ !#$%()*+,-./:;=?@[]^_`{|}"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EscapeScriptString(c.szIn, 31), c.szOut) << c.szIn;
}

TEST(CodeEscape, AttributeKeepsTheAttributeClosed)
{
    const Case cases[] = {
        {"pub-1234567890123456", "pub-1234567890123456"},
        {"\" onload=\"x()", "&quot; onload=&quot;x()"},
        {"a'b", "a&#39;b"},
        {"\"><script>x()</script>", "&quot;&gt;&lt;script&gt;x()&lt;/script&gt;"},
        {"&amp;&", "&amp;amp;&amp;"},
        {"a\r\nb", "a&#13;&#10;b"},
        {"back\\slash", "back\\slash"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EscapeAttribute(c.szIn, 31), c.szOut) << c.szIn;
}

TEST(CodeEscape, PercentEncodingKeepsPlainNamesAsTheyAre)
{
    const Case cases[] = {
        {"noname", "noname"},
        {"Blue-Ads_v2.final", "Blue-Ads_v2.final"},
        {"Shop #1", "Shop%20%231"},
        {"a%41b", "a%2541b"},
        {"Tom & Jerry #1 100%", "Tom%20%26%20Jerry%20%231%20100%25"},
        {"q?x=1&y=\"2\"", "q%3Fx%3D1%26y%3D%222%22"},
        {"<b>'", "%3Cb%3E%27"},
        {"a/b\\c", "a%2Fb%5Cc"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PercentEncode(c.szIn, 259), c.szOut) << c.szIn;
}

// Everything outside ASCII leaves as an escape of its Unicode value, so the code is ASCII
// and reads the same in a page of any encoding.
TEST(CodeEscape, LettersOutsideAsciiBecomeTheirUnicodeValues)
{
    if (!AnsiIsWestern())
        GTEST_SKIP() << "the ANSI code page is " << GetACP();
    // "Café €", and the UTF-8 bytes of U+2028 as a file made elsewhere may hold them: in
    // the ANSI code page they are three letters, none of them a line break.
    const char szCafe[] = "Caf\xE9 \x80";
    const char szSeparator[] = "1\xE2\x80\xA8x";
    EXPECT_EQ(EscapeScriptString(szCafe, 31), "Caf\\u00e9 \\u20ac");
    EXPECT_EQ(EscapeScriptString(szSeparator, 31), "1\\u00e2\\u20ac\\u00a8x");
    EXPECT_EQ(EscapeAttribute(szCafe, 31), "Caf&#233; &#8364;");
    EXPECT_EQ(EscapeAttribute(szSeparator, 31), "1&#226;&#8364;&#168;x");
    EXPECT_EQ(PercentEncode("Caf\xE9", 259), "Caf%C3%A9");
    EXPECT_EQ(PercentEncode(szCafe, 259), "Caf%C3%A9%20%E2%82%AC");
}

// A field read from a file may lack its terminator: nothing beyond nMax is read.
TEST(CodeEscape, ReadsNoFurtherThanTheField)
{
    char field[8];
    memset(field, '"', sizeof(field));
    EXPECT_EQ(EscapeScriptString(field, 3), "\\u0022\\u0022\\u0022");
    EXPECT_EQ(EscapeAttribute(field, 2), "&quot;&quot;");
    EXPECT_EQ(PercentEncode(field, 1), "%22");
    EXPECT_EQ(EscapeScriptString(nullptr, 31), "");
    EXPECT_EQ(EscapeAttribute(nullptr, 31), "");
    EXPECT_EQ(PercentEncode(nullptr, 31), "");
}
