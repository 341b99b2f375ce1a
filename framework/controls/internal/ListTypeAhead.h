// SPDX-License-Identifier: MIT
#pragma once
// Finding an item by typing the start of its text, as the standard list does. What is typed within a
// second of the key before adds up to the text looked for, from the focus item on; a first character,
// and one character typed again and again, are looked for from the item after the focus item, so that
// the same letter goes on from item to item. The search wraps round; ASCII letters match either case.
// Texts are read one by one, and only as far as the typed text reaches.
#include <QtGlobal>

#include <functional>
#include <string>
#include <string_view>

class ListTypeAhead {
public:
    // The item's text into buffer, at most size bytes with its NUL; the text.
    using TextReader = std::function<std::string_view(int index, char* buffer, int size)>;

    // Whether a key at time (in milliseconds) still adds to what was typed.
    bool Continues(quint64 time) const;
    // The typed text (code page 932) at time: the item found, or -1.
    int Type(std::string_view text, quint64 time, int count, int focused, const TextReader& read);

private:
    std::string m_typed;
    quint64 m_lastTime = 0;
};
