/*
 * Finds polarisation hazards by looking back over the last Window injections of an order. Counting
 * slides a tally along the order, while the query for one position rescans its window. Electrode
 * indices address the vectors directly, so they must lie from 0 to Electrodes - 1.
 */
#include "design/DesignHazards.h"

#include <algorithm>

int TDesignHazards::Count(std::span<const TDesignedInjection* const> order) const {
    // Counts rather than flags, because an electrode may carry current in several injections of
    // the window and must stay marked until the last of them leaves.
    std::vector<int> uses(static_cast<size_t>(Electrodes), 0);
    const auto hold = [&uses](const TDesignedInjection& injection, int change) {
        uses[static_cast<size_t>(injection.A)] += change;
        uses[static_cast<size_t>(injection.B)] += change;
    };
    int hazards = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        const std::vector<int>& chain = order[k]->Chain;
        for (size_t d = 0; d + 1 < chain.size(); ++d) {
            hazards += static_cast<int>(uses[static_cast<size_t>(chain[d])] != 0 ||
                                        uses[static_cast<size_t>(chain[d + 1])] != 0);
        }
        if (Window > 0) {
            // Added after its own chain was tested, so an injection never counts against itself.
            // With a window of 2, step k = 2 adds injection 2 and drops 0, leaving 1 and 2 for
            // step 3.
            hold(*order[k], 1);
            if (k >= static_cast<size_t>(Window)) {
                hold(*order[k - static_cast<size_t>(Window)], -1);
            }
        }
    }
    return hazards;
}

std::vector<bool> TDesignHazards::PolarisedBefore(std::span<const TDesignedInjection* const> order,
                                                  size_t position) const {
    std::vector<bool> polarised(static_cast<size_t>(Electrodes), false);
    // Clamped so that the unsigned subtraction cannot wrap near the start: position 1 with a
    // window of 3 begins at 0.
    const size_t first = position - std::min(position, static_cast<size_t>(std::max(Window, 0)));
    for (size_t k = first; k < position && k < order.size(); ++k) {
        polarised[static_cast<size_t>(order[k]->A)] = true;
        polarised[static_cast<size_t>(order[k]->B)] = true;
    }
    return polarised;
}
