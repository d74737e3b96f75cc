#pragma once

#include "design/SurveyDesign.h"

#include <cstddef>
#include <span>
#include <vector>

// Polarisation hazards of designed injections in the order they are measured: a dipole of a chain is a
// hazard when one of its electrodes carried current in one of the `window` injections before its own.
class TDesignHazards {
  public:
    TDesignHazards(int electrodes, int window) : Electrodes(electrodes), Window(window) {}

    // The hazards of the whole order.
    int Count(std::span<const TDesignedInjection* const> order) const;
    // The electrodes that carried current in the window before `position` of the order.
    std::vector<bool> PolarisedBefore(std::span<const TDesignedInjection* const> order,
                                      size_t position) const;

  private:
    int Electrodes;
    int Window;
};
