#include "AdTemplate/LayoutWords.h"

#include <ctype.h>
#include <string.h>

namespace {

// The two labels AdSense allows, as SplitIntoWords leaves them.
const char *const kAllowedLabels[] = {
    "advertisements",
    "sponsored links",
};

// Words that make a text beside the ads read as their label. A trailing '*' takes every
// word that begins so: "sponsor*" is "sponsor", "sponsors" and "sponsored".
const char *const kLabelWords[] = {
    "ad",        "ads",         "advert*",         "link",     "links",    "resource",
    "resources", "recommended", "recommendations", "partner*", "sponsor*", "offers",
};

// Words and phrases that invite clicks or appeal for them. Words of a phrase follow each
// other; "..." stands for up to kMaxGap words in between ("keep ... open" is "keep the Nook
// open"). A trailing '*' works as in kLabelWords.
const char *const kClickAppeals[] = {
    "click",
    "clicks",
    "clicking",
    "tap",
    "support us",
    "support our sponsors",
    "support this site",
    "visit our sponsors",
    "visit our advertisers",
    "help us",
    "keep ... open",
    "keep ... running",
    "keep ... alive",
    "keep ... free",
};

const size_t kMaxGap = 4;

bool WordMatches(const std::string &word, const std::string &pattern)
{
    if (!pattern.empty() && pattern.back() == '*')
        return word.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return word == pattern;
}

// True when the pattern's words (with "..." gaps) match the text's words from nStart on.
bool PhraseMatchesAt(const std::vector<std::string> &words, size_t nStart,
                     const std::vector<std::string> &pattern, size_t nPattern)
{
    if (nPattern == pattern.size())
        return true;
    if (pattern[nPattern] == "...") {
        for (size_t nGap = 0; nGap <= kMaxGap && nStart + nGap <= words.size(); ++nGap)
            if (PhraseMatchesAt(words, nStart + nGap, pattern, nPattern + 1))
                return true;
        return false;
    }
    return nStart < words.size() && WordMatches(words[nStart], pattern[nPattern]) &&
           PhraseMatchesAt(words, nStart + 1, pattern, nPattern + 1);
}

std::vector<std::string> SplitPattern(const char *szPattern)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char *p = szPattern;; ++p) {
        if (*p == ' ' || *p == '\0') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
            if (*p == '\0')
                return parts;
        } else {
            part += *p;
        }
    }
}

}  // namespace

std::vector<std::string> SplitIntoWords(const char *szText)
{
    std::vector<std::string> words;
    std::string word;
    for (const char *p = szText ? szText : "";; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // Only ASCII letters and digits: the code page's other letters never make up a
        // listed word, and isalnum of a byte above 127 depends on the locale.
        if (c != 0 && c < 128 && isalnum(c)) {
            word += static_cast<char>(tolower(c));
            continue;
        }
        if (!word.empty())
            words.push_back(word);
        word.clear();
        if (c == 0)
            return words;
    }
}

bool IsAllowedAdLabel(const char *szText)
{
    std::string joined;
    for (const std::string &word : SplitIntoWords(szText))
        joined += (joined.empty() ? "" : " ") + word;
    for (const char *szLabel : kAllowedLabels)
        if (joined == szLabel)
            return true;
    return false;
}

std::string FindAdLabelWord(const char *szText)
{
    for (const std::string &word : SplitIntoWords(szText))
        for (const char *szPattern : kLabelWords)
            if (WordMatches(word, szPattern))
                return word;
    return std::string();
}

std::string FindClickAppeal(const char *szText)
{
    const std::vector<std::string> words = SplitIntoWords(szText);
    for (const char *szAppeal : kClickAppeals) {
        const std::vector<std::string> pattern = SplitPattern(szAppeal);
        for (size_t i = 0; i < words.size(); ++i)
            if (PhraseMatchesAt(words, i, pattern, 0))
                return szAppeal;
    }
    return std::string();
}
