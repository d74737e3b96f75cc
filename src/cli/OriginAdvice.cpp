/*
 * Words the advice to subtract an origin, with the suggested values ready to type.
 */
#include "cli/OriginAdvice.h"

#include <sstream>

namespace {

std::string Metres(double value) {
    std::ostringstream text;
    // The default six digits would print 5123400.5 as 5.1234e+06, losing the half metre.
    text.precision(15);
    text << value;
    return text.str();
}

} // namespace

std::string OriginAdvice(const std::string& what, const TOrigin& suggested) {
    return "single-precision coordinates cannot hold these " + what +
           " within 0.001 m; subtract an origin, as in --origin " + Metres(suggested.X) + " " +
           Metres(suggested.Y) + " " + Metres(suggested.Z);
}
