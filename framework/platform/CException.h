#pragma once
// Errors that end a file operation part-way. They are raised where they happen (a read, a write, a
// sync) and travel up to the document's open and save sequences, which report them.
#include "CString.h"

#include <QString>

#include <exception>
#include <new>

class CException : public std::exception {
public:
    // Why the operation failed, in the framework's words, without naming the file.
    virtual QString GetReason() const = 0;
    const char* what() const noexcept override { return "framework exception"; }
};

// Running out of memory is the language's own exception here: operator new raises it.
using CMemoryException = std::bad_alloc;

class CFileException : public CException {
public:
    enum Cause {
        none,
        generic,
        fileNotFound,
        accessDenied,
        isDirectory,
        diskFull,
        readOnlyDisk,
        hardIO,
        badPath,
        badFileName,
        tooManyOpenFiles,
        // A fifo, a device or a socket: reading one could wait for ever or never end.
        notRegularFile,
        // Beyond the file-size limit the process runs under.
        fileTooLarge,
    };

    CFileException() = default;
    CFileException(int cause, int osError, const CString& fileName)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

    int m_cause = none;
    int m_lOsError = 0;
    CString m_strFileName;

    QString GetReason() const override;

    static int CauseFromErrno(int error);
    [[noreturn]] static void ThrowOsError(int error, const CString& fileName);
};
