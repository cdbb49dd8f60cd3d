#pragma once
// The padstack calculator's arithmetic, in the unit of the branch (mils or mm).
#include <cmath>

#include "platform/text_number.h"

namespace calc::via_padstack {

// Pad diameter over a hole with the given annular ring all round.
inline double PadDiameter(double hole, double annularRing) { return 2 * annularRing + hole; }

// Outer diameter of a thermal relief: the pad plus the isolation gap all round.
inline double ReliefOuterDiameter(double pad, double isolationWidth) { return pad + 2 * isolationWidth; }

// Non-plated internal-layer pads, imperial: the hole plus twice the kept ring, and for the
// plane layers the kept isolation once more.
inline double NonPlatedSignalPad(double hole, double annularRing) { return hole + 2 * annularRing; }
inline double NonPlatedPlanePad(double hole, double annularRing, double isolationWidth) {
    return hole + 2 * annularRing + isolationWidth;
}
// Non-plated internal-layer pads, metric: a fixed 1.27 mm over the hole.
inline double NonPlatedMetricPad(double hole) { return hole + 1.27; }

// Largest pad that leaves room between two pads at pitch P for one conductor of width W
// with a spacing S on each side of it.
inline double MaxPadOneConductor(double pitch, double width, double spacing) {
    return pitch - (2 * spacing + width);
}
// The same for two conductors, with three spacings.
inline double MaxPadTwoConductors(double pitch, double width, double spacing) {
    return pitch - (2 * width + 3 * spacing);
}
// The annular ring a pad of diameter E leaves around a hole H.
inline double RingOfPad(double pad, double hole) { return (pad - hole) / 2; }

// Widest conductor between two lands of diameter D at pitch P, spacing S to each land.
inline double MaxWidthOneConductor(double pitch, double land, double spacing) { return pitch - land - 2 * spacing; }
// Each of two conductors, with three spacings.
inline double MaxWidthTwoConductors(double pitch, double land, double spacing) {
    return (pitch - land - 3 * spacing) / 2;
}

// Corner-to-corner distance of a rectangular pin (Pythagoras).
inline double CornerToCorner(double a, double b) { return std::sqrt(a * a + b * b); }

// Suggested drills for a pin of corner distance c: imperial whole mils, metric whole
// micrometres; a value halfway between goes to the even neighbour.
inline double MinDrillMils(double c) { return plat::RoundHalfEven(c + 2, 0); }
inline double MaxDrillMils(double c) { return plat::RoundHalfEven(c + 11, 0); }
// Micrometres: the whole number nearest to 1000 x the millimetres as computed (the
// default rounding mode sends halves to even), not to the digits the sum prints as.
inline double WholeMicrometres(double mm) { return 0.001 * std::nearbyint(1000 * mm); }
inline double MinDrillMm(double c) { return WholeMicrometres(c + 0.0508); }
inline double MaxDrillMm(double c) { return WholeMicrometres(c + 0.2794); }

}  // namespace calc::via_padstack
