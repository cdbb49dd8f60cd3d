#include "calc/conductor/conductor_formulas.h"

#include <array>

#include "calc/conductor/ipc2152_model.h"
#include "platform/checked_math.h"

namespace calc::conductor {

namespace {

using shared_inputs::UnitSystem;

struct PlaneModifierRow {
    double mils, mm;  // lower bound of the band; the mm bound is the mil bound times 0.0254
    double oneOunce, twoOunce;
};

constexpr std::array<PlaneModifierRow, 10> kPlaneModifierTable{{
    {100, 2.54, 1.2, 1.24},
    {90, 2.286, 1.3, 1.34},
    {80, 2.032, 1.33, 1.37},
    {70, 1.778, 1.37, 1.41},
    {60, 1.524, 1.39, 1.43},
    {50, 1.27, 1.42, 1.46},
    {40, 1.016, 1.45, 1.49},
    {30, 0.762, 1.48, 1.52},
    {20, 0.508, 1.52, 1.56},
    {10, 0.254, 1.55, 1.59},
}};
constexpr PlaneModifierRow kPlaneModifierBelowTable{0, 0, 1.59, 1.63};  // below 10 mils

constexpr double kPermeability = 1.256636e-5;   // times the frequency in MHz x 100000
constexpr double kCopperResistivity = 1.72e-8;  // ohm-metre
constexpr double kMilsPerMicrometre = 0.03937007874015749;

}  // namespace

double CrossSection(int etchFactor, double width, double thickness, bool parallel, double count) {
    const double t = thickness;
    switch (etchFactor) {
        case kEtchOneToOne: return parallel ? (width - t) * count * t : (width - t) * t;
        case kEtchTwoToOne: return parallel ? (width - t / 2) * count * t : (width - t / 2) * t;
        default: return parallel ? width * t * count : width * t;
    }
}

double PlaneModifier(double distance, UnitSystem units, bool twoOuncePlane) {
    const PlaneModifierRow* band = &kPlaneModifierBelowTable;
    for (const PlaneModifierRow& row : kPlaneModifierTable) {
        if (distance >= (units == UnitSystem::Metric ? row.mm : row.mils)) {
            band = &row;
            break;
        }
    }
    return twoOuncePlane ? band->twoOunce : band->oneOunce;
}

double CurrentCoefficient(int ipcVersion, bool externalLayer) {
    return ipcVersion == kIpc2221A && externalLayer ? kCurrentCoefficientIpc2221AExternal : kCurrentCoefficient;
}

double SkinDepth(double frequencyMHz, UnitSystem units) {
    const double f = frequencyMHz * 100000;
    const double micrometres = plat::math::sqrt(kCopperResistivity / (3.14159 * kPermeability * f)) * 1000000;
    return units == UnitSystem::Metric ? micrometres : micrometres * kMilsPerMicrometre;
}

double PowerDbm(double watts) { return 10 * plat::math::log10(watts / 0.001); }

}  // namespace calc::conductor
