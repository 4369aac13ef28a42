#pragma once

class AdSenseTemplate;
class Progress;

// Writes the template's background picture as a JPEG file: every object but the ad unit,
// without outlines, in the objects' bounds plus the template's margins. A missing folder
// for the file (the "images" folder beside a template saved anywhere) is made first.
// False when no picture was written. A progress, when given, hears of the objects drawn.
bool WriteTemplatePicture(AdSenseTemplate *pTemplate, const char *szFile, int nQuality,
                          Progress *pProgress = nullptr);
