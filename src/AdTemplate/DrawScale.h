#pragma once
#include <windows.h>

// Drawing a template at a zoom other than 1:1. The objects go on drawing in template
// pixels; a world transform makes GDI draw them at the scale, so fonts are realised at the
// scaled height, pens are as wide as scaled and text stays crisp. What keeps its size on
// screen (editing outlines and handles) and what the program resamples itself (pictures)
// step out of the transform with DeviceSpace.

// For its lifetime, template point (0, 0) lands on device point (nOriginX, nOriginY) and a
// template pixel covers nZoom / 100 device pixels. At 100 % it leaves the DC alone: the
// caller draws with object offsets, pixel for pixel as always.
class ScaledDrawing {
public:
    ScaledDrawing(HDC hDC, int nZoom, int nOriginX, int nOriginY);
    ~ScaledDrawing();
    ScaledDrawing(const ScaledDrawing &) = delete;
    ScaledDrawing &operator=(const ScaledDrawing &) = delete;

    bool IsScaled() const { return m_bScaled; }

private:
    HDC m_hDC;
    bool m_bScaled = false;
};

// Device coordinates for its lifetime: a scaling world transform is set aside and put back
// at the end; Map turns the logical coordinates of the transform into device ones. Without
// a transform it changes nothing and Map gives back what it is given.
class DeviceSpace {
public:
    explicit DeviceSpace(HDC hDC);
    ~DeviceSpace();
    DeviceSpace(const DeviceSpace &) = delete;
    DeviceSpace &operator=(const DeviceSpace &) = delete;

    bool IsScaled() const { return m_bScaled; }
    // Device pixels per logical pixel.
    double Scale() const { return m_bScaled ? m_xf.eM11 : 1.0; }
    int MapX(int x) const;
    int MapY(int y) const;
    POINT Map(POINT pt) const;
    RECT Map(const RECT &rc) const;

private:
    HDC m_hDC;
    XFORM m_xf = {1, 0, 0, 1, 0, 0};
    bool m_bScaled = false;
};

// The pen of a line or a frame, selected for its lifetime. At 1:1 the object's own pen; under
// a scale a thin dashed or dotted pen would turn solid once GDI widens it, so a geometric
// pen with the same pattern, in template pixels, takes its place and the dashes grow with
// the zoom.
class StrokePen {
public:
    StrokePen(HDC hDC, HPEN hOwn, int nPenStyle, int nWidth, COLORREF cr);
    ~StrokePen();
    StrokePen(const StrokePen &) = delete;
    StrokePen &operator=(const StrokePen &) = delete;

private:
    HDC m_hDC;
    HPEN m_hScaled = nullptr;
    HGDIOBJ m_hOld = nullptr;
};

// Strokes under a scale. At 1:1 a one-pixel pen covers the pixel to the right of and below
// its path; GDI centres a scaled pen on its path instead, and in the advanced mode a
// rectangle takes in its right and bottom edges. This scope moves the path half a template
// pixel right and down, and Inset tells how much to take off a right or bottom edge, so a
// stroke covers the pixels it covers at 1:1, scaled.
class ScaledStroke {
public:
    explicit ScaledStroke(HDC hDC);
    ~ScaledStroke();
    ScaledStroke(const ScaledStroke &) = delete;
    ScaledStroke &operator=(const ScaledStroke &) = delete;

    int Inset() const { return m_bScaled ? 1 : 0; }

private:
    HDC m_hDC;
    XFORM m_xf = {1, 0, 0, 1, 0, 0};
    bool m_bScaled = false;
};
