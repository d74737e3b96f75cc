#pragma once

#include <optional>

// What the colour of a point tells. CurrentPair numbers the pairs of current electrodes (A, B) in
// the order of their first use.
enum class TColourBy { Injection, GeometricFactor, Level, Depth, CurrentPair };

// Which picture of the survey is drawn.
enum class TViewKind {
    // Along a line of electrodes against pseudo-depth, downwards.
    Pseudosection,
    // The surface points from above.
    Plan,
    // The vertical X-Z section through the boreholes.
    BoreholeSection,
};

// One line of a surface grid: a row (electrodes of one Y) or a column (of one X).
struct TGridLine {
    enum class TAxis { Row, Column };
    TAxis Axis = TAxis::Row;
    double Position = 0.0;

    friend bool operator==(const TGridLine&, const TGridLine&) = default;
};

struct TPictureView {
    TViewKind Kind = TViewKind::Pseudosection;
    // A pseudosection of one grid line; none draws every point along the longer extent.
    std::optional<TGridLine> Line;
};

struct TPictureOptions {
    TPictureView View;
    TColourBy ColourBy = TColourBy::Injection;
    // Quadripoles with |K| above this are marked; none marks nothing.
    std::optional<double> KLimit;
    // The points stand along the profile of a surveyed line: the pseudosection's axis is the distance
    // along it.
    bool AlongProfile = false;
};
