#include "calc/via_padstack/via_formulas.h"

#include "platform/checked_math.h"

namespace calc::via_padstack {

double BarrelCrossSection(double hole, double plating) {
    const double plated = hole + 2 * plating;
    return kPi * (plated * plated) / 4 - kPi * (hole * hole) / 4;
}

std::optional<double> MultiLayerCapacitance(double er, double lengthInches, double padInches, double openingInches) {
    const double gap = openingInches - padInches;
    if (gap == 0) return std::nullopt;
    const double c = 1.41 * er * lengthInches * padInches / gap;
    return c < 0 ? 0 : c;
}

double ViaInductance(double lengthInches, double holeInches) {
    const double l = 5.08 * lengthInches * (plat::math::log(4 * lengthInches / holeInches) + 1);
    return l < 0 ? 0 : l;
}

double ResonantFrequency(double inductance, double capacitance) {
    return 1 / (6.28318 * plat::math::sqrt(inductance * 1e-9 * capacitance * 1e-12)) / 1000000;
}

double ViaImpedance(double inductance, double capacitance) {
    return plat::math::sqrt(inductance / (capacitance * 0.001));
}

double StepResponse(double capacitance, double impedance) { return 2.2 * capacitance * impedance / 2; }

double ThermalResistanceImperial(double lengthInches, double areaSqMils) {
    return lengthInches / ((areaSqMils / 1000) * 10.008) * 1000;
}

double ThermalResistanceMetric(double lengthMm, double areaSqMm) {
    return (lengthMm / 25.4 * 1000) / ((areaSqMm * 1550 / 1000) * 10.008);
}

double AnisotropicEr(double er, double anisotropyPercent) { return (er + er * (1 + anisotropyPercent / 100)) / 2; }

double SpacingTerm(double spacing, double hole) {
    const double ratio = spacing / hole;
    return plat::math::log(ratio + plat::math::sqrt(ratio * ratio - 1));
}

double OpeningTerm(double height, double width, double hole) { return plat::math::log((height + width) / (2 * hole)); }

double OddModeImpedance(double anisotropicEr, double spacingTerm, double openingTerm) {
    return 60 / plat::math::sqrt(anisotropicEr) * plat::math::sqrt(spacingTerm * openingTerm);
}

double PairEffectiveEr(double anisotropicEr, double spacingTerm, double openingTerm) {
    return spacingTerm / openingTerm * anisotropicEr;
}

double MaxStubLengthMils(double effectiveEr, double baudRate) {
    return 0.84 / (plat::math::sqrt(effectiveEr) * baudRate) * 1000;
}

double MaxStubLengthMm(double effectiveEr, double baudRate) {
    return 0.84 / (plat::math::sqrt(effectiveEr) * baudRate) * 25.4;
}

double MismatchInsertionLoss(double pairImpedance, double differentialImpedance) {
    const double reflection = (pairImpedance - differentialImpedance) / (pairImpedance + differentialImpedance);
    return 2 * 20 * plat::math::log10(1 - plat::math::fabs(reflection));
}

}  // namespace calc::via_padstack
