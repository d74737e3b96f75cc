#pragma once

#include "SurveyFixtures.h"

#include <memory>

// Dipole-dipole on a 45 x 44 grid of 1980 electrodes, every level of spacings of factor 1, 2 and 3:
// the generator stops at 16000 quadripoles.
inline std::unique_ptr<TSequence> DenseSurvey() {
    auto survey = MakeGridSurvey(45, 44);
    for (size_t k = 0; k < SpacingCount; ++k) {
        survey->Spacings[k].Factor = static_cast<float>(k + 1);
        SetFirstLevels(survey->Spacings[k], LevelCount);
    }
    return survey;
}
