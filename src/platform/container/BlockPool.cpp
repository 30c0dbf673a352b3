#include "platform/container/BlockPool.h"

#include <algorithm>

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

std::size_t RoundToAlignment(std::size_t size) {
  constexpr std::size_t align = alignof(std::max_align_t);
  size = std::max(size, sizeof(void*));
  return (size + align - 1) / align * align;
}

}  // namespace

BlockPool::BlockPool(std::size_t blockSize)
    : blockSize_(RoundToAlignment(blockSize)),
      blocksPerChunk_(std::max<std::size_t>(1, kChunkBytes / blockSize_)) {}

BlockPool::~BlockPool() = default;

void* BlockPool::Take() {
  if (!free_) AddChunk();
  FreeBlock* block = free_;
  free_ = block->next;
  return block;
}

void BlockPool::Give(void* block) {
  if (!block) return;
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = free_;
  free_ = freed;
}

// The new chunk's blocks go onto the free list in address order, so that entries made one after
// the other lie one after the other.
void BlockPool::AddChunk() {
  // new[] of std::byte gives memory aligned for any fundamental type.
  chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(blocksPerChunk_ * blockSize_));
  std::byte* base = chunks_.back().get();
  for (std::size_t i = blocksPerChunk_; i-- > 0;) Give(base + i * blockSize_);
}
