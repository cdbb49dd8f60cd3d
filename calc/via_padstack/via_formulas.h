#pragma once
#include <optional>

// The formulas of the via calculator, as pure functions on doubles, each evaluated in the
// order it is written. Lengths are in inches where a name says so; math functions go
// through plat::math so that a domain error is reported like any other.

namespace calc::via_padstack {

inline constexpr double kPi = 3.14159;

// Cross-section of a barrel of finished hole `hole` plated `plating` thick (both mils, or
// both mm): the ring between the plated and the finished diameter.
double BarrelCrossSection(double hole, double plating);

// Capacitance in pF of a via in a multilayer board, from the permittivity, the via length,
// the internal pad and the plane opening diameters; negative values (a pad wider than its
// opening) become 0, and a pad exactly as wide as its opening has none.
std::optional<double> MultiLayerCapacitance(double er, double lengthInches, double padInches, double openingInches);

// Inductance in nH of the barrel; a barrel so short against its hole that the formula goes
// negative gets 0.
double ViaInductance(double lengthInches, double holeInches);

// From the inductance (nH) and capacitance (pF), both above 0: the resonant frequency in
// MHz, the impedance in ohms, and the 10-90% step response in ps with that impedance.
double ResonantFrequency(double inductance, double capacitance);
double ViaImpedance(double inductance, double capacitance);
double StepResponse(double capacitance, double impedance);

// Thermal resistance of the barrel in deg C/W: imperial from the length in inches and the
// cross-section in sq mils, metric from the length in mm and the cross-section in mm^2.
double ThermalResistanceImperial(double lengthInches, double areaSqMils);
double ThermalResistanceMetric(double lengthMm, double areaSqMm);

// Differential vias: two vias of drill `hole` at centre spacing `spacing` through one plane
// opening of height H and width W, in a substrate of permittivity er with anisotropy in
// percent. Lengths in any one unit.
double AnisotropicEr(double er, double anisotropyPercent);
double SpacingTerm(double spacing, double hole);                 // X, the arccosh of S/d
double OpeningTerm(double height, double width, double hole);    // Y, ln((H + W) / 2d)
double OddModeImpedance(double anisotropicEr, double spacingTerm, double openingTerm);
double PairEffectiveEr(double anisotropicEr, double spacingTerm, double openingTerm);
// Longest stub in mils before its quarter-wave null reaches the baud rate (GBaud).
double MaxStubLengthMils(double effectiveEr, double baudRate);
double MaxStubLengthMm(double effectiveEr, double baudRate);
// Loss in dB (0 or negative) of the mismatch between the via pair and the connected pair,
// both ways through the pair.
double MismatchInsertionLoss(double pairImpedance, double differentialImpedance);

}  // namespace calc::via_padstack
