// SPDX-License-Identifier: MIT
#include "RecordPool.h"

#include <algorithm>
#include <new>

#include <sys/mman.h>

namespace {
// Two megabytes a block, at a multiple of two megabytes: tens of thousands of records each, and a
// page of its own of the size the memory can map in one, since after a sort the records of a long
// list are visited in any order, and on small pages nearly every visit would miss the page table
// cache as well.
constexpr std::size_t kBlockBytes = std::size_t(2) << 20;

char* NewBlock(std::size_t size)
{
    void* block = ::operator new(size, std::align_val_t(kBlockBytes));
    madvise(block, size, MADV_HUGEPAGE);
    return static_cast<char*>(block);
}

void DeleteBlock(char* block)
{
    ::operator delete(block, std::align_val_t(kBlockBytes));
}
} // namespace

RecordPool::RecordPool(std::size_t slotSize, std::size_t alignment)
    : m_slotSize((std::max(slotSize, sizeof(FreeSlot)) + alignment - 1) / alignment * alignment)
{
}

RecordPool::~RecordPool()
{
    for (char* block : m_blocks)
        DeleteBlock(block);
}

void* RecordPool::Allocate()
{
    if (m_free) {
        FreeSlot* slot = m_free;
        m_free = slot->next;
        ++m_live;
        return slot;
    }
    if (std::size_t(m_end - m_next) < m_slotSize)
        AddBlock();
    void* slot = m_next;
    m_next += m_slotSize;
    ++m_live;
    return slot;
}

void RecordPool::Free(void* slot) noexcept
{
    if (!slot)
        return;
    auto* freed = static_cast<FreeSlot*>(slot);
    freed->next = m_free;
    m_free = freed;
    if (--m_live == 0)
        ReleaseBlocks();
}

std::size_t RecordPool::BlockBytes() const
{
    return std::max(kBlockBytes, m_slotSize);
}

void RecordPool::AddBlock()
{
    m_blocks.reserve(m_blocks.size() + 1);
    char* block = NewBlock(BlockBytes());
    m_blocks.push_back(block);
    m_next = block;
    m_end = block + BlockBytes();
}

void RecordPool::ReleaseBlocks() noexcept
{
    // The newest block stays for the next record: a list that is emptied and filled again with a
    // few items does not ask the system for a megabyte each time.
    char* const kept = m_blocks.back();
    for (char* block : m_blocks)
        if (block != kept)
            DeleteBlock(block);
    m_blocks.assign(1, kept);
    m_free = nullptr;
    m_next = kept;
    m_end = kept + BlockBytes();
}
