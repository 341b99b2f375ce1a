// SPDX-License-Identifier: MIT
#pragma once
// Remembers where a message was found in a class's message map and its bases', so that a message
// sent a million times walks the chain of tables once. Message maps are static tables that never
// change while the program runs, so an answer, "no entry" included, stays true. Each answer is kept
// for the map of the most derived class it was asked for, so a derived class that handles a message
// its base also handles is never answered with the base's entry.
#include "MessageMap.h"

#include <array>
#include <cstddef>
#include <cstdint>

class MessageMapCache {
public:
    // The first entry for the message, code and id in map or its bases, or null. Inline: a list of
    // a million items is read with a message or two an item.
    const AFX_MSGMAP_ENTRY* Find(const AFX_MSGMAP* map, UINT nMessage, int nCode, UINT nID)
    {
        Slot& slot = m_slots[SlotIndex(map, nMessage, nCode, nID)];
        if (slot.map == map && slot.message == nMessage && slot.code == nCode && slot.id == nID)
            return slot.entry;
        return Remember(slot, map, nMessage, nCode, nID);
    }

    // The cache of the user-interface thread, where every message is dispatched.
    static MessageMapCache& Instance() { return s_instance; }

private:
    struct Slot {
        const AFX_MSGMAP* map = nullptr;
        UINT message = 0;
        int code = 0;
        UINT id = 0;
        const AFX_MSGMAP_ENTRY* entry = nullptr;
    };
    // A power of two well above the number of distinct messages and commands the program sends.
    static constexpr std::size_t kSlots = 1024;

    static std::size_t SlotIndex(const AFX_MSGMAP* map, UINT nMessage, int nCode, UINT nID)
    {
        const auto key = std::uintptr_t(map) >> 4;
        const std::uint64_t hash = (key * 0x9E3779B97F4A7C15u) ^ (std::uint64_t(nMessage) * 0xC2B2AE3D27D4EB4Fu) ^
                                   (std::uint64_t(std::uint32_t(nCode)) * 0x165667B19E3779F9u) ^
                                   (std::uint64_t(nID) * 0x27D4EB2F165667C5u);
        return std::size_t(hash >> 20) & (kSlots - 1);
    }
    // Walks the chain of tables and keeps the answer in the slot.
    static const AFX_MSGMAP_ENTRY* Remember(Slot& slot, const AFX_MSGMAP* map, UINT nMessage, int nCode, UINT nID);
    static const AFX_MSGMAP_ENTRY* Search(const AFX_MSGMAP* map, UINT nMessage, int nCode, UINT nID);

    std::array<Slot, kSlots> m_slots{};
    static MessageMapCache s_instance;
};
