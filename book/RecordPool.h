// SPDX-License-Identifier: MIT
#pragma once
// Storage for objects of one size, carved from large blocks. An object is allocated and freed in a
// few instructions, whatever order they are freed in; objects allocated one after the other lie side
// by side; and when the last one is freed the blocks go back, so that emptying a long list leaves
// nothing behind.
#include <cstddef>
#include <vector>

class RecordPool {
public:
    // Every slot holds slotSize bytes at a multiple of alignment, a power of two.
    explicit RecordPool(std::size_t slotSize, std::size_t alignment = alignof(std::max_align_t));
    ~RecordPool();
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    // A slot of slotSize bytes; throws std::bad_alloc when memory runs out.
    void* Allocate();
    // Gives back a slot that Allocate returned.
    void Free(void* slot) noexcept;

    std::size_t LiveCount() const { return m_live; }
    std::size_t BlockCount() const { return m_blocks.size(); }

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    // The size of every block: at least one slot.
    std::size_t BlockBytes() const;
    void AddBlock();
    void ReleaseBlocks() noexcept;

    std::size_t m_slotSize;
    std::vector<char*> m_blocks;
    // The slots freed since the blocks were last released, most recent first.
    FreeSlot* m_free = nullptr;
    // The part of the newest block never handed out.
    char* m_next = nullptr;
    char* m_end = nullptr;
    std::size_t m_live = 0;
};
