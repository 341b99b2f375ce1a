// SPDX-License-Identifier: MIT
#include "Resources.h"

#include "Cp932.h"

#include <unordered_map>

namespace {
// Holds the registered resource tables and answers lookups by id. Strings are converted once into
// a map, while dialogs, toolbars and icons are searched in order in the caller's own arrays. The
// set holds only spans and pointers to those, so they must outlive every lookup.
ResourceSet g_resources;
std::unordered_map<UINT, CString> g_strings;
} // namespace

void AfxSetResources(const ResourceSet& resources)
{
    g_resources = resources;
    g_strings.clear();
    for (const StringResource& s : resources.strings) {
        CString text;
        // A text with a character outside code page 932 comes back empty but is still registered,
        // so its lookup gives an empty string, not null.
        cp932::FromUnicode(QString::fromUtf8(s.text), text);
        // For a repeated id the last text wins.
        g_strings[s.id] = text;
    }
}

const ResourceSet& AfxGetResources()
{
    return g_resources;
}

const CString* AfxFindString(UINT id)
{
    // The pointer handed out is good until the next AfxSetResources clears the map.
    const auto it = g_strings.find(id);
    return it == g_strings.end() ? nullptr : &it->second;
}

const DialogTemplate* AfxFindDialog(UINT id)
{
    for (const DialogTemplate& d : g_resources.dialogs)
        if (d.id == id)
            return &d;
    return nullptr;
}

const ToolbarResource* AfxFindToolbar(UINT id)
{
    for (const ToolbarResource& t : g_resources.toolbars)
        if (t.id == id)
            return &t;
    return nullptr;
}

const char* AfxFindIcon(UINT id)
{
    for (const IconResource& i : g_resources.icons)
        if (i.id == id)
            return i.image;
    return nullptr;
}

QString AfxGetVersionText()
{
    const VersionResource* v = g_resources.version;
    if (!v)
        return QString();
    return QStringLiteral("%1.%2.%3.%4").arg(v->fileVersion[0]).arg(v->fileVersion[1]).arg(v->fileVersion[2]).arg(v->fileVersion[3]);
}
