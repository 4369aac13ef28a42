#pragma once
#include <windows.h>

#include <string>

class AdSenseTemplate;
class AdObj;

// The templates the template benchmark measures, built in code and saved as .atp files.
namespace bench {

struct TemplateSpec {
    const char *szName;
    // Every object of the template, the ad unit among them.
    int nObjects;
    // Pictures among the objects, each drawing a file of its own.
    int nPictures;
    int nPictureWidth;
    int nPictureHeight;
};

// Writes the template of spec to path: the ad unit at the top, then the other objects in rows
// below it, wider than any canvas, every third one a picture while pictures are left, the
// others texts, frames, lines and shadows in turn. Each picture is a file of its own (JPEG
// and PNG in turn, JPEG only for pictures the size of photos), written as one of the
// program's own copies in Temp so that the template embeds it. Needs GDI+ started and the
// binding installed as the picture library. False when anything could not be written.
bool WriteBenchTemplate(const TemplateSpec &spec, const std::string &path);

// The first picture object of the template in list order, or null.
AdObj *FirstPicture(AdSenseTemplate *pTemplate);

}  // namespace bench
