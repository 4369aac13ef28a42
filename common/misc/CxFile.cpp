/*
 * Wraps a C stdio stream for the template reader and writer: little-endian four-byte fields and
 * length-prefixed strings. It counts its own read position against the size taken at open, which
 * lets it refuse reads past the end and report progress. For saving, it writes a replacement file
 * that Commit moves over the target. A failed read or write sets a flag that makes every later
 * read or write fail until the next open. It also keeps a list of files created while reading, for
 * the caller to delete or forget.
 */
#include "misc/CxFile.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <io.h>

#include "misc/Progress.h"
#include "misc/ReplacementFile.h"

CxFile::CxFile() : m_fp(nullptr), m_bFailed(false), m_nSize(0), m_nPos(0)
{
    m_szTarget[0] = '\0';
    m_szTemp[0] = '\0';
}

CxFile::~CxFile()
{
    Close();
}

bool CxFile::Open(const char *szPath, const char *szMode)
{
    if (!szPath || !*szPath || !szMode || !*szMode)
        return false;
    Close();
    m_fp = fopen(szPath, szMode);
    if (!m_fp)
        return false;
    m_bFailed = false;
    m_nSize = 0;
    m_nPos = 0;
    // Starting at 0 makes the first Advance report progress at once.
    m_nNextReport = 0;
    // The size is taken only for read modes. A failed seek or tell leaves it at 0, so GetRemaining
    // returns 0 and every read of one byte or more fails.
    if (szMode[0] == 'r' && _fseeki64(m_fp, 0, SEEK_END) == 0) {
        m_nSize = _ftelli64(m_fp);
        if (m_nSize < 0 || _fseeki64(m_fp, 0, SEEK_SET) != 0)
            m_nSize = 0;
    }
    // A template is read in fields of four bytes: a large buffer keeps the system calls few.
    setvbuf(m_fp, nullptr, _IOFBF, kBufferSize);
    return true;
}

