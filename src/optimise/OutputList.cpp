#include "optimise/OutputList.h"

#include <algorithm>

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
    return (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | static_cast<uint32_t>(low);
}

} // namespace

TOutputList::TOutputList(TDuplicateTest test) : Test(test) {
    Entries.reserve(Capacity);
    if (Test == TDuplicateTest::Hashed) {
        Keys.resize(SlotCount);
        Used.resize(SlotCount);
    }
}

void TOutputList::Append(const TQuadripole& quadripole) {
    Entries.push_back(quadripole);
    if (Test == TDuplicateTest::Hashed) {
        const TKey key = KeyOf(quadripole);
        const size_t slot = SlotOf(key);
        Keys[slot] = key;
        Used[slot] = 1;
    }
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

size_t TOutputList::SlotOf(const TKey& key) const {
    constexpr size_t mask = SlotCount - 1;
    size_t slot = Mix(Pack(key.A, key.B) ^ Mix(Pack(key.Low, key.High))) & mask;
    while (Used[slot] != 0 && !(Keys[slot] == key)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

bool TOutputList::ScanForDuplicate(const TQuadripole& quadripole) const {
    return std::any_of(Entries.begin(), Entries.end(),
                       [&](const TQuadripole& entry) { return AreDuplicates(entry, quadripole); });
}
