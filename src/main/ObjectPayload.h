#pragma once
#include <stddef.h>

#include <string>

class AdObj;

// One object as it travels on the clipboard: a tag, then the object's record as template files
// write it, its picture's bytes embedded, so that another running program rebuilds it whole.

// The bytes of pObj; empty for an object that has no file record (the ad unit) or when they
// could not be made.
std::string ObjectToPayload(AdObj &obj);
// A new object from such bytes, its picture unpacked into a Temp copy of its own; null for
// bytes that are not one whole object record. The bytes come from any program: they are read
// as warily as a template file.
AdObj *ObjectFromPayload(const void *pData, size_t nSize);
