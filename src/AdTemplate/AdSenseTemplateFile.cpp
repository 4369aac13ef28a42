// Opening and saving whole templates.
//
// Open reads everything into new objects and touches the template only once the whole file
// has been read, so a damaged file leaves the template exactly as it was. SaveAs writes a new
// file beside the target and replaces the target only when every byte is on disk, so a failed
// save never destroys the previous file.
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdSense.h"
#include "AdTemplate/ObjectRecord.h"
#include "AdTemplate/Pictra.h"
#include "AdTemplate/PictureLibrary.h"
#include "misc/CxFile.h"
#include "misc/Progress.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

const char kFileTag[] = "AdTemplate";
const int kFileTagLength = sizeof(kFileTag) - 1;

// True when the file starts with the tag text. Nothing after the length is read when the
// length is not the tag's.
bool ReadFileTag(CxFile *pFile)
{
    int nLen;
    char tag[kFileTagLength];
    return pFile->ReadInt(&nLen) && nLen == kFileTagLength && pFile->ReadBuf(tag, sizeof(tag)) &&
           memcmp(tag, kFileTag, sizeof(tag)) == 0;
}

// The ad unit ID came long after the layout of the file was fixed, and no field of it has
// room for one: it rides in a tagged block after the last record. Readers that do not know
// it stop after the last record and never look further; and it is written only when the
// unit has an ID, so the file of a template without one is byte for byte what it was.
const char kAdUnitTag[] = "AdUnitID";

bool WriteAdUnitBlock(CxFile *pFile, const AdSenseInfo &info)
{
    if (!info.szAdUnitID[0])
        return true;
    return pFile->WriteString(kAdUnitTag) && pFile->WriteString(info.szAdUnitID, AD_ID_SIZE);
}

// Bytes after the last record were always accepted and ignored, and bytes that do not begin
// with the block's tag still are. A file that ends inside the block, or whose block does not
// read whole, is damaged: false.
bool ReadAdUnitBlock(CxFile *pFile, AdSenseInfo *pInfo)
{
    const int kTagLength = static_cast<int>(sizeof(kAdUnitTag) - 1);
    char head[4 + sizeof(kAdUnitTag) - 1];
    const char expected[sizeof(head)] = {kTagLength, 0,   0,   0,   'A', 'd',
                                         'U',        'n', 'i', 't', 'I', 'D'};
    const long long nRemaining = pFile->GetRemaining();
    const DWORD dwHead = nRemaining < (long long)sizeof(head) ? (DWORD)nRemaining : sizeof(head);
    if (dwHead == 0 || !pFile->ReadBuf(head, dwHead) || memcmp(head, expected, dwHead) != 0)
        return true;
    char szID[AD_ID_SIZE] = {};
    if (dwHead < sizeof(head) || !pFile->ReadString(szID, sizeof(szID)))
        return false;
    memcpy(pInfo->szAdUnitID, szID, sizeof(szID));
    return true;
}

// Marks the template's file object in use for a scope.
class FileUse {
public:
    explicit FileUse(bool &bInUse) : m_bInUse(bInUse) { m_bInUse = true; }
    ~FileUse() { m_bInUse = false; }
    FileUse(const FileUse &) = delete;
    FileUse &operator=(const FileUse &) = delete;

private:
    bool &m_bInUse;
};

// Whether the object is written as one of the records after the ad unit's.
bool HasFileRecord(const AdObj &obj)
{
    const AdKind *pKind = FindKind(obj.GetType());
    return pKind && pKind->bFileRecord;
}

// Only the binding names Temp copies, so only a binding can have made one.
void DeleteTempCopy(const char *szPath)
{
    if (PictureLibrary *pUtil = GetPictureLibrary())
        pUtil->DeleteTempFile(szPath);
}

}  // namespace

CxFile *AdSenseTemplate::NewFileObject()
{
    return new CxFile;
}

void AdSenseTemplate::FreeFileObject(CxFile *pFile)
{
    delete pFile;
}

bool IsTemplateFile(const char *szFile)
{
    CxFile file;
    return file.Open(szFile, "rb") && ReadFileTag(&file);
}

