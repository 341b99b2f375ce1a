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

class MessageMapCache {
public:
    // The first entry for the message, code and id in map or its bases, or null.
    const AFX_MSGMAP_ENTRY* Find(const AFX_MSGMAP* map, UINT nMessage, int nCode, UINT nID);

    // The cache of the user-interface thread, where every message is dispatched.
    static MessageMapCache& Instance();

private:
    // Walks the chain of tables.
    static const AFX_MSGMAP_ENTRY* Search(const AFX_MSGMAP* map, UINT nMessage, int nCode, UINT nID);

    struct Slot {
        const AFX_MSGMAP* map = nullptr;
        UINT message = 0;
        int code = 0;
        UINT id = 0;
        const AFX_MSGMAP_ENTRY* entry = nullptr;
    };
    // A power of two well above the number of distinct messages and commands the program sends.
    static constexpr std::size_t kSlots = 1024;
    std::array<Slot, kSlots> m_slots{};
};
