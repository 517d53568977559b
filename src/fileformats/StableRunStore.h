#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

// Keeps runs of items, each run contiguous, in blocks that never move: what points into a closed
// run stays valid while the store lives and keeps growing. One allocation serves many small runs.
template <typename Item>
class StableRunStore {
public:
    // i_itemsPerBlock: the size of an ordinary block; a longer run gets a larger block.
    explicit StableRunStore(std::size_t i_itemsPerBlock) : itemsPerBlock(i_itemsPerBlock) {}

    // Adds to the open run. A run that outgrows its block moves on to a new one.
    void append(std::span<const Item> i_items)
    {
        if (i_items.size() > numFree)
            moveRunToNewBlock(runSize + i_items.size());
        std::copy(i_items.begin(), i_items.end(), runStart + runSize);
        runSize += i_items.size();
        numFree -= i_items.size();
    }

    void append(const Item& i_item) { append(std::span<const Item>(&i_item, 1)); }

    // Ends the open run and gives it; the next items begin a new one.
    std::span<const Item> closeRun()
    {
        const std::span<const Item> run(runStart, runSize);
        runStart += runSize;
        runSize = 0;
        return run;
    }

private:
    void moveRunToNewBlock(std::size_t i_neededItems)
    {
        // Doubling keeps a run that grows line by line from being moved more than a few times.
        const std::size_t blockSize = std::max(itemsPerBlock, 2 * i_neededItems);
        std::unique_ptr<Item[]> block = std::make_unique_for_overwrite<Item[]>(blockSize);
        std::copy(runStart, runStart + runSize, block.get());
        runStart = block.get();
        numFree = blockSize - runSize;
        blocks.push_back(std::move(block));
    }

    std::size_t itemsPerBlock;
    std::vector<std::unique_ptr<Item[]>> blocks;
    Item* runStart = nullptr;
    std::size_t runSize = 0;
    // The room in the current block behind the open run.
    std::size_t numFree = 0;
};
