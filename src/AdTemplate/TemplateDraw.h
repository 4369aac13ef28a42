#pragma once
#include <windows.h>

class AdObj;
class AdSenseTemplate;
class Progress;

// How overlapping objects stack. The file's list order is what the page shows, and what
// every canvas shows; the current object drawn last is there for callers that lift it.
enum DrawOrder { DRAW_LIST_ORDER, DRAW_CURRENT_LAST };

// Every object but the ad unit in the given order, each at the given drawing offset. The
// ad unit is left to the caller: the canvases put it above everything, the background
// picture leaves it out. A progress, when given, hears of every object drawn.
void DrawTemplateOrnaments(AdSenseTemplate *pTemplate, HDC hDC, int nOffsetX, int nOffsetY,
                           bool bNoOutline, DrawOrder nOrder, Progress *pProgress = nullptr);
// The same in list order, leaving out pLeftOut as well (null: none).
void DrawTemplateOrnamentsBut(AdSenseTemplate *pTemplate, const AdObj *pLeftOut, HDC hDC,
                              int nOffsetX, int nOffsetY, bool bNoOutline,
                              Progress *pProgress = nullptr);
// The ornaments on one side of pSplit in list order, pSplit itself left out: those drawn
// before it (behind it) or, when bAbove, those drawn after it (in front of it). Without
// pSplit every ornament is behind, none in front. Answers how many were drawn.
int DrawTemplateOrnamentsBeside(AdSenseTemplate *pTemplate, const AdObj *pSplit, bool bAbove,
                                HDC hDC, int nOffsetX, int nOffsetY, bool bNoOutline);
// An object's editing marks alone, as its Draw with bNoOutline false adds them: the outline
// (with handles while selected), or a line's grips.
void DrawEditingMarks(AdObj *pObj, HDC hDC);

// The template's background picture with the top-left corner of its picture rectangle
// (AdSenseTemplate::GetPictureRect) at (0, 0) of hDC: white, then every object but the ad
// unit without outlines, in list order whichever object is current. The ad unit's place
// stays white unless ornaments cover it; the page puts the live ad there.
void DrawTemplatePicture(AdSenseTemplate *pTemplate, HDC hDC, Progress *pProgress = nullptr);
