#pragma once
#include <string>
#include <vector>

// The words the layout check reads texts for. Every list lives in LayoutWords.cpp, so that a
// new word or phrase is one more entry there.

// The text cut into lower-case words: letters and digits make words, everything else
// (blanks, punctuation, symbols) separates them.
std::vector<std::string> SplitIntoWords(const char *szText);

// True when the text is one of the labels AdSense allows above or beside its ads,
// "Advertisements" or "Sponsored Links", whatever its case and punctuation.
bool IsAllowedAdLabel(const char *szText);

// The first word of the text that makes it read as a label of the ads ("links",
// "sponsors", ...), or an empty string.
std::string FindAdLabelWord(const char *szText);

// The first word or phrase of the text that invites visitors to click the ads ("click",
// "support us", "keep ... open", ...), as the list writes it, or an empty string.
std::string FindClickAppeal(const char *szText);
