#pragma once
#include <windows.h>

#include <vector>

// How far right and down of its source a pasted or duplicated object lands.
const int kCopyStep = 10;

// The top-left corner for a copy of an object at rcSource: kCopyStep right and down of the
// source, and another step for as long as some object (taken, their top-left corners)
// already starts there, so that pasting again cascades. Each place is held within rcView,
// the part of the template the user sees, so the copy shows: its left and top edges inside
// the view and, where it fits, its right and bottom edges too. Where the hold keeps the
// copy from moving on, it lands on the held place even when that is taken.
POINT PlaceCopy(const RECT &rcSource, const RECT &rcView, const std::vector<POINT> &taken);
