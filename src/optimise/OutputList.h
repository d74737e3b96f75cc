#pragma once

#include "model/Sequence.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// How the output list answers the duplicate test: a hash of what it holds, or the reference scan
// of every entry from the start. Both give the same answers.
enum class TDuplicateTest { Hashed, Scan };

// The optimiser's scratch list. Two quadripoles are duplicates when they have the same ordered
// current pair and the same unordered potential pair.
class TOutputList {
  public:
    // expectedSize: how many entries the list is likely to hold; it grows beyond when needed.
    TOutputList(TDuplicateTest test, int32_t expectedSize);

    void Append(const TQuadripole& quadripole);
    bool HoldsDuplicate(const TQuadripole& quadripole) const;
    // Appends the quadripole unless the list holds a duplicate of it; true when appended.
    bool AppendUnlessDuplicate(const TQuadripole& quadripole);

    int32_t Size() const { return static_cast<int32_t>(Entries.size()); }
    const std::vector<TQuadripole>& Quadripoles() const { return Entries; }

  private:
    // The duplicate key: current pair and potential pair, the lower potential electrode first.
    struct TKey {
        int32_t A;
        int32_t B;
        int32_t Low;
        int32_t High;

        friend bool operator==(const TKey&, const TKey&) = default;
    };

    static TKey KeyOf(const TQuadripole& quadripole);
    // With the hash: records the quadripole's key, false when the key was there already. With the
    // scan: nothing to record, true.
    bool AddKey(const TQuadripole& quadripole);
    // Open addressing with at most half of the slots used, so a probe always meets a free slot.
    // Sizes the slots for `entries` and hashes the entries held again.
    void Reserve(size_t entries);
    // False when the key was there already.
    bool Insert(const TKey& key);
    // The slot that holds key, or the free slot where it belongs.
    size_t SlotOf(const TKey& key) const;
    bool ScanForDuplicate(const TQuadripole& quadripole) const;

    TDuplicateTest Test;
    std::vector<TQuadripole> Entries;
    std::vector<TKey> Keys;
    std::vector<uint8_t> Used;
};
