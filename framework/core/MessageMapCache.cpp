// SPDX-License-Identifier: MIT
#include "MessageMapCache.h"

#include <cstdint>

MessageMapCache& MessageMapCache::Instance()
{
    static MessageMapCache cache;
    return cache;
}

const AFX_MSGMAP_ENTRY* MessageMapCache::Search(const AFX_MSGMAP* map, UINT nMessage, int nCode, UINT nID)
{
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e)
            if (e->nMessage == nMessage && e->nCode == nCode && e->nID == nID)
                return e;
    }
    return nullptr;
}

const AFX_MSGMAP_ENTRY* MessageMapCache::Find(const AFX_MSGMAP* map, UINT nMessage, int nCode, UINT nID)
{
    const auto key = std::uintptr_t(map) >> 4;
    const std::size_t hash = std::size_t((key * 0x9E3779B97F4A7C15u) ^ (std::uint64_t(nMessage) * 0xC2B2AE3D27D4EB4Fu) ^
                                         (std::uint64_t(std::uint32_t(nCode)) * 0x165667B19E3779F9u) ^
                                         (std::uint64_t(nID) * 0x27D4EB2F165667C5u));
    Slot& slot = m_slots[(hash >> 20) & (kSlots - 1)];
    if (slot.map == map && slot.message == nMessage && slot.code == nCode && slot.id == nID)
        return slot.entry;
    const AFX_MSGMAP_ENTRY* entry = Search(map, nMessage, nCode, nID);
    slot = Slot{map, nMessage, nCode, nID, entry};
    return entry;
}
