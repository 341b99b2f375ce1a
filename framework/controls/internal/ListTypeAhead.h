// SPDX-License-Identifier: MIT
#pragma once
// Finding an item by typing the start of its text, as the standard list does. What is typed within a
// second of the key before adds up to the text looked for, from the focus item on; a first character,
// and one character typed again and again, are looked for from the item after the focus item, so that
// the same letter goes on from item to item. The search wraps round; ASCII letters match either case.
// Texts are read in runs, and of each only as far as the typed text reaches.
#include <QtGlobal>

#include <functional>
#include <span>
#include <string>
#include <string_view>

class ListTypeAhead {
public:
    // The texts of items from index on into texts, at least one, at most as many as texts holds,
    // never past the last item; of each at least its first length bytes where it has them. Returns
    // how many were read; each text stays valid until the next call.
    using TextReader = std::function<int(int index, int length, std::span<std::string_view> texts)>;

    // Whether a key at time (in milliseconds) still adds to what was typed.
    bool Continues(quint64 time) const;
    // The typed text (code page 932) at time: the item found, or -1.
    int Type(std::string_view text, quint64 time, int count, int focused, const TextReader& read);

private:
    std::string m_typed;
    quint64 m_lastTime = 0;
};
