#pragma once

class AdObj;
class CxFile;

// One object as a template file holds it after the ad unit's record: its type code, then the
// kind's own record. Template files and the clipboard share it, so an object travels with
// everything the file would keep of it, its picture's bytes included.

// False for an object whose kind has no such record (the ad unit) or a failed write.
bool WriteObjectRecord(CxFile *pFile, AdObj &obj);
// A new object read from such a record; null when the code names no kind with a record or
// the record is damaged. Picture copies the record unpacked are noted in the file
// (CxFile::NoteCreatedFile), so that a caller who gives up can take them back.
AdObj *ReadObjectRecord(CxFile *pFile);
