#pragma once
#include <windows.h>
#include <objidl.h>

// A read-only COM stream over a file handle it takes over: GDI+ decodes from the handle the
// header check already opened, so a picture file is opened once per load. The handle is
// closed when the stream is released, or at once when no stream could be made (null).
IStream *CreateFileStreamOn(HANDLE hFile);
