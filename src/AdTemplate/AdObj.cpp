/*
 * Holds the state all template objects share, with two helpers: zeroing the reserved block and
 * mapping line style codes to pen styles. Each object draws its serial from one counter at
 * construction.
 */
#include "AdTemplate/AdObj.h"
#include "misc/WinUtil.h"
#include <string.h>

void AdReserved::Clear()
{
    memset(this, 0, sizeof(*this));
}

int PenStyleFromCode(int nStyle)
{
    switch (nStyle) {
    case 2: return PS_DASH;
    case 3: return PS_DOT;
    case 4: return PS_DASHDOT;
    case 5: return PS_DASHDOTDOT;
    default: return PS_SOLID;
    }
}

namespace {

unsigned long long NextSerial()
{
    static unsigned long long s_nLast = 0;
    // Pre-increment gives the first object 1 and the next 2, so 0 is never handed out.
    return ++s_nLast;
}

}  // namespace

AdObj::AdObj(int nType)
    : m_nType(nType), m_rcPos{0, 0, 0, 0}, m_bSelected(false), m_szName{}, m_nOffsetX(0),
      m_nOffsetY(0), m_nSerial(NextSerial())
{
}

AdObj::~AdObj() = default;

bool AdObj::SetPos(const RECT *prc)
{
    if (!prc)
        return false;
    m_rcPos = *prc;
    return true;
}

void AdObj::SetName(const char *szName)
{
    if (szName)
        CopyText(m_szName, szName);
}

void AdObj::SetOffset(int nOffsetX, int nOffsetY)
{
    m_nOffsetX = nOffsetX;
    m_nOffsetY = nOffsetY;
}
