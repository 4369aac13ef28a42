#include "main/ObjectPayload.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "AdTemplate/AdObj.h"
#include "AdTemplate/ObjectRecord.h"
#include "AdTemplate/PictureLibrary.h"
#include "misc/CxFile.h"
#include "misc/WinUtil.h"

namespace {

const char kPayloadTag[] = "OrnamoObject";

// The records are read and written through the template file's own reader and writer, which
// work on files: the bytes pass through a scratch file of the program's Temp folder that
// lives for one call.
class ScratchFile {
public:
    ScratchFile()
    {
        char szFolder[MAX_PATH];
        snprintf(szFolder, sizeof(szFolder), "%sTemp", GetProgramFolder());
        if (!GetTempFileNameA(szFolder, "clp", 0, m_szPath))
            m_szPath[0] = '\0';
    }
    ~ScratchFile()
    {
        if (m_szPath[0])
            DeleteFileA(m_szPath);
    }
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    const char *Path() const { return m_szPath; }
    bool Write(const void *pData, size_t nSize) const
    {
        CxFile file;
        return m_szPath[0] && nSize <= 0x7FFFFFFF && file.Open(m_szPath, "wb") &&
               (nSize == 0 || file.WriteBuf(pData, static_cast<DWORD>(nSize))) &&
               !file.IsFailed() && file.Close();
    }
    std::string Read() const
    {
        CxFile file;
        std::string bytes;
        if (!m_szPath[0] || !file.Open(m_szPath, "rb"))
            return bytes;
        const long long nSize = file.GetRemaining();
        if (nSize <= 0 || nSize > 0x7FFFFFFF)
            return bytes;
        bytes.resize(static_cast<size_t>(nSize));
        if (!file.ReadBuf(&bytes[0], static_cast<DWORD>(nSize)))
            bytes.clear();
        return bytes;
    }

private:
    char m_szPath[MAX_PATH];
};

void DeleteUnpackedCopy(const char *szPath)
{
    if (PictureLibrary *pLibrary = GetPictureLibrary())
        pLibrary->DeleteTempFile(szPath);
}

// The payload starts with the tag as a file's text (its length, then its bytes) and the
// record's length: the clipboard may hand back more bytes than were put on it.
std::string PayloadHeader(size_t nRecord)
{
    const int nTag = static_cast<int>(sizeof(kPayloadTag) - 1), nSize = static_cast<int>(nRecord);
    std::string header(reinterpret_cast<const char *>(&nTag), sizeof(nTag));
    header.append(kPayloadTag, nTag);
    header.append(reinterpret_cast<const char *>(&nSize), sizeof(nSize));
    return header;
}

}  // namespace

std::string ObjectToPayload(AdObj &obj)
{
    ScratchFile scratch;
    {
        CxFile file;
        if (!scratch.Path()[0] || !file.Open(scratch.Path(), "wb") ||
            !WriteObjectRecord(&file, obj) || file.IsFailed())
            return std::string();
    }
    const std::string record = scratch.Read();
    return record.empty() ? record : PayloadHeader(record.size()) + record;
}

AdObj *ObjectFromPayload(const void *pData, size_t nSize)
{
    const size_t nHeader = PayloadHeader(0).size();
    if (!pData || nSize < nHeader)
        return nullptr;
    const char *pBytes = static_cast<const char *>(pData);
    int nRecord;
    memcpy(&nRecord, pBytes + nHeader - sizeof(nRecord), sizeof(nRecord));
    if (memcmp(pBytes, PayloadHeader(0).data(), nHeader - sizeof(nRecord)) != 0 || nRecord <= 0 ||
        static_cast<size_t>(nRecord) > nSize - nHeader)
        return nullptr;
    ScratchFile scratch;
    CxFile file;
    if (!scratch.Write(pBytes + nHeader, static_cast<size_t>(nRecord)) ||
        !file.Open(scratch.Path(), "rb"))
        return nullptr;
    std::unique_ptr<AdObj> pObj(ReadObjectRecord(&file));
    // A record that ends before its length or runs past it is not what it claims to be.
    if (!pObj || file.GetRemaining() != 0) {
        pObj.reset();
        file.DeleteCreatedFiles(DeleteUnpackedCopy);
        return nullptr;
    }
    file.ForgetCreatedFiles();
    return pObj.release();
}
