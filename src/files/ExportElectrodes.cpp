#include "files/ExportElectrodes.h"

#include "files/UnifiedData.h"
#include "model/NumberFormat.h"

#include <cmath>
#include <initializer_list>
#include <tuple>

namespace {

// The first quadripole (from 1) that uses a remote electrode in one of the roles, or 0.
int32_t FirstUsingRemote(const TSequence& sequence, bool current) {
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

// The defined electrode standing within CoordinateTolerance of the point (z upwards), or 0.
int32_t ElectrodeAt(const TSequence& sequence, bool borehole, double x, double y, double z) {
    for (const TElectrode& e : DefinedElectrodes(sequence)) {
        const double height = borehole ? UnifiedVertical(e.Z) : static_cast<double>(e.Z);
        if (std::hypot(e.X - x, e.Y - y, height - z) <= CoordinateTolerance) {
            return e.Number;
        }
    }
    return 0;
}

// Why the remote electrodes cannot stand where the options place them: on an electrode of the
// survey, or both at one point; or an empty text.
std::string RemotePlacementRefusal(const TSequence& sequence, bool borehole, const TRemotePosition& remote) {
    const bool current = FirstUsingRemote(sequence, true) != 0;
    const bool potential = FirstUsingRemote(sequence, false) != 0;
    const std::initializer_list<std::tuple<bool, const char*, double>> remotes{
        {current, "current", remote.X}, {potential, "potential", -remote.X}};
    for (const auto& [used, role, x] : remotes) {
        const int32_t electrode = used ? ElectrodeAt(sequence, borehole, x, remote.Y, remote.Z) : 0;
        if (electrode != 0) {
            return "the remote " + std::string(role) + " electrode would stand at " +
                   PointText(x, remote.Y, remote.Z) + ", on electrode " + std::to_string(electrode) +
                   " of the survey: place the remote electrodes away from the survey";
        }
    }
    if (current && potential && remote.X == 0.0) {
        return "the remote current and potential electrodes would both stand at " +
               PointText(0.0, remote.Y, remote.Z) +
               " (the potential electrode stands at -X Y Z): give a remote position with an X other than 0";
    }
    return {};
}

} // namespace

TRemoteUse RemoteUse(const TSequence& sequence) {
    return {FirstUsingRemote(sequence, true) != 0, FirstUsingRemote(sequence, false) != 0};
}

TExportFrame ListFrame(TExportFormat format, const TSequence& sequence, bool borehole) {
    const bool resipy = format == TExportFormat::Resipy || format == TExportFormat::ResipyElectrodes;
    return resipy && IsSurfaceLine(ShapeOfSurvey(sequence, borehole)) ? TExportFrame::Profile
                                                                      : TExportFrame::Real;
}

int32_t TElectrodeList::At(int32_t number, size_t role) const {
    if (number == 0) {
        return role < 2 ? RemoteCurrent : RemotePotential;
    }
    return Positions[static_cast<size_t>(number)];
}

std::string TElectrodeList::FlagHeader() const {
    const bool remote = RemoteCurrent != 0 || RemotePotential != 0;
    return std::string(remote ? ",remote" : "") + (Borehole ? ",buried" : "");
}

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
        list.Electrodes.push_back({e.Number, p.X, p.Y, p.Z, borehole && e.Z > 0.0F});
        list.Positions[static_cast<size_t>(e.Number)] = static_cast<int32_t>(list.Electrodes.size());
    }
    if (!options.Remote) {
        return list;
    }
    const TRemotePosition& remote = *options.Remote;
    if (FirstUsingRemote(sequence, true) != 0) {
        list.Electrodes.push_back({0, remote.X, remote.Y, remote.Z});
        list.RemoteCurrent = static_cast<int32_t>(list.Electrodes.size());
    }
    if (FirstUsingRemote(sequence, false) != 0) {
        list.Electrodes.push_back({0, remote.X == 0.0 ? 0.0 : -remote.X, remote.Y, remote.Z});
        list.RemotePotential = static_cast<int32_t>(list.Electrodes.size());
    }
    return list;
}

std::string RemotePositionRefusal(const TSequence& sequence, std::string_view format, bool borehole,
                                  const TExportOptions& options) {
    if (options.Remote) {
        return RemotePlacementRefusal(sequence, borehole, *options.Remote);
    }
    const int32_t current = FirstUsingRemote(sequence, true);
    const int32_t potential = FirstUsingRemote(sequence, false);
    const int32_t first =
        current == 0 ? potential : (potential == 0 ? current : std::min(current, potential));
    if (first == 0) {
        return {};
    }
    return "quadripole " + std::to_string(first) + " uses a remote electrode (a pole array), which the " +
           std::string(format) +
           " export writes as an extra electrode: give its position with --remote X Y Z";
}
