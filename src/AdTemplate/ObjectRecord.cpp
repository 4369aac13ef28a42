/*
 * Reads and writes one object's record, a type code followed by the kind's own data, and only for
 * kinds marked bFileRecord. On reading, the unique_ptr deletes the new object if Load fails.
 */
#include "AdTemplate/ObjectRecord.h"

#include <memory>

#include "AdTemplate/AdKinds.h"
#include "misc/CxFile.h"

namespace {

const AdKind *RecordKind(int nType)
{
    const AdKind *pKind = FindKind(nType);
    return pKind && pKind->bFileRecord ? pKind : nullptr;
}

}  // namespace

bool WriteObjectRecord(CxFile *pFile, AdObj &obj)
{
    // The && chain writes nothing unless the kind has a record.
    return pFile && RecordKind(obj.GetType()) && pFile->WriteInt(obj.GetType()) && obj.Save(pFile);
}

AdObj *ReadObjectRecord(CxFile *pFile)
{
    int nType;
    if (!pFile || !pFile->ReadInt(&nType))
        return nullptr;
    const AdKind *pKind = RecordKind(nType);
    if (!pKind)
        return nullptr;
    std::unique_ptr<AdObj> pObj(pKind->pfnNew());
    return pObj->Load(pFile) ? pObj.release() : nullptr;
}
