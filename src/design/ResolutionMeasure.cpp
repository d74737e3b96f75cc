/*
 * Reads a sequence as configurations on one line of nodes and measures how well they resolve the
 * mesh compared with the candidate set. SequenceResolution chains the steps: SequenceOnLine maps
 * and deduplicates the table, then MeasureResolution builds the line geometry, the reference and
 * the ratios. The reference and the measured set share one damping and one signal model, without
 * which their ratio would mean little. Node indices have unit spacing, so the real spacing reaches
 * the figures just through the signal model.
 */
#include "design/ResolutionMeasure.h"

#include "design/Configurations.h"
#include "design/LineGeometry.h"
#include "design/PairSpace.h"
#include "design/RegularisedInverse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace {

// The node index of an electrode along the line, -1 for a remote electrode, nothing off the nodes.
std::optional<int> NodeOf(const TSequence& sequence, int32_t number) {
    if (number == 0) {
        return -1;
    }
    // The range is tested before the slot is read, and a slot whose own number differs does not
    // hold this electrode.
    if (number < 0 || number >= ElectrodeSlots || sequence.Electrodes[number].Number != number) {
        return std::nullopt;
    }
    const TElectrode& electrode = sequence.Electrodes[number];
    const double spacing = sequence.XGridSpacing;
    const double place = (electrode.X - sequence.XGridOffset) / spacing;
    const double node = std::round(place);
    // The offset from the node is turned back into survey units before it meets the tolerance.
    // With offset 10 and spacing 2, X = 16 is node 3. The negated comparison also rejects a NaN
    // position.
    if (!(std::abs(place - node) * spacing <= CoordinateTolerance) || node < 0 ||
        node >= sequence.XGridSize || !WithinTolerance(electrode.Y, sequence.YZGridOffset)) {
        return std::nullopt;
    }
    return static_cast<int>(node);
}

// The configuration a measurement reads, the same for its reciprocal (current and potential pairs
// exchanged) and for a repeat with the electrodes of a pair swapped.
std::array<int, 4> ConfigurationKey(const TLineMeasurement& m) {
    std::array<int, 2> current{std::min(m.A, m.B), std::max(m.A, m.B)};
    std::array<int, 2> potential{std::min(m.M, m.N), std::max(m.M, m.N)};
    // Ordering the two pairs makes the reciprocal equal: A, B, M, N = 3, 0, 2, 1 and 1, 2, 0, 3
    // both give 0, 3, 1, 2.
    if (potential < current) {
        std::swap(current, potential);
    }
    return {current[0], current[1], potential[0], potential[1]};
}

} // namespace

std::optional<TLineSurvey> SequenceOnLine(const TSequence& sequence, bool borehole) {
    // Written as a negated comparison so that a NaN spacing is refused too; NodeOf divides by this
    // spacing.
    if (borehole || sequence.YZGridSize != 1 || !(sequence.XGridSpacing > 0.0F) || sequence.XGridSize < 4) {
        return std::nullopt;
    }
    TLineSurvey survey;
    survey.Electrodes = sequence.XGridSize;
    std::set<std::array<int, 4>> configurations;
    for (int32_t i = 0; i < sequence.QuadCount && i < MaxQuadripoles; ++i) {
        const TQuadripole& q = sequence.Quadripoles[i];
        const auto a = NodeOf(sequence, q.A);
        const auto b = NodeOf(sequence, q.B);
        const auto m = NodeOf(sequence, q.M);
        const auto n = NodeOf(sequence, q.N);
        // One electrode off the nodes rejects the whole survey rather than dropping its
        // measurement.
        if (!a || !b || !m || !n) {
            return std::nullopt;
        }
        const TLineMeasurement measurement{*a, *b, *m, *n};
        // The first occurrence is kept with its own electrode order, and the survey follows the
        // order of the table. An empty table gives a survey without measurements.
        if (configurations.insert(ConfigurationKey(measurement)).second) {
            survey.Measurements.push_back(measurement);
        }
    }
    return survey;
}

TResolutionFigures MeasureResolution(const TSurveyGeometry& geometry,
                                     const std::vector<TLineMeasurement>& measurements,
                                     const TSignalModel& model) {
    // The K limit applies to the candidates alone; the measurements passed in are all kept.
    const std::vector<TLineMeasurement> candidates = WithinKLimit(geometry.Candidates(), model, geometry);
    const TReferenceResolution reference =
        ReferenceResolution(geometry, candidates, RowWeights(model, geometry, candidates));
    // The measured set is damped with the reference's lambda, not one of its own, so measuring
    // exactly the candidates gives a ratio of 1 in each cell, up to rounding.
    const Eigen::VectorXd diagonal = ResolutionDiagonal(
        RegularisedInverse(SensitivityRows(geometry, measurements, RowWeights(model, geometry, measurements)),
                           reference.Lambda),
        reference.Lambda);
    TResolutionFigures figures;
    figures.Armr = AverageRelativeResolution(diagonal, reference);
    const Eigen::VectorXd relative = diagonal.array() / reference.Diagonal.array();
    figures.Relative.assign(relative.data(), relative.data() + relative.size());
    return figures;
}

TResolutionFigures MeasureResolution(int electrodes, const std::vector<TLineMeasurement>& measurements,
                                     const TSignalModel& model) {
    const TLineGeometry line(electrodes);
    TResolutionFigures figures = MeasureResolution(line, measurements, model);
    // The mesh is copied out because the line geometry ends with this call, and Relative can be
    // placed just by the cell order of this mesh.
    figures.Mesh = line.LineMesh();
    return figures;
}

std::optional<TResolutionFigures> SequenceResolution(const TSequence& sequence, bool borehole,
                                                     const TDesignOptions& design) {
    const auto survey = SequenceOnLine(sequence, borehole);
    // The limit is tested before any geometry is built, so a longer line costs no integration.
    if (!survey || survey->Electrodes > ComprehensiveLimit) {
        return std::nullopt;
    }
    return MeasureResolution(survey->Electrodes, survey->Measurements,
                             SignalModel(design, sequence.XGridSpacing));
}
