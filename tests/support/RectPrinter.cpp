/*
 * Formats rectangles as text, so ExpectRect compares one string and a failure shows all four sides
 * of both rectangles at once.
 */
#include "RectPrinter.h"

#include <gtest/gtest.h>

void PrintTo(const RECT &rc, std::ostream *os)
{
    *os << testsupport::RectText(rc);
}

namespace testsupport {

std::string RectText(const RECT &rc)
{
    return "{" + std::to_string(rc.left) + ", " + std::to_string(rc.top) + ", " +
           std::to_string(rc.right) + ", " + std::to_string(rc.bottom) + "}";
}

void ExpectRect(const RECT &actual, const RECT &expected, const char *szWhat)
{
    EXPECT_EQ(RectText(actual), RectText(expected)) << szWhat;
}

void ExpectRect(const RECT &actual, LONG l, LONG t, LONG r, LONG b)
{
    ExpectRect(actual, RECT{l, t, r, b});
}

}  // namespace testsupport
