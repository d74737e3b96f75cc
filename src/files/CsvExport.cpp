#include "files/SequenceExport.h"
#include "files/TrueCoordinateText.h"
#include "model/NumberFormat.h"
#include "optimise/Statistics.h"
#include "picture/PlotPoints.h"

// Writes the sequence as a table for spreadsheets: a header row, then one row per quadripole with its
// index (from 1), the electrode numbers A, B, M and N, the real X, Y and Z of each of them (the
// document's origin added back; empty for the remote electrode, number 0), the geometric factor K, the number
// of the injection it belongs to and, for surface surveys, its pseudo-depth (the median depth of
// investigation; empty where there is none). The coordinates are those of where the electrodes stand
// (the surveyed positions), and a surveyed line adds the distance of each electrode along its profile
// from the first. Commas separate the fields, reals have a point as decimal separator, lines end in
// CR LF.
namespace {

constexpr std::string_view Header =
    "index,A,B,M,N,XA,YA,ZA,XB,YB,ZB,XM,YM,ZM,XN,YN,ZN,K,injection,pseudo_depth";
constexpr std::string_view ProfileHeader = ",distance_A,distance_B,distance_M,distance_N";

std::string Coordinates(const TSequence& sequence, int32_t number) {
    if (number == 0) {
        return ",,";
    }
    const TElectrode& electrode = sequence.Electrodes[static_cast<size_t>(number)];
    const TOrigin& origin = sequence.Origin;
    return FormatTrueCoordinate(electrode.X, origin.X) + ',' + FormatTrueCoordinate(electrode.Y, origin.Y) +
           ',' + FormatTrueCoordinate(electrode.Z, origin.Z);
}

// The distances along the profile of a surveyed line (empty for the remote electrode).
std::string Distances(const TSurveyViews& views, const TQuadripole& q) {
    std::string text;
    for (const int32_t number : {q.A, q.B, q.M, q.N}) {
        text += ',';
        if (number != 0) {
            text += FormatShortest(views.Drawn().Electrodes[static_cast<size_t>(number)].X);
        }
    }
    return text;
}

std::string Row(const TSurveyViews& views, const TPlotPoint& point) {
    const TSequence& sequence = views.Standing();
    const TQuadripole& q = point.Electrodes;
    std::string text = std::to_string(point.Index + 1);
    for (const int32_t number : {q.A, q.B, q.M, q.N}) {
        text += ',' + std::to_string(number);
    }
    for (const int32_t number : {q.A, q.B, q.M, q.N}) {
        text += ',' + Coordinates(sequence, number);
    }
    text += ',' + FormatGeometricFactor(point.K, ".") + ',' + std::to_string(point.Injection) + ',';
    if (point.PseudoDepth) {
        text += FormatShortest(static_cast<float>(*point.PseudoDepth));
    }
    if (views.SurveyedLine()) {
        text += Distances(views, q);
    }
    return text + "\r\n";
}

} // namespace

TExportText CsvTableText(const TSurveyViews& views, bool borehole) {
    std::string text(Header);
    if (views.SurveyedLine()) {
        text += ProfileHeader;
    }
    text += "\r\n";
    for (const TPlotPoint& point : PlotPoints(views, borehole)) {
        text += Row(views, point);
    }
    return {text, {}};
}
