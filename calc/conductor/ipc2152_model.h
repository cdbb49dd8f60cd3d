#pragma once
// The IPC-2152 conductor-current model shared by Conductor Properties and the
// single-via mode of Via Properties: the base current relation, the
// cross-section area factor, the board-thickness modifier and the copper
// resistivity. Pure functions on doubles; math functions go through
// plat::math so that a domain error is reported like any other.
#include "shared_inputs/unit_conversions.h"

namespace calc::conductor {

// Base current relation I = k * TempRise^b * A^c (A in sq mils).
inline constexpr double kCurrentCoefficient = 0.024;                 // k: IPC-2152, IPC-2221A internal, vias
inline constexpr double kCurrentCoefficientIpc2221AExternal = 0.048;  // k: IPC-2221A external conductors
inline constexpr double kTempRiseExponent = 0.44;                    // b
inline constexpr double kAreaExponent = 0.725;                       // c

// Amperes carried by a cross-section of conductorAreaSqMils at a rise of
// tempRise (deg C), evaluated left to right: (k * tempRise^b) * A^c. A caller
// that multiplies further factors onto the result keeps that order.
double BaseCurrent(double k, double tempRise, double conductorAreaSqMils);

// The inverse: the cross-section in sq mils that carries `current` amperes,
// (current / (k * tempRise^b))^(1/c) with 1/c = 1 / 0.725.
double CrossSectionForCurrent(double k, double tempRise, double current);

// The AreaFactor of a ConductorArea in sq mils at a rise of tempRise:
// coefficient * ConductorArea^exponent, coefficient and exponent chosen by the
// band of tempRise. A NaN rise lies in no band and gives NaN.
double CalcAreaFactor(double conductorAreaSqMils, double tempRise);

// The same for a ConductorArea in mm^2, converted to sq mils (x 1550) first.
double CalcAreaFactorMetric(double conductorAreaMm2, double tempRise);

// The board-thickness modifier of a length (PCB thickness or via length) in
// mils, or in mm in the metric branch. A NaN length lies in no band and
// gives NaN.
double ThicknessModifier(double length, shared_inputs::UnitSystem units);

// The copper resistivity at conductorTemp (deg C): the band value times
// 1 + 0.00393 * (conductorTemp - 20). Imperial in ohm-mil (R = rho * L[mils] /
// A[sq mils]); metric for R = rho * L[mm] / A[sq mils]. A NaN temperature lies
// in no band and gives NaN.
double Resistivity(double conductorTemp, shared_inputs::UnitSystem units);

}  // namespace calc::conductor
