#pragma once

#include "model/Sequence.h"
#include "optimise/MeasurementKey.h"

#include <cstdint>
#include <unordered_set>

// Reciprocal measurements: for a measurement (A, B, M, N), the same resistance read with current
// and potential electrodes exchanged, (M, N, A, B). The difference of the two tells the operator the
// data's error.

using TMeasurementSet = std::unordered_set<TMeasurementKey, TMeasurementKeyHash>;

struct TReciprocalCounts {
    // Reciprocals asked for: one per distinct measurement of the table (A not B, M not N), or the
    // chosen share of them.
    int32_t Requested = 0;
    // Those written into the table.
    int32_t Added = 0;
    // Left out because M or N is the remote electrode, where no current can be injected.
    int32_t RemoteCurrent = 0;
    // Left out because the table already makes that measurement.
    int32_t AlreadyMeasured = 0;
    // Left out because the table was full.
    int32_t LeftOut = 0;
};

// What the reciprocal step did, and which measurements of the table are reciprocals.
struct TReciprocalStep {
    TReciprocalCounts Counts;
    TMeasurementSet Keys;
};

// Appends the reciprocals of `fraction` (0 to 1) of the table's distinct measurements after them,
// those of one current pair together in the order their pairs first come. Below 1 the measurements
// are chosen evenly over the table sorted by depth level and then by position, so that every depth
// and every part of the line keeps its share. Reciprocals that do not fit in MaxQuadripoles entries
// are left out. `borehole` tells how depth levels are ranked.
TReciprocalStep AddReciprocals(TSequence& sequence, double fraction, bool borehole);

// The normal and reciprocal share of a table.
struct TMeasurementSplit {
    int32_t NormalMeasurements = 0;
    int32_t ReciprocalMeasurements = 0;
    // Injections that read at least one normal measurement, and those that read reciprocals only.
    int32_t NormalInjections = 0;
    int32_t ReciprocalInjections = 0;

    friend bool operator==(const TMeasurementSplit&, const TMeasurementSplit&) = default;
};

// Splits the document's table (injections of at most NbChannel) by the reciprocal measurements'
// keys.
TMeasurementSplit SplitByReciprocals(const TSequence& sequence, const TMeasurementSet& reciprocals);
