// SPDX-License-Identifier: MIT
#include "MessageMapCache.h"

#include <cstdint>

// Finds the table entry that handles a message and records the answer in a cache slot. The slot
// keeps the whole search key beside the result, and a null result is stored like any other.
constinit MessageMapCache MessageMapCache::s_instance;

const AFX_MSGMAP_ENTRY* MessageMapCache::Search(const AFX_MSGMAP* map, UINT nMessage, int nCode, UINT nID)
{
    // The class's own table is searched before its base's, so a derived entry hides a base entry
    // with the same key; within one table the first match wins.
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e)
            if (e->nMessage == nMessage && e->nCode == nCode && e->nID == nID)
                return e;
    }
    return nullptr;
}

const AFX_MSGMAP_ENTRY* MessageMapCache::Remember(Slot& slot, const AFX_MSGMAP* map, UINT nMessage, int nCode, UINT nID)
{
    const AFX_MSGMAP_ENTRY* entry = Search(map, nMessage, nCode, nID);
    slot = Slot{map, nMessage, nCode, nID, entry};
    return entry;
}
