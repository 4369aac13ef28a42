/*
 * Writes through a file handle opened without sharing. Write passes bytes on in pieces of at most
 * 1 GB and stops at the first failure, which Succeeded then reports.
 */
#include "FCFileIO.h"

FCFileWriter::FCFileWriter(const char *fileName)
    : m_hFile(fileName ? CreateFileA(fileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr)
                       : INVALID_HANDLE_VALUE)
{
}

FCFileWriter::~FCFileWriter()
{
    if (IsOpen())
        CloseHandle(m_hFile);
}

void FCFileWriter::Write(const void *pData, size_t nSize)
{
    const BYTE *p = static_cast<const BYTE *>(pData);
    while (nSize && Succeeded()) {
        const DWORD nChunk = nSize > 0x40000000 ? 0x40000000 : static_cast<DWORD>(nSize);
        DWORD nWritten = 0;
        if (!WriteFile(m_hFile, p, nChunk, &nWritten, nullptr) || nWritten != nChunk)
            m_bFailed = true;
        p += nChunk;
        nSize -= nChunk;
    }
}

void FCFileWriter::WriteWord(WORD w)
{
    // Low byte first: 0x1234 is written as 34 12.
    const BYTE b[2] = {static_cast<BYTE>(w), static_cast<BYTE>(w >> 8)};
    Write(b, 2);
}

void FCFileWriter::WriteDword(DWORD dw)
{
    const BYTE b[4] = {static_cast<BYTE>(dw), static_cast<BYTE>(dw >> 8),
                       static_cast<BYTE>(dw >> 16), static_cast<BYTE>(dw >> 24)};
    Write(b, 4);
}
