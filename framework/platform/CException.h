// SPDX-License-Identifier: MIT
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
        // The folder the file is in does not exist (any more); m_strFileName is the folder, empty when
        // it is the current one and its name is not known.
        folderNotFound,
        // The current folder's path is longer than any path the system takes.
        currentFolderTooLong,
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
