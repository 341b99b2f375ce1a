#include "RecordSearch.h"

#include "resource.h"

CString StripBlanks(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (b == 0x81 && static_cast<unsigned char>(p[1]) == 0x40) {
            ++p;
            continue;
        }
        if (b == 0x09 || b == 0x0A || b == 0x0D || b == 0x20)
            continue;
        out += *p;
    }
    return CString(std::move(out));
}

bool NameContains(const CString& name, const CString& pattern)
{
    return name.Find(pattern) != -1;
}

int FindRecord(SearchableList& list, WPARAM flags, const char* text)
{
    const bool ignoreBlanks = (flags & FIND_IGNOREBLANK) != 0;
    const int step = (flags & FIND_UP) ? -1 : 1;
    const CString pattern = ignoreBlanks ? StripBlanks(text) : CString(text);

    int start = list.GetFirstSelected();
    if (start < 0)
        start = 0;
    const int count = list.GetCount();
    if (count < 1)
        return -1;
    list.ClearSelection();

    int i = start;
    for (;;) {
        i += step;
        if (i < 0)
            i = count - 1;
        if (i >= count)
            i = 0;
        const CString name = ignoreBlanks ? StripBlanks(list.GetNameAt(i)) : list.GetNameAt(i);
        if (NameContains(name, pattern)) {
            list.SelectFound(i);
            return i;
        }
        if (i == start)
            return -1;
    }
}
