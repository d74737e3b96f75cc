#pragma once

#include "design/DesignOptions.h"
#include "model/Sequence.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

// The text of the options that ask for a survey design and its budget.
struct TDesignTexts {
    std::string Injections;
    std::string Time;
    std::string NoisePercent;
    std::string NoiseFloor;
    std::string Current;
    std::string Resistivity;
    bool AvoidPolarisation = false;
};

void DeclareDesignOptions(CLI::App& app, TDesignTexts& texts);

// The budget of the design in injections: --design as given, or --design-time divided by the time of one
// injection; nothing when no design is asked for. Problems go to `reject` (option, problem).
std::optional<int32_t>
ReadDesignOptions(const CLI::App& app, const TDesignTexts& texts, double injectionTime, bool quadripoleFile,
                  const std::function<void(const std::string&, const std::string&)>& reject);

// The design's noise model (when one of its options is given, the others at their defaults), its K limit
// and its polarisation choice. Problems go to `reject` (option, problem).
TDesignOptions ReadDesignModel(const CLI::App& app, const TDesignTexts& texts, std::optional<double> kLimit,
                               const std::function<void(const std::string&, const std::string&)>& reject);

// The average relative model resolution of the sequence, for lines the measure covers, against the
// reference of the design's signal model.
std::optional<double> SequenceArmr(const TSequence& sequence, bool borehole,
                                   const TDesignOptions& design = {});
