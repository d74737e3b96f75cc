#pragma once

#include "files/ExportFrame.h"
#include "files/SequenceExport.h"
#include "files/SurveyShape.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The electrodes of the formats that number them in a list of their own (ResIPy, R3t), with the
// remote electrodes of pole arrays appended as extra electrodes.

// One electrode of the list: where it stands in the format's frame (z upwards, so a borehole depth is
// negative), the document's electrode number (0 for an extra remote electrode) and whether it stands
// below the surface in a borehole.
struct TListedElectrode {
    int32_t Number = 0;
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    bool Buried = false;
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

    // A borehole survey's list, whose electrodes below the surface are flagged.
    bool Borehole = false;

    // ResIPy flags remote electrodes by a column "remote" of its electrode table, and electrodes below
    // the surface by a column "buried": the header's ",remote" when the list has remote electrodes and
    // ",buried" for a borehole survey, and each line's ",True" or ",False" under them.
    std::string FlagHeader() const;
    std::string FlagFields(size_t index) const;
};

// The defined electrodes in the given order, where they stand in the frame, then the remote current
// electrode and the remote potential electrode when a quadripole uses them, at the places options
// gives.
TElectrodeList ListElectrodes(const TSurveyViews& views, const std::vector<TElectrode>& ordered,
                              bool borehole, TExportFrame frame, const TExportOptions& options);

// Which remote electrodes the quadripoles use: the current one (pole-dipole, pole-pole) and the
// potential one (pole-pole).
struct TRemoteUse {
    bool Current = false;
    bool Potential = false;
};
TRemoteUse RemoteUse(const TSequence& sequence);

// The frame of the electrode file of a format that lists electrodes (ResIPy, R3t): the profile frame
// for ResIPy's file of a surface line, real coordinates otherwise.
TExportFrame ListFrame(TExportFormat format, const TSequence& sequence, bool borehole);

// Why the format cannot write the table: a quadripole uses a remote electrode and options gives no
// remote position; or an empty text.
std::string RemotePositionRefusal(const TSequence& sequence, std::string_view format,
                                  const TExportOptions& options);

// Why the remote electrodes of the list cannot stand where it places them, compared in the list's
// frame: on an electrode of the survey, or both at one point; or an empty text.
std::string RemotePlacementRefusal(const TElectrodeList& list);
