#include "files/SequenceExport.h"
#include "files/SurveyShape.h"

// Writes R2's protocol file for forward modelling (as ResIPy writes it): the number of measurements, then one
// line per measurement with its index and A, B, M and N as electrode numbers along the line (1 for the first
// electrode from the line's start, in increasing X, Y or depth), tab-separated, lines ending in LF.
// The file holds no position and no remote electrode, so it serves surveys on one line only.
namespace {

// The formats that serve instead, as the front end names them.
std::string Instead(const TExportOptions& options, bool remote) {
    if (options.Advice == TExportOptions::TAdvice::Desktop) {
        return remote ? "export a ResIPy sequence or an R3t protocol instead, which ask where the remote "
                        "electrode stands"
                      : "export a ResIPy sequence or an R3t protocol instead";
    }
    return remote ? "export resipy or r3t with --remote X Y Z instead" : "export r3t or resipy instead";
}

std::string ShapeRefusal(const TSequence& sequence, TSurveyShape shape, const TExportOptions& options) {
    const std::string why = "the r2 export is for surveys on one line (a surface line or one borehole): ";
    if (shape == TSurveyShape::SurfaceGrid) {
        return why + "the electrodes of this survey form a surface grid; " + Instead(options, false);
    }
    if (shape == TSurveyShape::Boreholes) {
        return why + "the electrodes of this survey stand in " + std::to_string(CountDistinctX(sequence)) +
               " boreholes; " + Instead(options, false);
    }
    return {};
}

std::string RemoteRefusal(const TSequence& sequence, const TExportOptions& options) {
    for (int32_t k = 0; k < sequence.QuadCount && k < MaxQuadripoles; ++k) {
        const TQuadripole& q = sequence.Quadripoles[static_cast<size_t>(k)];
        if (q.A == 0 || q.B == 0 || q.M == 0 || q.N == 0) {
            return "the r2 protocol has no remote electrode, and quadripole " + std::to_string(k + 1) +
                   " uses one (a pole array); " + Instead(options, true);
        }
    }
    return {};
}

} // namespace

TExportText R2ProtocolText(const TSurveyViews& views, bool borehole, const TExportOptions& options) {
    const TSequence& sequence = views.Nominal();
    const TSurveyShape shape = ShapeOfSurvey(sequence, borehole);
    for (const std::string& refusal :
         {ShapeRefusal(sequence, shape, options), RemoteRefusal(sequence, options)}) {
        if (!refusal.empty()) {
            return {{}, refusal};
        }
    }
    const auto positions = PositionsInList(ElectrodesAlongLine(sequence, shape));
    std::string text = std::to_string(sequence.QuadCount) + "\n";
    for (int32_t k = 0; k < sequence.QuadCount && k < MaxQuadripoles; ++k) {
        const TQuadripole& q = sequence.Quadripoles[static_cast<size_t>(k)];
        text += std::to_string(k + 1);
        for (const int32_t number : {q.A, q.B, q.M, q.N}) {
            text += '\t' + std::to_string(positions[static_cast<size_t>(number)]);
        }
        text += '\n';
    }
    return {text, {}};
}
