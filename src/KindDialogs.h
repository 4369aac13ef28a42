#pragma once

class ObjectDialog;
class TemplateHost;

// The property dialog of an object of a kind (an AdObjType code), made for one use; null for
// a code no kind has. The ad unit's dialog reaches the preview's colours through pHost.
ObjectDialog *NewPropertyDialog(int nType, TemplateHost *pHost);
