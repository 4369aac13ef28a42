#pragma once
#include <windows.h>

#include <string>

#include "AdTemplate/AdSenseTemplate.h"

class PictraUtil;

// The templates the browser cases are made of: a placeholder alone, ornaments on every side
// at unequal distances, or an object left of and above the plane.
enum Variant { VARIANT_NONE, VARIANT_SIDES, VARIANT_NEGATIVE };
extern const char *const kVariantNames[];

// A picture with detail in both directions, so that a shifted background shows.
COLORREF Ornament(int x, int y);

// The placeholder of format nFormat with the ornaments of the variant around it; picture is
// a picture file the ornaments show.
void BuildTemplate(AdSenseTemplate &tpl, int nFormat, Variant variant, const std::string &picture);

// The same margin on every side.
void SetMargins(AdSenseTemplate &tpl, int nMargin);

// Saves tpl as <folder><name>.atp and exports its picture as <folder>images\<name>.jpg, the
// names its page code refers to; size receives the exported picture's size as the image
// library reads it back. False, with the reason printed, when a step fails.
bool SaveWithPicture(PictraUtil &binding, AdSenseTemplate &tpl, const std::string &folder,
                     const std::string &name, int size[2]);
