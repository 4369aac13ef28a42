#pragma once

class Pictra;

// The extension of a path's file name, dot included, as _splitpath takes it: from the last
// dot after the last separator; empty (the end of the text) when the file name has none.
const char *PictureExtensionOf(const char *szPath);

// Makes a fresh copy of the picture file szFile in the Temp folder (tempNNN with the file's
// extension) and gives it, with the bytes it was written from, to pPicture, with the
// extension. False, the object unchanged, when there is no image library or the file
// cannot be read or copied.
bool CopyPictureInto(Pictra *pPicture, const char *szFile);
