#pragma once

#include "cli/CliExchange.h"
#include "cli/OptionValues.h"
#include "plan/QualityFigures.h"

#include <optional>
#include <string>

class TCliApp;

// The data-quality options: --gradient-s, --reciprocals, --polarisation-window and
// --avoid-polarisation.

struct TQualityRequest {
    // The multiple-gradient array's separation factors; the document's default when not given.
    std::optional<TGradientSeparations> GradientSeparations;
    TQualityOptions Options;
};

struct TQualityTexts {
    std::string GradientSeparations;
    std::string Reciprocals;
    std::string PolarisationWindow;
    bool AvoidPolarisation = false;
};

void DeclareQualityOptions(TCliApp& app, TQualityTexts& texts);

// Checks the option texts into the request, passing each value not accepted to reject. `array` is the
// surface array chosen, `borehole` the kind of survey: --gradient-s is for the multiple-gradient array.
void ReadQualityOptions(const TCliApp& app, const TQualityTexts& texts, bool borehole, int32_t array,
                        TQualityRequest& request, const TRejectOption& reject);
