#pragma once
#include <windows.h>

#include <string>

#include "AdTemplate/AdSenseTemplate.h"

// The templates the browser cases are made of: a placeholder alone, ornaments on every side
// at unequal distances, or an object left of and above the plane.
enum Variant { VARIANT_NONE, VARIANT_SIDES, VARIANT_NEGATIVE };
extern const char *const kVariantNames[];

// A picture with detail in both directions, so that a shifted background shows.
COLORREF Ornament(int x, int y);

// The placeholder of format nFormat with the ornaments of the variant around it; picture is
// a picture file the ornaments show.
void BuildTemplate(AdSenseTemplate &tpl, int nFormat, Variant variant, const std::string &picture);
