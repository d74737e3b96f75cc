/*
 * Builds the list of electrodes an export writes and words the reasons to refuse one.
 * ListElectrodes puts the survey's electrodes first, in the order given, then an entry for each
 * remote role in use when a remote position is set. Places in the list count from 1, leaving 0 for
 * "none"; At turns a quadripole's electrode number into such a place. RemotePlacementRefusal needs
 * the finished list, RemotePositionRefusal only the sequence and the options, and both answer an
 * empty text when nothing stands in the way.
 */
#include "files/ExportElectrodes.h"

#include "files/UnifiedData.h"
#include "model/NumberFormat.h"

#include <cmath>
#include <utility>

namespace {

// The first quadripole (from 1) that uses a remote electrode in one of the roles, or 0.
int32_t FirstUsingRemote(const TSequence& sequence, bool current) {
    // The second bound holds the scan to MaxQuadripoles even if QuadCount is larger.
    for (int32_t k = 0; k < sequence.QuadCount && k < MaxQuadripoles; ++k) {
        const TQuadripole& q = sequence.Quadripoles[static_cast<size_t>(k)];
        if (current ? (q.A == 0 || q.B == 0) : (q.M == 0 || q.N == 0)) {
            return k + 1;
        }
    }
    return 0;
}

std::string PointText(double x, double y, double z) {
    return "(" + FormatShortest(x) + ", " + FormatShortest(y) + ", " + FormatShortest(z) + ")";
}

// The electrode of the survey standing within CoordinateTolerance of the listed point, or 0.
int32_t ElectrodeAt(const TElectrodeList& list, const TListedElectrode& point) {
    for (const TListedElectrode& e : list.Electrodes) {
        // Remote entries carry number 0 and are skipped, or a remote electrode would be found
        // standing on itself.
        if (e.Number != 0 && std::hypot(e.X - point.X, e.Y - point.Y, e.Z - point.Z) <= CoordinateTolerance) {
            return e.Number;
        }
    }
    return 0;
}

} // namespace

TRemoteUse RemoteUse(const TSequence& sequence) {
    return {FirstUsingRemote(sequence, true) != 0, FirstUsingRemote(sequence, false) != 0};
}

TExportFrame ListFrame(TExportFormat format, const TSequence& sequence, bool borehole) {
    const bool resipy = format == TExportFormat::Resipy || format == TExportFormat::ResipyElectrodes;
    // Only the two Resipy formats use the profile frame, and only for a surface line; the rest get
    // real coordinates.
    return resipy && IsSurfaceLine(ShapeOfSurvey(sequence, borehole)) ? TExportFrame::Profile
                                                                      : TExportFrame::Real;
}

int32_t TElectrodeList::At(int32_t number, size_t role) const {
    if (number == 0) {
        // Number 0 alone does not say which remote entry is meant, so the role decides: 0 and 1
        // are the current electrodes, the later ones the potential electrodes.
        return role < 2 ? RemoteCurrent : RemotePotential;
    }
    return Positions[static_cast<size_t>(number)];
}

std::string TElectrodeList::FlagHeader() const {
    const bool remote = RemoteCurrent != 0 || RemotePotential != 0;
    return std::string(remote ? ",remote" : "") + (Borehole ? ",buried" : "");
}

// Must test the same conditions in the same order as FlagHeader, or the fields would no longer
// stand under their column names.
std::string TElectrodeList::FlagFields(size_t index) const {
    const auto flag = [](bool set) { return set ? ",True" : ",False"; };
    const TListedElectrode& e = Electrodes[index];
    std::string text;
    if (RemoteCurrent != 0 || RemotePotential != 0) {
        text += flag(e.Number == 0);
    }
    if (Borehole) {
        text += flag(e.Buried);
    }
    return text;
}

TElectrodeList ListElectrodes(const TSurveyViews& views, const std::vector<TElectrode>& ordered,
                              bool borehole, TExportFrame frame, const TExportOptions& options) {
    const TSequence& sequence = views.Nominal();
    const std::vector<TFramePosition> positions = FramePositions(views, borehole, frame);
    TElectrodeList list;
    list.Borehole = borehole;
    for (const TElectrode& e : ordered) {
        const TFramePosition& p = positions[static_cast<size_t>(e.Number)];
        // The buried flag looks at the Z of the electrode as given, not at the one converted to
        // the frame; an electrode at Z 0 is not buried.
        list.Electrodes.push_back({e.Number, p.X, p.Y, p.Z, borehole && e.Z > 0.0F});
        // Taken after the push, the size is the electrode's place counted from 1: if electrode 7
        // comes first, Positions[7] is 1.
        list.Positions[static_cast<size_t>(e.Number)] = static_cast<int32_t>(list.Electrodes.size());
    }
    // Without a position no remote entry is added, even if quadripoles use one;
    // RemotePositionRefusal is the check that reports this.
    if (!options.Remote) {
        return list;
    }
    const TRemotePosition& remote = *options.Remote;
    if (FirstUsingRemote(sequence, true) != 0) {
        list.Electrodes.push_back({0, remote.X, remote.Y, remote.Z});
        list.RemoteCurrent = static_cast<int32_t>(list.Electrodes.size());
    }
    if (FirstUsingRemote(sequence, false) != 0) {
        // The potential electrode mirrors the current one in X, so 1000 0 0 puts them at 1000 and
        // -1000. The test for 0 avoids a negative zero in the output.
        list.Electrodes.push_back({0, remote.X == 0.0 ? 0.0 : -remote.X, remote.Y, remote.Z});
        list.RemotePotential = static_cast<int32_t>(list.Electrodes.size());
    }
    return list;
}

std::string RemotePlacementRefusal(const TElectrodeList& list) {
    for (const auto& [at, role] :
         {std::pair{list.RemoteCurrent, "current"}, {list.RemotePotential, "potential"}}) {
        if (at == 0) {
            continue;
        }
        const TListedElectrode& remote = list.Electrodes[static_cast<size_t>(at - 1)];
        if (const int32_t electrode = ElectrodeAt(list, remote); electrode != 0) {
            return "the remote " + std::string(role) + " electrode would stand at " +
                   PointText(remote.X, remote.Y, remote.Z) + ", on electrode " + std::to_string(electrode) +
                   " of the survey: place the remote electrodes away from the survey";
        }
    }
    if (list.RemoteCurrent != 0 && list.RemotePotential != 0) {
        const TListedElectrode& current = list.Electrodes[static_cast<size_t>(list.RemoteCurrent - 1)];
        // Both entries share Y and Z and have opposite X, so they coincide just when X is 0.
        if (current.X == 0.0) {
            return "the remote current and potential electrodes would both stand at " +
                   PointText(0.0, current.Y, current.Z) +
                   " (the potential electrode stands at -X Y Z): give a remote position with an X other than "
                   "0";
        }
    }
    return {};
}

std::string RemotePositionRefusal(const TSequence& sequence, std::string_view format,
                                  const TExportOptions& options) {
    if (options.Remote) {
        return {};
    }
    const int32_t current = FirstUsingRemote(sequence, true);
    const int32_t potential = FirstUsingRemote(sequence, false);
    // A plain minimum would pick the 0 that means "none". With current 0 and potential 12 the
    // answer is 12; with 5 and 12 it is 5.
    const int32_t first =
        current == 0 ? potential : (potential == 0 ? current : std::min(current, potential));
    if (first == 0) {
        return {};
    }
    return "quadripole " + std::to_string(first) + " uses a remote electrode (a pole array), which the " +
           std::string(format) +
           " export writes as an extra electrode: give its position with --remote X Y Z";
}
