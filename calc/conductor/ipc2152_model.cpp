#include "calc/conductor/ipc2152_model.h"

#include <array>
#include <limits>

#include "platform/checked_math.h"

namespace calc::conductor {

namespace {

using shared_inputs::UnitSystem;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// How a band is closed on one side.
enum class Edge {
    None,       // unbounded on that side: no test
    Strict,     // < (or > below)
    Inclusive,  // <= (or >= below)
};

struct Band {
    Edge lowEdge;
    double low;
    Edge highEdge;
    double high;
};

constexpr Edge kNone = Edge::None, kStrict = Edge::Strict, kIncl = Edge::Inclusive;

// The lower bound is tested first and the upper one only when it holds, as in
// "low < x && x <= high". An ordered compare with a NaN raises FE_INVALID.
bool Contains(const Band& band, double x) {
    if (band.lowEdge == kStrict && !(band.low < x)) return false;
    if (band.lowEdge == kIncl && !(band.low <= x)) return false;
    if (band.highEdge == kStrict && !(x < band.high)) return false;
    if (band.highEdge == kIncl && !(x <= band.high)) return false;
    return true;
}

// Every band is tested, in table order, each by itself; the bands do not
// overlap, so at most one matches. nullptr when x lies in none (only NaN).
template <typename Row, std::size_t N>
const Row* RowFor(const std::array<Row, N>& rows, Band Row::*band, double x) {
    const Row* found = nullptr;
    for (const Row& row : rows)
        if (Contains(row.*band, x)) found = &row;
    return found;
}

struct AreaFactorRow {
    Band tempRise;  // deg C
    double coefficient;
    double exponent;
};

constexpr std::array<AreaFactorRow, 4> kAreaFactorTable{{
    {{kNone, 0, kIncl, 20}, 3.0364, -0.145},      // dT <= 20
    {{kStrict, 20, kStrict, 60}, 2.9143, -0.129},  // 20 < dT < 60
    {{kIncl, 60, kStrict, 100}, 2.7877, -0.114},   // 60 <= dT < 100
    {{kIncl, 100, kNone, 0}, 2.801, -0.111},       // dT >= 100
}};

// Single precision on purpose; 1550 is exact in it, so the product is the
// same as with a double.
constexpr float kSqMilsPerSqMm = 1550.0f;

// ThicknessModifierTable: each band closed below and open above. The mil
// bounds are whole numbers; the mm bounds are the mil bounds times 0.0254
// written as decimals (not computed, which would round differently).
struct ThicknessModifierRow {
    Band mils;
    Band mm;
    double modifier;
};

constexpr std::array<ThicknessModifierRow, 11> kThicknessModifierTable{{
    {{kIncl, 100, kNone, 0}, {kIncl, 2.54, kNone, 0}, 1.3},
    {{kIncl, 90, kStrict, 100}, {kIncl, 2.286, kStrict, 2.54}, 1.2},
    {{kIncl, 80, kStrict, 90}, {kIncl, 2.032, kStrict, 2.286}, 1.1},
    {{kIncl, 70, kStrict, 80}, {kIncl, 1.778, kStrict, 2.032}, 1.0},
    {{kIncl, 60, kStrict, 70}, {kIncl, 1.524, kStrict, 1.778}, 0.95},
    {{kIncl, 50, kStrict, 60}, {kIncl, 1.27, kStrict, 1.524}, 0.85},
    {{kIncl, 40, kStrict, 50}, {kIncl, 1.016, kStrict, 1.27}, 0.75},
    {{kIncl, 30, kStrict, 40}, {kIncl, 0.762, kStrict, 1.016}, 0.67},
    {{kIncl, 20, kStrict, 30}, {kIncl, 0.508, kStrict, 0.762}, 0.58},
    {{kIncl, 10, kStrict, 20}, {kIncl, 0.254, kStrict, 0.508}, 0.48},
    {{kNone, 0, kStrict, 10}, {kNone, 0, kStrict, 0.254}, 0.4},
}};

// ResistivityTable: each band closed above. The metric values are the
// imperial ones times 39.37, to four significant digits.
struct ResistivityRow {
    Band conductorTemp;  // deg C
    double imperial;     // ohm-mil
    double metric;
};

constexpr std::array<ResistivityRow, 8> kResistivityTable{{
    {{kNone, 0, kIncl, -40}, 0.000519, 0.02043},
    {{kStrict, -40, kIncl, -20}, 0.000572, 0.02252},
    {{kStrict, -20, kIncl, 0}, 0.000625, 0.02461},
    {{kStrict, 0, kIncl, 20}, 0.0006787, 0.02672},
    {{kStrict, 20, kIncl, 40}, 0.000732, 0.02882},
    {{kStrict, 40, kIncl, 60}, 0.000785, 0.03091},
    {{kStrict, 60, kIncl, 80}, 0.000839, 0.03303},
    {{kStrict, 80, kNone, 0}, 0.000839, 0.03303},
}};

constexpr double kResistivityTempCoefficient = 0.00393;  // per deg C, about 20 deg C

}  // namespace

double BaseCurrent(double k, double tempRise, double conductorAreaSqMils) {
    return k * plat::math::pow(tempRise, kTempRiseExponent) * plat::math::pow(conductorAreaSqMils, kAreaExponent);
}

double CrossSectionForCurrent(double k, double tempRise, double current) {
    return plat::math::pow(current / (k * plat::math::pow(tempRise, kTempRiseExponent)), 1 / kAreaExponent);
}

double CalcAreaFactor(double conductorAreaSqMils, double tempRise) {
    const AreaFactorRow* row = RowFor(kAreaFactorTable, &AreaFactorRow::tempRise, tempRise);
    if (row == nullptr) return kNaN;
    return row->coefficient * plat::math::pow(conductorAreaSqMils, row->exponent);
}

double CalcAreaFactorMetric(double conductorAreaMm2, double tempRise) {
    return CalcAreaFactor(conductorAreaMm2 * kSqMilsPerSqMm, tempRise);
}

double ThicknessModifier(double length, UnitSystem units) {
    const auto band = units == UnitSystem::Metric ? &ThicknessModifierRow::mm : &ThicknessModifierRow::mils;
    const ThicknessModifierRow* row = RowFor(kThicknessModifierTable, band, length);
    return row == nullptr ? kNaN : row->modifier;
}

double Resistivity(double conductorTemp, UnitSystem units) {
    const ResistivityRow* row = RowFor(kResistivityTable, &ResistivityRow::conductorTemp, conductorTemp);
    if (row == nullptr) return kNaN;
    const double base = units == UnitSystem::Metric ? row->metric : row->imperial;
    return base * (1 + kResistivityTempCoefficient * (conductorTemp - 20));
}

}  // namespace calc::conductor
