#include "AdTemplate/CodeEscape.h"

#include <windows.h>
#include <stdio.h>
#include <string.h>

namespace {

// The text in UTF-16; bytes the code page cannot map arrive as U+FFFD.
std::wstring FromAnsi(const char *szText, size_t nMax)
{
    if (!szText)
        return std::wstring();
    const size_t nLength = strnlen(szText, nMax);
    // An empty text gives an empty result. So does one longer than 0x7FFFFFFF bytes, whose length
    // would not fit the int that MultiByteToWideChar takes.
    if (nLength == 0 || nLength > 0x7FFFFFFF)
        return std::wstring();
    const int nBytes = static_cast<int>(nLength);
    // The first call, with no buffer, only asks how many UTF-16 units are needed; the second fills
    // a string of exactly that size.
    const int nChars = MultiByteToWideChar(CP_ACP, 0, szText, nBytes, nullptr, 0);
    if (nChars <= 0)
        return std::wstring();
    std::wstring text(static_cast<size_t>(nChars), L'\0');
    MultiByteToWideChar(CP_ACP, 0, szText, nBytes, &text[0], nChars);
    return text;
}

// Printable ASCII that means itself both in a script string and in an attribute.
bool IsPlain(unsigned c)
{
    // The excluded characters are the ones each escaper must rewrite. The lower bound rules out c
    // == 0 before strchr, which would otherwise match the terminator.
    return c >= 0x20 && c < 0x7F && !strchr("\\\"'<>&", static_cast<int>(c));
}

// What a URL carries as it is (no locale: only ASCII letters count).
bool IsUnreserved(unsigned c)
{
    // The c && keeps a zero from matching strchr's terminator and passing as unreserved.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c && strchr("-._~", static_cast<int>(c)));
}

bool IsHighSurrogate(unsigned c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(unsigned c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

void AppendFormatted(std::string &out, const char *szFormat, unsigned nValue)
{
    char sz[16];
    snprintf(sz, sizeof(sz), szFormat, nValue);
    out += sz;
}

}  // namespace

std::string EscapeScriptString(const char *szText, size_t nMax)
{
    std::string out;
    // Script strings are UTF-16 already: a pair of surrogates stays a pair of escapes.
    for (wchar_t ch : FromAnsi(szText, nMax)) {
        const unsigned c = static_cast<unsigned>(ch);
        if (IsPlain(c))
            out += static_cast<char>(c);
        else
            AppendFormatted(out, "\\u%04x", c);
    }
    return out;
}

std::string EscapeAttribute(const char *szText, size_t nMax)
{
    static const struct {
        char ch;
        const char *szReference;
    } kNamed[] = {{'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&#39;"}, {'<', "&lt;"}, {'>', "&gt;"}};
    const std::wstring text = FromAnsi(szText, nMax);
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        unsigned c = static_cast<unsigned>(text[i]);
        // A backslash means nothing special in an attribute, so it stays, although IsPlain rejects
        // it for scripts.
        if (IsPlain(c) || c == '\\') {
            out += static_cast<char>(c);
            continue;
        }
        const char *szNamed = nullptr;
        for (const auto &named : kNamed)
            if (c == static_cast<unsigned>(named.ch))
                szNamed = named.szReference;
        if (szNamed) {
            out += szNamed;
            continue;
        }
        // A reference names a code point, not a UTF-16 unit.
        if (IsHighSurrogate(c) && i + 1 < text.size() &&
            IsLowSurrogate(static_cast<unsigned>(text[i + 1])))
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<unsigned>(text[++i]) - 0xDC00);
        else if (IsHighSurrogate(c) || IsLowSurrogate(c))
            c = 0xFFFD;
        AppendFormatted(out, "&#%u;", c);
    }
    return out;
}

std::string PercentEncode(const char *szText, size_t nMax)
{
    const std::wstring text = FromAnsi(szText, nMax);
    std::string utf8;
    if (!text.empty()) {
        const int nChars = static_cast<int>(text.size());
        // The UTF-8 size is asked first. If the call fails, utf8 stays empty and so does the
        // result.
        const int nBytes =
            WideCharToMultiByte(CP_UTF8, 0, text.data(), nChars, nullptr, 0, nullptr, nullptr);
        if (nBytes > 0) {
            utf8.resize(static_cast<size_t>(nBytes));
            WideCharToMultiByte(CP_UTF8, 0, text.data(), nChars, &utf8[0], nBytes, nullptr,
                                nullptr);
        }
    }
    std::string out;
    for (char ch : utf8) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c))
            out += static_cast<char>(c);
        else
            AppendFormatted(out, "%%%02X", c);
    }
    return out;
}
