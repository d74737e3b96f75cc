/*
 * Keeps quadripoles in the order they were appended and tells whether a new one duplicates an
 * entry, by a scan or by a hash table kept beside the list. In hashed mode a key goes into the
 * slots just before its entry goes into the list, and growing the slots rebuilds them from the
 * list, so the two must stay in step.
 */
#include "optimise/OutputList.h"

#include <algorithm>
#include <bit>

namespace {

bool AreDuplicates(const TQuadripole& a, const TQuadripole& b) {
    return a.A == b.A && a.B == b.B && ((a.M == b.M && a.N == b.N) || (a.M == b.N && a.N == b.M));
}

uint64_t Mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

uint64_t Pack(int32_t high, int32_t low) {
    // Casting to 32 bits unsigned first keeps a negative low from spreading into the high half.
    return (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | static_cast<uint32_t>(low);
}

} // namespace

TOutputList::TOutputList(TDuplicateTest test, int32_t expectedSize) : Test(test) {
    const size_t expected = static_cast<size_t>(std::max(expectedSize, 1));
    Entries.reserve(expected);
    if (Test == TDuplicateTest::Hashed) {
        Reserve(expected);
    }
}

void TOutputList::Append(const TQuadripole& quadripole) {
    // The answer is ignored: a duplicate is still appended, and its key stays in one slot.
    AddKey(quadripole);
    Entries.push_back(quadripole);
}

bool TOutputList::AppendUnlessDuplicate(const TQuadripole& quadripole) {
    const bool duplicate = Test == TDuplicateTest::Scan ? ScanForDuplicate(quadripole) : !AddKey(quadripole);
    if (duplicate) {
        return false;
    }
    Entries.push_back(quadripole);
    return true;
}

bool TOutputList::HoldsDuplicate(const TQuadripole& quadripole) const {
    if (Test == TDuplicateTest::Scan) {
        return ScanForDuplicate(quadripole);
    }
    return Used[SlotOf(KeyOf(quadripole))] != 0;
}

TOutputList::TKey TOutputList::KeyOf(const TQuadripole& quadripole) {
    return {quadripole.A, quadripole.B, std::min(quadripole.M, quadripole.N),
            std::max(quadripole.M, quadripole.N)};
}

bool TOutputList::AddKey(const TQuadripole& quadripole) {
    if (Test == TDuplicateTest::Scan) {
        return true;
    }
    // Counts the entry about to be added: 16 slots serve 8 entries, and the ninth (18 > 16) brings
    // 32.
    if (2 * (Entries.size() + 1) > Keys.size()) {
        Reserve(Entries.size() + 1);
    }
    return Insert(KeyOf(quadripole));
}

void TOutputList::Reserve(size_t entries) {
    // A power of two, because SlotOf uses size - 1 as its mask.
    Keys.assign(std::bit_ceil(std::max<size_t>(2 * entries, 16)), TKey{});
    Used.assign(Keys.size(), 0);
    for (const TQuadripole& entry : Entries) {
        Insert(KeyOf(entry));
    }
}

bool TOutputList::Insert(const TKey& key) {
    const size_t slot = SlotOf(key);
    if (Used[slot] != 0) {
        return false;
    }
    Keys[slot] = key;
    Used[slot] = 1;
    return true;
}

size_t TOutputList::SlotOf(const TKey& key) const {
    const size_t mask = Keys.size() - 1;
    size_t slot = Mix(Pack(key.A, key.B) ^ Mix(Pack(key.Low, key.High))) & mask;
    // Keys are never removed singly, so the first free slot proves that the key is absent.
    while (Used[slot] != 0 && !(Keys[slot] == key)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

bool TOutputList::ScanForDuplicate(const TQuadripole& quadripole) const {
    return std::any_of(Entries.begin(), Entries.end(),
                       [&](const TQuadripole& entry) { return AreDuplicates(entry, quadripole); });
}
