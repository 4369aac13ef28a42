#pragma once
#include <stddef.h>

#include <string>

// Texts of a template (IDs, file names) as they may stand inside the page code, whatever
// they hold: a damaged or hand-made file can carry quotes, markup or line breaks in them.
// The results are ASCII only, so the code means the same pasted into a page of any
// encoding; characters outside ASCII are read in the ANSI code page the program holds its
// texts in and written as escapes of their Unicode values. Each function reads szText up
// to its terminator or nMax bytes, whichever comes first; a null text is empty. Printable
// ASCII other than the characters named stays as it is, so valid IDs and names of
// letters, digits, '-', '_' and '.' come out unchanged.

// The inside of a double-quoted script string: '\', both quotes, '<', '>', '&', control
// characters (line breaks among them) and everything outside ASCII (U+2028 and U+2029
// too) become \uXXXX. No '<' is left, so the text can neither close the script element
// nor open a comment or another script inside it.
std::string EscapeScriptString(const char *szText, size_t nMax);

// The inside of a double-quoted attribute: '&', '"', '\'', '<' and '>' become character
// references, as do control characters (a line break would otherwise come back changed)
// and everything outside ASCII (&#NNN; of the code point).
std::string EscapeAttribute(const char *szText, size_t nMax);

// One segment of a URL's path or one value of its query: UTF-8 bytes, each one other
// than an ASCII letter, digit, '-', '.', '_' or '~' written as %XX. The result needs no
// further escaping inside an attribute.
std::string PercentEncode(const char *szText, size_t nMax);
