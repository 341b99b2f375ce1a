// SPDX-License-Identifier: MIT
#pragma once
// The framework's own words: the save-changes question, file error reports and the generic title.
// They are the framework's, not the program's, so they live here rather than in the string table.
#include <QString>

enum class FrameworkText {
    Untitled,
    AskToSave,        // %1: the document's title
    OpenFailed,       // %1: the file name
    ReadFailed,       // %1: the file name
    SaveFailed,       // %1: the file name
    RefusedFileName,  // %1: the file name
    // Why a file operation failed.
    FileNotFound,
    AccessDenied,
    IsDirectory,
    DiskFull,
    ReadOnlyDisk,
    HardIO,
    BadPath,
    BadFileName,
    TooManyOpenFiles,
    NotRegularFile,
    FileTooLarge,
    FolderNotFound, // %1: the folder
    CurrentFolderNotFound,
    CurrentFolderTooLong,
    OutOfMemory,
    GenericFileError,
    // What a screen reader calls the status bar's message pane.
    MessagePane,
};

QString AfxFrameworkText(FrameworkText id);
// The text with its %1 replaced by argument.
QString AfxFrameworkText(FrameworkText id, const QString& argument);
