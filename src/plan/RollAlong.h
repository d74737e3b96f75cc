#pragma once

#include "model/Sequence.h"
#include "plan/SequencePlan.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// A line longer than the instrument's cable, measured in rolls: roll k (from 0) lays the cable on
// electrodes 1 + k Roll to Cable + k Roll of the line.
struct TRollAlongOptions {
    int32_t Cable = 0;
    int32_t Roll = 0;
};

// One roll: its document holds the cable's electrodes numbered 1 to Cable (the instrument's own
// numbers) and the quadripoles it measures, planned.
struct TRoll {
    // The line's numbers of the cable's first electrode and of its last one on the line (below the
    // cable's end when the line ends first).
    int32_t FirstElectrode = 1;
    int32_t LastElectrode = 0;
    // Empty once a visit of the plan had it (see PlanRollAlong).
    std::unique_ptr<TSequence> Sequence;
    // The quadripoles of its table once planned (the optimiser may add some to fill channels).
    int32_t QuadCount = 0;
    TPlanResult Plan;
};

struct TRollAlongPlan {
    std::vector<TRoll> Rolls;
    // Quadripoles of the line that fit in no roll (they span more than one cable).
    int64_t Unplaced = 0;
    // Quadripoles that fit in a roll but past the capacity of its table: the roll was cut.
    int64_t NotGenerated = 0;
    // Measured injections and seconds over all rolls.
    int32_t Injections = 0;
    double Seconds = 0.0;
};

// Called with each roll as soon as it is planned, its document included; answers false to stop the
// plan there. The plan then keeps the roll's figures without its document, so that a long line in
// many rolls never holds more than one roll's document.
using TRollVisit = std::function<bool(const TRoll& roll)>;

// The number of rolls that cover the line's highest defined electrode: at least one, none without a
// cable or a roll of at least one electrode.
int32_t CountRolls(const TSequence& line, const TRollAlongOptions& rolls);

// The rolls that cover the line's highest defined electrode (at least one). Each roll takes the
// line's quadripoles whose electrodes all lie within its cable and that no earlier roll took, in
// the line's order, and plans them on their own with the options. The line document is read only.
// Without a cable or a roll of at least one electrode there is no roll.
TRollAlongPlan PlanRollAlong(const TSequence& line, const TRollAlongOptions& rolls,
                             const TPlanOptions& options, const TRollVisit& visit = {});

// The same for the line's array generated rather than a quadripole list: each roll generates the
// array over its own cable, so that no roll loses quadripoles to the capacity of a table holding the
// whole line, and keeps those that no earlier roll measures. For a line whose whole generation fits
// in one table the rolls are those of PlanRollAlong over it; the quadripoles that fit in no roll are
// counted over the whole request.
TRollAlongPlan PlanGeneratedRollAlong(const TSequence& line, const TRollAlongOptions& rolls,
                                      const TPlanOptions& options, const TRollVisit& visit = {});

// The fewest consecutive electrodes that hold a quadripole of the table (remote electrodes left
// out), or 0 for an empty table: a cable shorter than this measures nothing.
int32_t ShortestQuadripoleSpan(const TSequence& sequence);