bool CxFile::OpenReplacing(const char *szPath)
{
    // Rejects paths of MAX_PATH characters or more before anything is closed or created.
    if (!szPath || !*szPath || strlen(szPath) >= MAX_PATH)
        return false;
    DWORD dwAttr = GetFileAttributesA(szPath);
    // An existing directory or read-only target is refused; a target that does not exist yet is
    // allowed.
    if (dwAttr != INVALID_FILE_ATTRIBUTES &&
        (dwAttr & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return false;

    // The new file must live in the target's own folder: only there is the final move a
    // rename on one volume rather than a copy that could fail half-way.
    Close();
    char szTemp[MAX_PATH];
    HANDLE hFile = replacement::Create(szPath, "atp", szTemp);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    // The stream takes the handle over: closing it releases the hold on the file.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(hFile), _O_WRONLY | _O_BINARY);
    m_fp = fd != -1 ? _fdopen(fd, "wb") : nullptr;
    if (!m_fp) {
        // Once _open_osfhandle succeeds, the descriptor owns the handle and _close releases both;
        // otherwise the raw handle is closed directly.
        if (fd != -1)
            _close(fd);
        else
            CloseHandle(hFile);
        DeleteFileA(szTemp);
        return false;
    }
    m_bFailed = false;
    m_nSize = 0;
    m_nPos = 0;
    setvbuf(m_fp, nullptr, _IOFBF, kBufferSize);
    strcpy(m_szTarget, szPath);
    strcpy(m_szTemp, szTemp);
    return true;
}

bool CxFile::Commit()
{
    assert(m_fp && m_szTemp[0]);
    if (!m_fp || !m_szTemp[0])
        return false;
    // The stdio buffer and then the system's buffers are flushed before the rename, so the target
    // is only ever replaced by a complete file.
    bool bOk = !m_bFailed && fflush(m_fp) == 0;
    if (bOk) {
        HANDLE hFile = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(m_fp)));
        bOk = hFile != INVALID_HANDLE_VALUE && FlushFileBuffers(hFile);
    }
    // fclose runs even after a failure so the stream is always closed; it comes first in the
    // expression so that it is not skipped.
    bOk = fclose(m_fp) == 0 && bOk;
    m_fp = nullptr;
    if (bOk)
        bOk = MoveFileExA(m_szTemp, m_szTarget,
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    // On any failure the replacement is deleted and the target keeps its old contents.
    if (!bOk)
        DeleteFileA(m_szTemp);
    m_szTemp[0] = '\0';
    m_szTarget[0] = '\0';
    return bOk;
}

void CxFile::DiscardReplacement()
{
    if (!m_szTemp[0])
        return;
    DeleteFileA(m_szTemp);
    m_szTemp[0] = '\0';
    m_szTarget[0] = '\0';
}

bool CxFile::Close()
{
    if (m_fp) {
        fclose(m_fp);
        m_fp = nullptr;
    }
    // Closing without Commit deletes the replacement, and the destructor closes too, so an
    // unfinished save never touches the target.
    DiscardReplacement();
    m_nSize = 0;
    m_nPos = 0;
    return true;
}

long long CxFile::GetRemaining() const
{
    // The position is our own count: asking the stream for it costs a system call, and the
    // reader asks before every field.
    if (!m_fp || m_nSize <= 0 || m_nPos > m_nSize)
        return 0;
    // With a size of 100 and a position of 96, 4 bytes remain: one more ReadDword succeeds, and
    // the next one fails.
    return m_nSize - m_nPos;
}

void CxFile::Advance(DWORD dwSize)
{
    m_nPos += dwSize;
    if (m_pProgress && m_nPos >= m_nNextReport) {
        // Reports at most once per kReportBytes, measured from the position of the last report.
        m_nNextReport = m_nPos + kReportBytes;
        m_pProgress->Step(m_nPos, m_nSize);
    }
}

bool CxFile::Fail()
{
    m_bFailed = true;
    return false;
}

bool CxFile::Usable() const
{
    // A closed file here is a programming error of the caller, not a file condition.
    assert(m_fp);
    return m_fp && !m_bFailed;
}

bool CxFile::ReadBuf(void *szBuf, DWORD dwSize)
{
    assert(szBuf);
    if (!Usable() || !szBuf)
        return false;
    if (dwSize == 0)
        return true;
    // Checked first, so that a damaged file never leaves half a field behind.
    if (static_cast<long long>(dwSize) > GetRemaining() || fread(szBuf, 1, dwSize, m_fp) != dwSize)
        return Fail();
    Advance(dwSize);
    return true;
}

bool CxFile::ReadDword(DWORD *pdwVal)
{
    assert(pdwVal);
    unsigned char b[4];
    if (!pdwVal || !ReadBuf(b, sizeof(b)))
        return false;
    *pdwVal = DWORD(b[0]) | DWORD(b[1]) << 8 | DWORD(b[2]) << 16 | DWORD(b[3]) << 24;
    return true;
}

bool CxFile::ReadInt(int *piVal)
{
    assert(piVal);
    DWORD dw;
    if (!piVal || !ReadDword(&dw))
        return false;
    *piVal = static_cast<int>(dw);
    return true;
}

bool CxFile::ReadString(char *szBuf, DWORD dwCapacity, int *pnLen)
{
    assert(szBuf);
    int nLen;
    if (!szBuf || !ReadInt(&nLen))
        return false;
    if (pnLen)
        *pnLen = nLen;
    // An empty string returns without writing to szBuf, so the buffer keeps its previous contents.
    if (nLen == 0)
        return true;
    // The length must leave room for the terminator: a capacity of 16 accepts lengths up to 15.
    if (nLen < 0 || static_cast<DWORD>(nLen) >= dwCapacity)
        return Fail();
    if (!ReadBuf(szBuf, static_cast<DWORD>(nLen)))
        return false;
    szBuf[nLen] = '\0';
    return true;
}

bool CxFile::Skip(DWORD dwSize)
{
    if (!Usable())
        return false;
    // Checked against the remaining bytes just like ReadBuf, so a skip never goes past the end.
    if (static_cast<long long>(dwSize) > GetRemaining() || _fseeki64(m_fp, dwSize, SEEK_CUR) != 0)
        return Fail();
    Advance(dwSize);
    return true;
}

bool CxFile::WriteBuf(const void *szBuf, DWORD dwSize)
{
    assert(szBuf);
    if (!Usable() || !szBuf)
        return false;
    if (dwSize == 0)
        return true;
    // Writes do not move m_nPos; the position and the progress reports count reads only.
    if (fwrite(szBuf, 1, dwSize, m_fp) != dwSize)
        return Fail();
    return true;
}

bool CxFile::WriteDword(DWORD dwVal)
{
    const unsigned char b[4] = {
        static_cast<unsigned char>(dwVal), static_cast<unsigned char>(dwVal >> 8),
        static_cast<unsigned char>(dwVal >> 16), static_cast<unsigned char>(dwVal >> 24)};
    return WriteBuf(b, sizeof(b));
}

bool CxFile::WriteInt(int nVal)
{
    return WriteDword(static_cast<DWORD>(nVal));
}

bool CxFile::WriteString(const char *szText)
{
    // This capacity lets strnlen count up to 0x7FFFFFFF, the largest length the int field can
    // hold.
    return WriteString(szText, 0x80000000u);
}

bool CxFile::WriteString(const char *szText, DWORD dwCapacity)
{
    // A null text or a capacity of 1 or less writes length 0. Longer text is cut at capacity - 1,
    // which matches ReadString's rule that the length stays below the capacity.
    size_t nLen = szText && dwCapacity > 1 ? strnlen(szText, dwCapacity - 1) : 0;
    if (!WriteInt(static_cast<int>(nLen)))
        return false;
    return nLen == 0 || WriteBuf(szText, static_cast<DWORD>(nLen));
}

void CxFile::NoteCreatedFile(const char *szPath)
{
    if (szPath && *szPath)
        m_createdFiles.emplace_back(szPath);
}

void CxFile::DeleteCreatedFiles(void (*pfnDelete)(const char *szPath))
{
    for (const std::string &path : m_createdFiles) {
        // A given pfnDelete replaces DeleteFileA for every path.
        if (pfnDelete)
            pfnDelete(path.c_str());
        else
            DeleteFileA(path.c_str());
    }
    ForgetCreatedFiles();
}

void CxFile::ForgetCreatedFiles()
{
    // Releases the memory too: between reads the file object holds nothing.
    std::vector<std::string>().swap(m_createdFiles);
}
