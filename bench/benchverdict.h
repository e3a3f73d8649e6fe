#pragma once

// How every benchmark reports a figure: one line "figure: <what> = <value> (target ...) met|missed", which
// scripts/bench.sh gathers into its summary table. Figures without a target say "informational".

#include <cstdio>

namespace benchverdict {

// A figure that meets its target at or below it. Returns whether it was met.
inline bool atMost(const char *what, double value, double target, const char *unit = "x")
{
    const bool met = value <= target;
    std::printf("figure: %s = %.2f%s (target <= %.2f%s) %s\n", what, value, unit, target, unit,
                met ? "met" : "missed");
    return met;
}

// A figure that meets its target at or above it. Returns whether it was met.
inline bool atLeast(const char *what, double value, double target, const char *unit = "x")
{
    const bool met = value >= target;
    std::printf("figure: %s = %.2f%s (target >= %.2f%s) %s\n", what, value, unit, target, unit,
                met ? "met" : "missed");
    return met;
}

inline void informational(const char *what, double value, const char *unit = "x")
{
    std::printf("figure: %s = %.2f%s (no target) informational\n", what, value, unit);
}

} // namespace benchverdict