bool AdSenseTemplate::Open(const char *szFile, Progress *pProgress)
{
    if (!m_pFile || m_bFileInUse || !szFile || strlen(szFile) >= sizeof(m_szFile))
        return false;
    FileUse use(m_bFileInUse);
    // The caller may pass m_szFile itself.
    char szPath[sizeof(m_szFile)];
    strcpy(szPath, szFile);
    if (!m_pFile->Open(szPath, "rb"))
        return false;
    m_pFile->SetProgress(pProgress);

    // Everything goes to locals first.
    int margins[4];
    int nCount;
    DWORD dwReserved[TEMPLATE_RESERVED_VALUES];
    char szReserved[TEMPLATE_RESERVED_TEXTS][TEMPLATE_RESERVED_TEXT_SIZE] = {};
    bool bOk = ReadFileTag(m_pFile);
    for (int &n : margins)
        bOk = bOk && m_pFile->ReadInt(&n);
    bOk = bOk && m_pFile->ReadInt(&nCount) && nCount >= 0;
    for (DWORD &dw : dwReserved)
        bOk = bOk && m_pFile->ReadDword(&dw);
    for (char *sz : szReserved)
        bOk = bOk && m_pFile->ReadString(sz, TEMPLATE_RESERVED_TEXT_SIZE);

    std::unique_ptr<AdSense> pAdSense(new AdSense);
    bOk = bOk && pAdSense->Load(m_pFile);
    // Each record is dozens of bytes, so a count that lies runs into the end of the file
    // long before memory runs out.
    std::vector<std::unique_ptr<AdObj>> objects;
    for (int i = 0; bOk && i < nCount; ++i) {
        // The ad unit's record has its own place ahead of them.
        std::unique_ptr<AdObj> pObj(ReadObjectRecord(m_pFile));
        bOk = pObj != nullptr;
        if (bOk)
            objects.push_back(std::move(pObj));
    }
    bOk = bOk && ReadAdUnitBlock(m_pFile, pAdSense->GetInfo());
    m_pFile->Close();
    m_pFile->SetProgress(nullptr);
    if (!bOk) {
        // Picture copies unpacked on the way are no one's now, and their names go back.
        m_pFile->DeleteCreatedFiles(DeleteTempCopy);
        return false;
    }
    m_pFile->ForgetCreatedFiles();

    Clear();
    m_nMarginLeft = margins[0];
    m_nMarginRight = margins[1];
    m_nMarginTop = margins[2];
    m_nMarginBottom = margins[3];
    memcpy(m_dwReserved, dwReserved, sizeof(m_dwReserved));
    memcpy(m_szReserved, szReserved, sizeof(m_szReserved));
    m_pAdSense = pAdSense.get();
    Add(pAdSense.release());
    for (std::unique_ptr<AdObj> &pObj : objects)
        Add(pObj.release());
    strcpy(m_szFile, szPath);
    m_bModified = false;
    return true;
}

bool AdSenseTemplate::SaveAs(const char *szFile, Progress *pProgress)
{
    if (!szFile || strlen(szFile) >= sizeof(m_szFile))
        return false;
    // Save passes m_szFile itself.
    char szPath[sizeof(m_szFile)];
    strcpy(szPath, szFile);
    if (!SaveCopy(szPath, pProgress))
        return false;
    strcpy(m_szFile, szPath);
    m_bModified = false;
    return true;
}

bool AdSenseTemplate::SaveCopy(const char *szPath, Progress *pProgress)
{
    if (!m_pFile || m_bFileInUse || !m_pAdSense || !szPath || strlen(szPath) >= sizeof(m_szFile))
        return false;
    FileUse use(m_bFileInUse);

    // The records written after the placeholder's, taken first: while a progress answers
    // messages a paint may walk the list with its cursor.
    std::vector<AdObj *> records;
    for (AdObj *pObj = GetFirst(); pObj; pObj = GetNext())
        if (HasFileRecord(*pObj))
            records.push_back(pObj);
    const int nCount = static_cast<int>(records.size());

    if (FindLostPicture() || !m_pFile->OpenReplacing(szPath))
        return false;
    bool bOk = m_pFile->WriteString(kFileTag) && m_pFile->WriteInt(m_nMarginLeft) &&
               m_pFile->WriteInt(m_nMarginRight) && m_pFile->WriteInt(m_nMarginTop) &&
               m_pFile->WriteInt(m_nMarginBottom) && m_pFile->WriteInt(nCount);
    for (DWORD dw : m_dwReserved)
        bOk = bOk && m_pFile->WriteDword(dw);
    for (const char *sz : m_szReserved)
        bOk = bOk && m_pFile->WriteString(sz, TEMPLATE_RESERVED_TEXT_SIZE);
    bOk = bOk && m_pAdSense->Save(m_pFile);
    for (int i = 0; bOk && i < nCount; ++i) {
        bOk = WriteObjectRecord(m_pFile, *records[i]);
        if (pProgress)
            pProgress->Step(i + 1, nCount);
    }
    bOk = bOk && WriteAdUnitBlock(m_pFile, *m_pAdSense->GetInfo());
    if (!bOk || !m_pFile->Commit()) {
        m_pFile->Close();
        return false;
    }
    return true;
}

const Pictra *AdSenseTemplate::FindLostPicture()
{
    for (AdObj *pObj = GetFirst(); pObj; pObj = GetNext()) {
        const Pictra *pPicture = dynamic_cast<const Pictra *>(pObj);
        if (pPicture && pPicture->IsPictureLost())
            return pPicture;
    }
    return nullptr;
}

bool AdSenseTemplate::Save(Progress *pProgress)
{
    return SaveAs(m_szFile, pProgress);
}
