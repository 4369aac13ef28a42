#pragma once

class AdObj;
class ObjectDialog;
class TemplateHost;

// The property dialog of an object of a kind (an AdObjType code), made for one use; null for
// a code no kind has. The ad unit's dialog reaches the preview's colours through pHost.
ObjectDialog *NewPropertyDialog(int nType, TemplateHost *pHost);

// After Details changed an object through its kind's dialog: rebuilds the drawing caches that
// dialog leaves to its caller (the frame's pen and brush; a new frame makes them when first
// drawn).
void RebuildAfterDetails(AdObj *pObj);
