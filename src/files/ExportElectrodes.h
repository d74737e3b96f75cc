#pragma once

#include "files/SequenceExport.h"
#include "files/SurveyShape.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The electrodes of the formats that number them in a list of their own (ResIPy, R3t), with the
// remote electrodes of pole arrays appended as extra electrodes.

// One electrode of the list: where it stands (x, y and z with z upwards, so a borehole depth is
// negative) and the document's electrode number (0 for an extra remote electrode).
struct TListedElectrode {
    int32_t Number = 0;
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

struct TElectrodeList {
    std::vector<TListedElectrode> Electrodes;
    // For each document electrode number, its position in the list (from 1); 0 for the others.
    std::array<int32_t, ElectrodeSlots> Positions{};
    // The positions of the remote current and potential electrodes, 0 when no quadripole uses them.
    int32_t RemoteCurrent = 0;
    int32_t RemotePotential = 0;

    // The position in the list of electrode number of role (0 to 3 for A, B, M and N).
    int32_t At(int32_t number, size_t role) const;

    // ResIPy flags remote electrodes by a column "remote" of its electrode table: the header's ",remote"
    // and each line's ",True" or ",False" when the list has remote electrodes, empty texts otherwise.
    std::string RemoteHeader() const;
    std::string RemoteField(size_t index) const;
};

// The defined electrodes in the given order, then the remote current electrode and the remote
// potential electrode when a quadripole uses them, at the places options gives.
TElectrodeList ListElectrodes(const TSequence& sequence, const std::vector<TElectrode>& ordered,
                              bool borehole, const TExportOptions& options);

// Why the format cannot write the table: a quadripole uses a remote electrode and options gives no
// remote position, or places a remote electrode in use on an electrode of the survey, or both remote
// electrodes at one point; or an empty text.
std::string RemotePositionRefusal(const TSequence& sequence, std::string_view format, bool borehole,
                                  const TExportOptions& options);
