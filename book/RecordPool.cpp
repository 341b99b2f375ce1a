// SPDX-License-Identifier: MIT
#include "RecordPool.h"

#include <algorithm>
#include <new>

namespace {
// A megabyte a block: thousands of records each, few enough blocks for a million records.
constexpr std::size_t kBlockBytes = std::size_t(1) << 20;
} // namespace

RecordPool::RecordPool(std::size_t slotSize, std::size_t alignment)
    : m_slotSize((std::max(slotSize, sizeof(FreeSlot)) + alignment - 1) / alignment * alignment)
{
}

RecordPool::~RecordPool()
{
    for (char* block : m_blocks)
        ::operator delete(block);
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

void RecordPool::AddBlock()
{
    m_blocks.reserve(m_blocks.size() + 1);
    char* block = static_cast<char*>(::operator new(std::max(kBlockBytes, m_slotSize)));
    m_blocks.push_back(block);
    m_next = block;
    m_end = block + std::max(kBlockBytes, m_slotSize);
}

void RecordPool::ReleaseBlocks() noexcept
{
    // The newest block stays for the next record: a list that is emptied and filled again with a
    // few items does not ask the system for a megabyte each time.
    char* const kept = m_blocks.back();
    for (char* block : m_blocks)
        if (block != kept)
            ::operator delete(block);
    m_blocks.assign(1, kept);
    m_free = nullptr;
    m_next = kept;
    m_end = kept + std::max(kBlockBytes, m_slotSize);
}
