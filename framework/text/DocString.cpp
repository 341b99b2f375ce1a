// SPDX-License-Identifier: MIT
#include "DocString.h"

// Picks one line, counted from 0, out of a multi-line string resource: of "A\nB\nC", index 1 gives
// "B" and index 3 an empty text.
CString AfxLoadDocString(UINT nIDResource, int index)
{
    CString full;
    if (!full.LoadString(nIDResource) || index < 0)
        return {};
    std::string_view rest = full.view();
    for (int i = 0; i < index; ++i) {
        const auto lineFeed = rest.find('\n');
        if (lineFeed == std::string_view::npos)
            return {};
        rest.remove_prefix(lineFeed + 1);
    }
    return CString(rest.substr(0, rest.find('\n')));
}
