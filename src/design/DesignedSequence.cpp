/*
 * Designs a survey for the sequence's line and writes the chosen injections back as quadripoles.
 * The line is checked first, then the request is filled from the channels, the spacing and the
 * options. Quadripoles and QuadCount are written only once the design has run to its end, so a
 * refused or stopped run leaves them as they were.
 */
#include "design/DesignedSequence.h"

#include "generate/GenerationRun.h"

#include <algorithm>

namespace {

// The electrode number standing on node i of the line, or 0.
int32_t ElectrodeAtNode(const TSequence& sequence, int node) {
    // Looked up by position, so the electrode numbers need not follow the order of the nodes.
    return sequence.FindElectrodeXY(NodePosition(sequence.XGridOffset, node, sequence.XGridSpacing),
                                    sequence.YZGridOffset);
}

} // namespace

std::string DesignProblem(const TSequence& sequence, bool borehole) {
    if (borehole || sequence.YZGridSize != 1) {
        return "a design needs a surface line: one row of nodes";
    }
    if (sequence.XGridSize < 4 || sequence.XGridSize > MaxDesignElectrodes) {
        return "a design needs a line of 4 to " + std::to_string(MaxDesignElectrodes) + " nodes, not " +
               std::to_string(sequence.XGridSize);
    }
    // Stops at the first bare node and names it counting from 1. Passing this check also means
    // that the lookups made when the quadripoles are written find an electrode.
    for (int node = 0; node < sequence.XGridSize; ++node) {
        if (ElectrodeAtNode(sequence, node) == 0) {
            return "a design needs an electrode on every node of the line; node " + std::to_string(node + 1) +
                   " has none";
        }
    }
    return {};
}

TDesignOutcome DesignSequence(TSequence& sequence, int32_t injections, bool borehole,
                              const std::atomic<bool>* stop, const TDesignOptions& options, int32_t window) {
    TDesignOutcome outcome;
    outcome.Problem = DesignProblem(sequence, borehole);
    if (!outcome.Problem.empty()) {
        return outcome;
    }
    const int channels = std::max(1, sequence.NbChannel);
    // Reserves a full set of channels for each injection, so that the quadripoles fit the table;
    // at 10 channels the budget is at most a tenth of the table. The minimum of one channel above
    // keeps this from dividing by zero.
    const int32_t fitting = std::min(injections, MaxQuadripoles / channels);
    TDesignRequest request{sequence.XGridSize, channels, fitting};
    request.Stop = stop;
    request.Signal = SignalModel(options, sequence.XGridSpacing);
    // The window is passed on only when polarisation is to be avoided; otherwise it is 0.
    request.HazardWindow = options.AvoidPolarisation ? window : 0;
    request.ExchangePasses = options.ExchangePasses;
    request.ScoredChains = options.ScoredChains;
    outcome.Design = DesignSurvey(request);
    if (outcome.Design.Stopped) {
        outcome.Problem = "the design was stopped before it was done";
        return outcome;
    }
    int32_t count = 0;
    for (const TDesignedInjection& injection : outcome.Design.Injections) {
        const auto at = [&](int node) { return ElectrodeAtNode(sequence, node); };
        for (int k = 0; k < injection.Dipoles(); ++k) {
            // Neighbouring chain nodes form the potential pairs, so a chain 4, 5, 7 measures 4-5
            // and 5-7 under the same current pair.
            sequence.Quadripoles[count++] = {at(injection.A), at(injection.B), at(injection.Chain[k]),
                                             at(injection.Chain[k + 1])};
        }
    }
    sequence.QuadCount = count;
    const auto designed = static_cast<int32_t>(outcome.Design.Injections.size());
    // The table's limit is reported first. The second reason is given only when the whole budget
    // was requested and the design still returned fewer injections.
    if (fitting < injections) {
        outcome.BudgetCut = "the budget of " + std::to_string(injections) + " injections is cut to " +
                            std::to_string(fitting) + ": the table holds " + std::to_string(MaxQuadripoles) +
                            " quadripoles, " + std::to_string(fitting) + " injections of " +
                            std::to_string(channels) + " channels";
    } else if (designed < injections) {
        outcome.BudgetCut = "the budget of " + std::to_string(injections) + " injections is cut to " +
                            std::to_string(designed) + ": the line of " + std::to_string(sequence.XGridSize) +
                            " electrodes offers no new configuration after them";
    }
    return outcome;
}
