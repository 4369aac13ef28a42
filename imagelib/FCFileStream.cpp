/*
 * Wraps a file handle that CreateFileStreamOn takes over in a minimal read-only IStream. Reads and
 * seeks go straight to the handle's own file pointer, writing and resizing are refused, and the
 * object deletes itself, closing the handle, when its count falls to zero. CreateFileStreamOn
 * rewinds the handle first, so a decoder starts at byte 0 wherever earlier reads left it. It
 * returns the stream holding the one reference it was made with.
 */
#include "FCFileStream.h"

#include <new>

namespace {

class FileStream : public IStream {
public:
    explicit FileStream(HANDLE hFile) : m_hFile(hFile) {}
    FileStream(const FileStream &) = delete;
    FileStream &operator=(const FileStream &) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **ppv) override
    {
        if (!ppv)
            return E_POINTER;
        // IStream derives from ISequentialStream, which derives from IUnknown, so the one pointer
        // answers all three.
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_ISequentialStream) ||
            IsEqualIID(riid, IID_IStream)) {
            *ppv = static_cast<IStream *>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_nRefs); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG nRefs = InterlockedDecrement(&m_nRefs);
        if (nRefs == 0)
            delete this;
        // The count is returned from the local, since the object may already be gone.
        return nRefs;
    }

    // Fewer bytes than asked for (the end of the file) answer S_FALSE, as file streams do.
    HRESULT STDMETHODCALLTYPE Read(void *pv, ULONG cb, ULONG *pcbRead) override
    {
        DWORD nRead = 0;
        // A failed ReadFile counts as zero bytes read, so it answers S_FALSE rather than an error.
        if (!pv || !ReadFile(m_hFile, pv, cb, &nRead, nullptr))
            nRead = 0;
        if (pcbRead)
            *pcbRead = nRead;
        return nRead == cb ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Write(const void *, ULONG, ULONG *) override
    {
        return STG_E_ACCESSDENIED;
    }
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD dwOrigin,
                                   ULARGE_INTEGER *pNewPosition) override
    {
        LARGE_INTEGER position = {};
        if (dwOrigin > STREAM_SEEK_END ||
            !SetFilePointerEx(m_hFile, move, &position, dwOrigin))  // the same three origins
            return STG_E_INVALIDFUNCTION;
        if (pNewPosition)
            pNewPosition->QuadPart = static_cast<ULONGLONG>(position.QuadPart);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Stat(STATSTG *pStat, DWORD) override
    {
        LARGE_INTEGER size = {};
        if (!pStat || !GetFileSizeEx(m_hFile, &size))
            return STG_E_INVALIDPOINTER;
        // Zeroing leaves pwcsName null, so a caller has no name to free; the flag argument is not
        // looked at.
        ZeroMemory(pStat, sizeof(*pStat));
        pStat->type = STGTY_STREAM;
        pStat->cbSize.QuadPart = static_cast<ULONGLONG>(size.QuadPart);
        pStat->grfMode = STGM_READ;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return STG_E_ACCESSDENIED; }
    HRESULT STDMETHODCALLTYPE CopyTo(IStream *, ULARGE_INTEGER, ULARGE_INTEGER *,
                                     ULARGE_INTEGER *) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Revert() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override
    {
        return STG_E_INVALIDFUNCTION;
    }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override
    {
        return STG_E_INVALIDFUNCTION;
    }
    HRESULT STDMETHODCALLTYPE Clone(IStream **ppStream) override
    {
        if (ppStream)
            *ppStream = nullptr;
        return E_NOTIMPL;
    }

private:
    // Only Release destroys the stream.
    virtual ~FileStream() { CloseHandle(m_hFile); }

    HANDLE m_hFile;
    // Starts at one: the reference CreateFileStreamOn hands to its caller.
    LONG m_nRefs = 1;
};

}  // namespace

IStream *CreateFileStreamOn(HANDLE hFile)
{
    if (hFile == INVALID_HANDLE_VALUE || !hFile)
        return nullptr;
    LARGE_INTEGER start = {};
    FileStream *pStream = SetFilePointerEx(hFile, start, nullptr, FILE_BEGIN)
                              ? new (std::nothrow) FileStream(hFile)
                              : nullptr;
    // The handle is closed here too, so it is given up on every path.
    if (!pStream)
        CloseHandle(hFile);
    return pStream;
}
