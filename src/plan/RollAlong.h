#pragma once

#include "model/Sequence.h"
#include "plan/SequencePlan.h"

#include <cstdint>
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
    // The line's number of the cable's electrode 1.
    int32_t FirstElectrode = 1;
    std::unique_ptr<TSequence> Sequence;
    TPlanResult Plan;
};

struct TRollAlongPlan {
    std::vector<TRoll> Rolls;
    // Quadripoles of the line that fit in no roll (they span more than one cable).
    int32_t Unplaced = 0;
    // Measured injections and seconds over all rolls.
    int32_t Injections = 0;
    double Seconds = 0.0;
};

// The rolls that cover the line's highest defined electrode (at least one). Each roll takes the
// line's quadripoles whose electrodes all lie within its cable and that no earlier roll took, in
// the line's order, and plans them on their own with the options. The line document is read only.
// Without a cable or a roll of at least one electrode there is no roll.
TRollAlongPlan PlanRollAlong(const TSequence& line, const TRollAlongOptions& rolls,
                             const TPlanOptions& options);
