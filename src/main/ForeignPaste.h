#pragma once
#include <string>

class AdObj;

// Objects made of what other programs put on the clipboard: pictures and one line of text.
// Each answers a new object at (0, 0) of its own size, unnamed; null when the content cannot
// become one.

// A picture object of a picture file's bytes (szExt its extension, dot included); its Temp
// copy is made as the image dialog makes one. Null without an image library or for bytes
// the library cannot read.
AdObj *NewPictureObject(const std::string &bytes, const char *szExt);
// The bytes of a BMP file holding a packed device-independent bitmap (CF_DIB); empty for
// one whose header does not add up with its size.
std::string BitmapFileOfDib(const std::string &dib);

// The longest text a text object shows.
const size_t kMaxPastedText = 255;
// The text a text object takes from the clipboard: one line of 1 to kMaxPastedText
// characters, a line break at its end left off; false for anything else.
bool TextLineOf(const std::string &text, std::string *pLine);
// A text object with the defaults of a new one, showing a line TextLineOf accepted.
AdObj *NewTextObject(const std::string &line);
