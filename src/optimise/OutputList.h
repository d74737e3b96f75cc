#pragma once

#include "model/Sequence.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// How the output list answers the duplicate test: a hash of what it holds, or the reference scan
// of every entry from the start. Both give the same answers.
enum class TDuplicateTest { Hashed, Scan };

// The optimiser's scratch list: room for one quadripole more than the table. Two quadripoles are
// duplicates when they have the same ordered current pair and the same unordered potential pair.
class TOutputList {
  public:
    static constexpr size_t Capacity = MaxQuadripoles + 1;

    explicit TOutputList(TDuplicateTest test);

    void Append(const TQuadripole& quadripole);
    bool HoldsDuplicate(const TQuadripole& quadripole) const;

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
    // An open-addressing table at most half full, so a probe always meets a free slot.
    static constexpr size_t SlotCount = 32768;
    static_assert(SlotCount >= 2 * Capacity && (SlotCount & (SlotCount - 1)) == 0);

    static TKey KeyOf(const TQuadripole& quadripole);
    // The slot that holds key, or the free slot where it belongs.
    size_t SlotOf(const TKey& key) const;
    bool ScanForDuplicate(const TQuadripole& quadripole) const;

    TDuplicateTest Test;
    std::vector<TQuadripole> Entries;
    std::vector<TKey> Keys;
    std::vector<uint8_t> Used;
};
