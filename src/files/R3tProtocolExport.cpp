#include "files/ExportElectrodes.h"
#include "files/SequenceExport.h"
#include "model/NumberFormat.h"

// Writes R3t's protocol file for forward modelling as ResIPy writes it: the number of measurements,
// then one line per measurement with its index and the string and electrode of A, B, M and N, fields
// separated by tabs, lines ending in LF. Strings are the boreholes or the rows of a grid
// (ElectrodeStrings), electrodes counted from 1 along each; the remote electrodes of pole arrays make
// one string more. The positions go in a second file as ResIPy's electrode import reads them: the
// header "x,y,z,line,number" (line being the string) in real coordinates, z pointing up, a column
// "remote" when there are remote electrodes and a column "buried" in a borehole survey.

namespace {

struct TStringPlace {
    int32_t String = 0;
    int32_t Electrode = 0;
};

// The string and electrode of each entry of the list.
std::vector<TStringPlace> Places(const std::vector<std::vector<TElectrode>>& strings,
                                 const TElectrodeList& list) {
    std::vector<TStringPlace> places;
    for (size_t s = 0; s < strings.size(); ++s) {
        for (size_t e = 0; e < strings[s].size(); ++e) {
            places.push_back({static_cast<int32_t>(s + 1), static_cast<int32_t>(e + 1)});
        }
    }
    const auto remoteString = static_cast<int32_t>(strings.size() + 1);
    for (int32_t remote = 1; places.size() < list.Electrodes.size(); ++remote) {
        places.push_back({remoteString, remote});
    }
    return places;
}

std::string Protocol(const TSequence& sequence, const TElectrodeList& list,
                     const std::vector<TStringPlace>& places) {
    std::string text = std::to_string(sequence.QuadCount) + "\n";
    for (int32_t k = 0; k < sequence.QuadCount && k < MaxQuadripoles; ++k) {
        const TQuadripole& q = sequence.Quadripoles[static_cast<size_t>(k)];
        const std::array<int32_t, 4> numbers{q.A, q.B, q.M, q.N};
        text += std::to_string(k + 1);
        for (size_t role = 0; role < numbers.size(); ++role) {
            const TStringPlace& place = places[static_cast<size_t>(list.At(numbers[role], role) - 1)];
            text += '\t' + std::to_string(place.String) + '\t' + std::to_string(place.Electrode);
        }
        text += '\n';
    }
    return text;
}

std::string Positions(const TElectrodeList& list, const std::vector<TStringPlace>& places) {
    std::string text = "x,y,z,line,number" + list.FlagHeader() + "\n";
    for (size_t k = 0; k < list.Electrodes.size(); ++k) {
        const TListedElectrode& e = list.Electrodes[k];
        text += FormatShortest(e.X) + ',' + FormatShortest(e.Y) + ',' + FormatShortest(e.Z) + ',' +
                std::to_string(places[k].String) + ',' + std::to_string(places[k].Electrode) +
                list.FlagFields(k) + '\n';
    }
    return text;
}

} // namespace

TExportText R3tProtocolText(const TSurveyViews& views, bool borehole, const TExportOptions& options,
                            bool positions) {
    const TSequence& sequence = views.Nominal();
    if (std::string refusal = RemotePositionRefusal(sequence, "r3t", options); !refusal.empty()) {
        return {{}, std::move(refusal)};
    }
    const std::vector<std::vector<TElectrode>> strings = ElectrodeStrings(sequence);
    std::vector<TElectrode> ordered;
    for (const std::vector<TElectrode>& string : strings) {
        ordered.insert(ordered.end(), string.begin(), string.end());
    }
    const TElectrodeList list = ListElectrodes(views, ordered, borehole, TExportFrame::Real, options);
    if (std::string refusal = RemotePlacementRefusal(list); !refusal.empty()) {
        return {{}, std::move(refusal)};
    }
    const std::vector<TStringPlace> places = Places(strings, list);
    return {positions ? Positions(list, places) : Protocol(sequence, list, places), {}};
}
