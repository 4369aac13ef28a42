#include "FCImageHandle.h"
#include "FCFileIO.h"
#include "FCObjImage.h"

#include <new>

bool IsPlausiblePictureSize(long long nWidth, long long nHeight, int nBits, int nFileSize)
{
    if (nWidth <= 0 || nHeight <= 0 || nBits <= 0 || nBits > 32 || nFileSize < 0)
        return false;
    const long long nLimit = 128LL * nFileSize + 1024 * 1024;
    const long long nStride = FCObjImage::StrideOf(nWidth, nBits);
    return nHeight <= nLimit / nStride;
}

const FCObjImage *FCImageHandleBase::ImageToWrite() const
{
    if (m_saveImages.Count() == 0 || !m_saveImages[0] || !m_saveImages[0]->HasPixels())
        return nullptr;
    return m_saveImages[0];
}

bool FCImageHandle::LoadFromFile(const char *fileName)
{
    FCFileSource source(fileName);
    if (!source.IsOpen())
        return false;
    long long nUseful = UsefulFileBytes(source);
    if (nUseful > source.Size())
        nUseful = source.Size();
    // The readers take an int count: larger files are no pictures of ours.
    if (nUseful < 1 || nUseful > 0x7FFFFFFF)
        return false;
    BYTE *pData = new (std::nothrow) BYTE[static_cast<size_t>(nUseful)];
    const bool bOk = pData && source.ReadAt(0, pData, static_cast<size_t>(nUseful)) &&
                     LoadFromMemory(pData, static_cast<int>(nUseful));
    delete[] pData;
    return bOk;
}

void FCImageHandle::GetFrameList(FCPtrList<FCObjImage> &list, bool bDetach)
{
    const int nBefore = list.Count();
    for (int i = 0; i < PCL_GetObjectCount(); i++) {
        // When the list cannot take every frame it gets none: the handle keeps them all and
        // deletes them in time, so no frame ends up with two owners.
        if (!list.Add(PCL_GetObject(i))) {
            list.Truncate(nBefore);
            return;
        }
    }
    if (bDetach)
        PCL_DetachAll();
}
