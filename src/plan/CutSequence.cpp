/*
 * Words the notice that a sequence was cut at MaxQuadripoles, in singular or plural; a count of 0
 * or less gives an empty text.
 */
#include "plan/CutSequence.h"

#include "model/Sequence.h"

std::string CutSequenceNotice(int64_t quadripolesNotGenerated) {
    if (quadripolesNotGenerated <= 0) {
        return {};
    }
    return "the sequence was cut at " + std::to_string(MaxQuadripoles) +
           " quadripoles: " + std::to_string(quadripolesNotGenerated) +
           (quadripolesNotGenerated == 1 ? " quadripole" : " quadripoles") + " of the request " +
           (quadripolesNotGenerated == 1 ? "was" : "were") + " not generated";
}
