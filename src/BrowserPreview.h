#pragma once
#include <string>

class AdSense;
class AdSenseTemplate;

// The names the preview page and its two pictures take in their folder.
extern const char kPreviewPageName[];
extern const char kPreviewBackgroundName[];
extern const char kPreviewAdsName[];

// Writes a page that shows the template in a browser as the page code would, into
// szFolder (ending in a backslash): the code's table over the exported background picture,
// with a picture of the sample ads, drawn by the ad block in the ad colours, where the ad
// script would place the ad. Answers the page's full path; empty when there is no template,
// no image library or a file could not be written.
std::string WriteBrowserPreview(AdSenseTemplate *pTemplate, const char *szFolder);

// The ad block as the preview pages show it: its sample ads at 1:1, without the editing
// outline, cut to the placeholder, as a JPEG file.
bool WriteSampleAds(AdSense *pAdSense, const char *szFile);
// Writes the bytes of a text to a file, replacing it; false when not all of them got there.
bool WriteText(const std::string &path, const std::string &text);
