#pragma once
#include <string>

// The page code with AdSense's two scripts swapped for the local stand-ins (standin/ beside
// the pages), which draw the ad in one solid colour the checks look for.
std::string WithStandIns(const std::string &code);

// Prints "browser_cases: <what>" to stderr; answers false.
bool Fail(const std::string &what);

// A text of a template as a JSON string, read in the ANSI code page as the program reads
// it: what a page must show of it.
std::string AnsiAsJson(const char *szText);
