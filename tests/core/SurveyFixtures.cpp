/*
 * Builds small surveys by hand for tests, without the command line. MakeGridSurvey sets the grid
 * and fills its nodes through PlaceElectrode; the level helpers then choose what to generate, and
 * Sequence copies out the result for comparison.
 */
#include "SurveyFixtures.h"

std::unique_ptr<TSequence> MakeGridSurvey(int nx, int ny, float dx, float dy, bool borehole) {
    auto sequence = std::make_unique<TSequence>();
    sequence->XGridSize = nx;
    sequence->YZGridSize = ny;
    sequence->XGridSpacing = dx;
    sequence->YZGridSpacing = dy;
    for (int row = 0; row < ny; ++row) {
        for (int column = 0; column < nx; ++column) {
            // With nx = 3, row 1 and column 0 give number 4. Number 0 is not used.
            PlaceElectrode(*sequence, row * nx + column + 1, static_cast<float>(column) * dx,
                           static_cast<float>(row) * dy, borehole);
        }
    }
    return sequence;
}

void PlaceElectrode(TSequence& sequence, int number, float x, float second, bool borehole) {
    TElectrode& electrode = sequence.Electrodes[static_cast<size_t>(number)];
    electrode.X = x;
    (borehole ? electrode.Z : electrode.Y) = second;
    electrode.Number = number;
    // Counts calls, not distinct numbers: placing the same number twice would make NbNodes too
    // large.
    ++sequence.NbNodes;
}

void SelectLevels(TSpacing& spacing, std::initializer_list<int> levels) {
    // Clears earlier choices first. Levels start at 1, because level 0 would wrap to a huge index.
    SetFirstLevels(spacing, 0);
    for (const int level : levels) {
        spacing.Level[static_cast<size_t>(level - 1)] = 1;
    }
}

void SelectLevelRange(TSpacing& spacing, int first, int last) {
    SetFirstLevels(spacing, 0);
    for (int level = first; level <= last; ++level) {
        spacing.Level[static_cast<size_t>(level - 1)] = 1;
    }
}

std::vector<TQuadripole> Sequence(const TSequence& sequence) {
    // Entries beyond QuadCount are left out.
    return {sequence.Quadripoles.begin(), sequence.Quadripoles.begin() + sequence.QuadCount};
}

void PrintTo(const TQuadripole& quadripole, std::ostream* out) {
    *out << "(" << quadripole.A << ", " << quadripole.B << ", " << quadripole.M << ", " << quadripole.N
         << ")";
}
