#include "draw/SvgMarkOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace {

// Discs closer than this (pixels) touch through their smoothed edges.
constexpr double EdgeSlack = 1.0;

// The discs drawn so far, filed by cells of a square grid.
class TDiscCells {
  public:
    explicit TDiscCells(double side) : Side(side) {}

    void Add(const TMarkDisc& disc, size_t index) { Cells[KeyOf(CellOf(disc.Centre))].push_back(index); }

    // Calls `visit` with each disc filed near the centre, in the cell of the centre or next to it.
    template <typename TVisit> void Near(QPointF centre, TVisit visit) const {
        const auto [cx, cy] = CellOf(centre);
        for (long long dx = -1; dx <= 1; ++dx) {
            for (long long dy = -1; dy <= 1; ++dy) {
                if (const auto found = Cells.find(KeyOf({cx + dx, cy + dy})); found != Cells.end()) {
                    for (const size_t index : found->second) {
                        visit(index);
                    }
                }
            }
        }
    }

  private:
    std::pair<long long, long long> CellOf(QPointF at) const {
        return {std::llround(std::floor(at.x() / Side)), std::llround(std::floor(at.y() / Side))};
    }
    static unsigned long long KeyOf(std::pair<long long, long long> cell) {
        return (static_cast<unsigned long long>(cell.first) << 32U) ^
               (static_cast<unsigned long long>(cell.second) & 0xFFFFFFFFULL);
    }

    double Side;
    std::unordered_map<unsigned long long, std::vector<size_t>> Cells;
};

} // namespace

std::vector<size_t> SvgMarkOrder(const std::vector<TMarkDisc>& discs) {
    double largest = 0.0;
    for (const TMarkDisc& disc : discs) {
        largest = std::max(largest, disc.Radius);
    }
    // A disc must come after every earlier disc it touches, one layer later when their looks differ.
    std::vector<size_t> layers(discs.size(), 0);
    TDiscCells cells(2.0 * largest + EdgeSlack);
    for (size_t i = 0; i < discs.size(); ++i) {
        const TMarkDisc& disc = discs[i];
        cells.Near(disc.Centre, [&](size_t earlier) {
            const TMarkDisc& other = discs[earlier];
            const double reach = disc.Radius + other.Radius + EdgeSlack;
            const QPointF d = disc.Centre - other.Centre;
            if (QPointF::dotProduct(d, d) < reach * reach) {
                layers[i] = std::max(layers[i], layers[earlier] + (other.Look == disc.Look ? 0U : 1U));
            }
        });
        cells.Add(disc, i);
    }
    std::vector<size_t> order(discs.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return layers[a] != layers[b] ? layers[a] < layers[b] : discs[a].Look < discs[b].Look;
    });
    return order;
}
