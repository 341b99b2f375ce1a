#pragma once
// File names that come from outside the program (the command line, files dropped on a window)
// become program text only when code page 932 holds them exactly; a name it cannot hold is
// refused with a message naming it, so that no other file is ever opened in its place.
#include "CString.h"

#include <QString>

// FALSE, after telling the person, when the name has a character that code page 932 lacks.
bool AfxFileNameFromUser(const QString& fileName, CString& out);
