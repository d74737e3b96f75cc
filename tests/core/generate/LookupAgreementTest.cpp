// Every array gives the same table whether electrodes are found by the index or by the scan.
#include "SurveyFixtures.h"
#include "generate/Compute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A full 6 x 5 grid with three spacings.
std::unique_ptr<TSequence> FullGrid(bool borehole) {
    auto survey = MakeGridSurvey(6, 5, 1.0F, 1.0F, borehole);
    SelectLevels(survey->Spacings[0], {1, 2, 4});
    survey->Spacings[1].Factor = 2.0F;
    SelectLevels(survey->Spacings[1], {1, 3});
    survey->Spacings[2].Factor = 3.0F;
    SelectLevels(survey->Spacings[2], {2});
    return survey;
}

// A 9 x 7 grid off the origin with uneven spacings, scrambled numbers, missing electrodes, two
// electrodes on one node, one just inside the tolerance of its node and one just outside.
std::unique_ptr<TSequence> IrregularGrid(bool borehole) {
    auto survey = std::make_unique<TSequence>();
    survey->XGridSize = 9;
    survey->YZGridSize = 7;
    survey->XGridOffset = 10.5F;
    survey->YZGridOffset = -3.25F;
    survey->XGridSpacing = 0.7F;
    survey->YZGridSpacing = 1.3F;
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 9; ++column) {
            // Leaves out every seventh node, starting with column 3 of the first row: 9 of the 63
            // nodes stay empty.
            if ((row * 9 + column) % 7 == 3) {
                continue;
            }
            const float x = 10.5F + static_cast<float>(column) * 0.7F;
            const float second = -3.25F + static_cast<float>(row) * 1.3F;
            // Numbers run down the columns from the last to the first: 1 to 7 in column 8 and 57
            // to 63 in column 0. An answer that depended on numbers following the grid would show
            // up.
            PlaceElectrode(*survey, (8 - column) * 7 + row + 1, x, second, borehole);
        }
    }
    // Electrode 50 already stands on this node, so both lookups must choose the same one of 50 and
    // 100.
    PlaceElectrode(*survey, 100, 10.5F + 0.7F, -3.25F, borehole);
    // Column 3 of row 1, next to electrode 37, so two electrodes lie within the tolerance of this
    // node without sharing a position.
    PlaceElectrode(*survey, 101, 10.5F + 2.1F + 0.0009F, -3.25F + 1.3F, borehole);
    PlaceElectrode(*survey, 102, 10.5F + 1.4F, -3.25F + 3.9F + 0.0012F, borehole);
    // Most of these levels reach beyond a grid of 9 by 7, so the lookups are also compared where
    // nothing fits.
    SelectLevelRange(survey->Spacings[0], 1, 64);
    survey->Spacings[1].Factor = 3.0F;
    SelectLevels(survey->Spacings[1], {1, 2, 5});
    return survey;
}

// A line of 12 electrodes.
std::unique_ptr<TSequence> Line(bool borehole) {
    auto survey = MakeGridSurvey(12, 1, 1.0F, 1.0F, borehole);
    SelectLevelRange(survey->Spacings[0], 1, 5);
    return survey;
}

struct TCatalogueEntry {
    bool Borehole;
    int Index;
};

class LookupAgreementTest : public testing::TestWithParam<TCatalogueEntry> {};

TEST_P(LookupAgreementTest, ScanAndIndexGiveTheSameTable) {
    const auto [borehole, index] = GetParam();
    int written = 0;
    // The three makers share one signature, so the list holds plain function pointers and each
    // pass builds a new survey.
    for (const auto make : {FullGrid, IrregularGrid, Line}) {
        auto survey = make(borehole);
        (borehole ? survey->BoreholeArrayType : survey->ArrayType) = index;
        const int indexedInjections = GenerateQuadripoles(*survey, borehole, TLookupMethod::Indexed);
        // Copied before the second run, which overwrites the table in the same survey.
        const std::vector<TQuadripole> indexed = Sequence(*survey);
        const int scanInjections = GenerateQuadripoles(*survey, borehole, TLookupMethod::Scan);
        EXPECT_EQ(Sequence(*survey), indexed);
        EXPECT_EQ(scanInjections, indexedInjections);
        written += survey->QuadCount;
    }
    // Summed over the three surveys, because an array may rightly give nothing on one of them, as
    // equatorial does on a line. Two empty tables would agree without proving anything, so each
    // array has to write something somewhere.
    EXPECT_GT(written, 0);
}

// The entries are written by hand, so an array added to a catalogue is not covered until it is
// listed here.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, LookupAgreementTest,
    testing::Values(TCatalogueEntry{false, 0}, TCatalogueEntry{false, 1}, TCatalogueEntry{false, 2},
                    TCatalogueEntry{false, 3}, TCatalogueEntry{false, 4}, TCatalogueEntry{false, 5},
                    TCatalogueEntry{false, 6}, TCatalogueEntry{false, 7}, TCatalogueEntry{false, 8},
                    TCatalogueEntry{true, 0}, TCatalogueEntry{true, 1}),
    [](const testing::TestParamInfo<TCatalogueEntry>& info) {
        // The prefix keeps the names apart, since indexes 0 and 1 occur in both catalogues.
        return std::string(info.param.Borehole ? "Borehole" : "Surface") + std::to_string(info.param.Index);
    });

} // namespace
