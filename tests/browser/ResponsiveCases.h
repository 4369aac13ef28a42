#pragma once
#include <string>

class PictraUtil;

// Writes the sets of templates that share one page code for every screen width, and
// responsive.json that lists them with what the checks need; picture is a picture file the
// ornaments show. False after printing why.
bool WriteResponsiveCases(PictraUtil &binding, const std::string &folder,
                          const std::string &picture);
