// SPDX-License-Identifier: MIT
#pragma once
// A document string resource: fields separated by line feeds, in the order window title, document
// name, new-file name, filter name, filter extension, file type id, file type name.
#include "CString.h"

constexpr int kDocStringWindowTitle = 0;
constexpr int kDocStringDocName = 1;
constexpr int kDocStringFileNewName = 2;
constexpr int kDocStringFilterName = 3;
constexpr int kDocStringFilterExt = 4;
constexpr int kDocStringRegFileTypeId = 5;
constexpr int kDocStringRegFileTypeName = 6;

// The field of that index; empty when the resource or the field is missing.
CString AfxLoadDocString(UINT nIDResource, int index);
