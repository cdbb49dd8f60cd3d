#pragma once
// The Conductor Properties formulas that need nothing from the window: cross-section by
// etch factor, plane modifier, current coefficient, skin depth and power in dBm. Plain
// doubles; math functions go through plat::math so that their errors are reported.
#include "shared_inputs/unit_conversions.h"

namespace calc::conductor {

// Items of the Program Options etch factor group.
inline constexpr int kEtchOneToOne = 0, kEtchTwoToOne = 1, kEtchNone = 2;

// Items of the Program Options IPC version group.
inline constexpr int kIpc2152WithModifiers = 0, kIpc2152WithoutModifiers = 1, kIpc2221A = 2;

// The cross-section of a conductor of `width` and copper `thickness` (one unit), or of
// `count` of them side by side, shaped by the etch factor: 1:1 and 2:1 are trapezoids
// narrower at the top, anything else the plain rectangle.
double CrossSection(int etchFactor, double width, double thickness, bool parallel, double count);

// PlaneModifierTable: the current modifier of a plane at `distance` (mils, or mm in the
// metric branch); each band closed below and open above.
double PlaneModifier(double distance, shared_inputs::UnitSystem units, bool twoOuncePlane);

// k of the base current relation: IPC-2221A doubles it for external conductors.
double CurrentCoefficient(int ipcVersion, bool externalLayer);

// The skin depth at `frequencyMHz`: micrometres in the metric branch, mils in the
// imperial one.
double SkinDepth(double frequencyMHz, shared_inputs::UnitSystem units);

// Power in dBm of `watts`.
double PowerDbm(double watts);

}  // namespace calc::conductor
