#include "SurveyFixtures.h"
#include "generate/Compute.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace {

// The quadripoles of one array of the catalogue on a grid of 12 by 3 (or 4 boreholes of 8), levels 1 to
// 4, after `change`.
std::vector<TQuadripole> Generated(bool borehole, int32_t index,
                                   const std::function<void(TSequence&)>& change) {
    auto survey = borehole ? MakeGridSurvey(4, 8, 1.0F, 1.0F, true) : MakeGridSurvey(12, 3);
    (borehole ? survey->BoreholeArrayType : survey->ArrayType) = index;
    SelectLevelRange(survey->Spacings[0], 1, 4);
    change(*survey);
    GenerateQuadripoles(*survey, borehole);
    return Sequence(*survey);
}

void SecondSpacing(TSequence& survey) {
    survey.Spacings[1].Factor = 2.0F;
    SelectLevelRange(survey.Spacings[1], 1, 3);
}

void OtherSeparations(TSequence& survey) {
    survey.GradientSeparations.fill(0);
    survey.GradientSeparations[2] = 1;
}

} // namespace

// The properties the programs read from the catalogue are true to the generators: an array offered a
// second spacing uses it, and only an array with separations follows them.
TEST(ArrayCatalogue, PropertiesAreTrueToTheGenerators) {
    const auto none = [](TSequence&) {};
    for (const bool borehole : {false, true}) {
        const auto& catalogue = borehole ? std::span<const TArrayEntry>(BoreholeArrays)
                                         : std::span<const TArrayEntry>(SurfaceArrays);
        for (int32_t index = 0; index < static_cast<int32_t>(catalogue.size()); ++index) {
            const std::string name(catalogue[static_cast<size_t>(index)].Name);
            const auto plain = Generated(borehole, index, none);
            ASSERT_FALSE(plain.empty()) << name;
            if (!UsesFirstSpacingOnly(borehole, index)) {
                EXPECT_NE(plain, Generated(borehole, index, SecondSpacing)) << name;
            }
            EXPECT_EQ(plain != Generated(borehole, index, OtherSeparations), HasSeparations(borehole, index))
                << name;
        }
    }
    EXPECT_EQ(FindArray(false, DesignedArrayType), nullptr);
}
