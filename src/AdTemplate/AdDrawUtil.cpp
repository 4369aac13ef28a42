#include "AdTemplate/AdDrawUtil.h"

#include "AdTemplate/AdObj.h"

namespace {

// Painting happens on the one thread that owns the windows.
int s_nMarkDpi = 96;

}  // namespace

EditingMarkScale::EditingMarkScale(int nDpi) : m_nOuterDpi(s_nMarkDpi)
{
    if (nDpi > 0)
        s_nMarkDpi = nDpi;
}

EditingMarkScale::~EditingMarkScale()
{
    s_nMarkDpi = m_nOuterDpi;
}

int EditingMarkScale::Scale(int n)
{
    return MulDiv(n, s_nMarkDpi, 96);
}

RECT GetDrawRect(const AdObj *pObj)
{
    const RECT &rc = pObj->m_rcPos;
    RECT out = {AddClamped(rc.left, pObj->m_nOffsetX), AddClamped(rc.top, pObj->m_nOffsetY),
                AddClamped(rc.right, pObj->m_nOffsetX), AddClamped(rc.bottom, pObj->m_nOffsetY)};
    return out;
}

POINT GetDrawPoint(const AdObj *pObj, POINT pt)
{
    POINT out = {AddClamped(pt.x, pObj->m_nOffsetX), AddClamped(pt.y, pObj->m_nOffsetY)};
    return out;
}

void DrawHandle(HDC hDC, int x, int y)
{
    const int h = EditingMarkScale::Scale(2);
    RECT rc = {AddClamped(x, -h), AddClamped(y, -h), AddClamped(x, h), AddClamped(y, h)};
    FillRect(hDC, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}
