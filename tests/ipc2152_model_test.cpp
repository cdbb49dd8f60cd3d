// The IPC-2152 model pieces: current relation, area factor, thickness modifier
// and resistivity. Expected values were worked out with Python's decimal module
// at 40 digits (independent of the C library's pow) and are given to 15
// significant digits, hence the relative tolerance.
#include "calc/conductor/ipc2152_model.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/checked_math.h"

namespace cc = calc::conductor;
using shared_inputs::UnitSystem;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The neighbouring doubles of a band bound.
double Below(double x) { return std::nextafter(x, -kInf); }
double Above(double x) { return std::nextafter(x, kInf); }

// Shortest round-trip text, so a bound's neighbour reads apart from the bound.
std::string Text(double v) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

void ExpectClose(double actual, double expected) {
    EXPECT_NEAR(actual, expected, 1e-14 * std::fabs(expected));
}

// Area factors of 28 sq mils, 1 mm2 (1550 sq mils) and 0.5 mm2 (775 sq mils)
// in the four rise bands: coefficient * A^exponent.
struct AreaFactors {
    double upTo20, above20, from60, from100;
};
constexpr AreaFactors kArea28{1.87292793906566, 1.89605473470422, 1.90664579299040, 1.93498929786731};
constexpr AreaFactors kArea1550{1.04655217960154, 1.12974770362228, 1.20655804982540, 1.23932808147917};
constexpr AreaFactors kArea775{1.15720482528457, 1.23541917192280, 1.30576685657193, 1.33844527794016};

struct RiseCase {
    double tempRise;
    double AreaFactors::*band;
};

std::vector<RiseCase> RiseBandEdges() {
    return {
        {1, &AreaFactors::upTo20},          {Below(20), &AreaFactors::upTo20},
        {20, &AreaFactors::upTo20},         {Above(20), &AreaFactors::above20},
        {20.01, &AreaFactors::above20},     {40, &AreaFactors::above20},
        {Below(60), &AreaFactors::above20}, {60, &AreaFactors::from60},
        {Above(60), &AreaFactors::from60},  {80, &AreaFactors::from60},
        {Below(100), &AreaFactors::from60}, {100, &AreaFactors::from100},
        {Above(100), &AreaFactors::from100}, {200, &AreaFactors::from100},
    };
}

}  // namespace

TEST(Ipc2152Model, BaseCurrentAndItsInverse) {
    struct Case {
        double k, tempRise, areaSqMils, current;
    } cases[] = {
        {cc::kCurrentCoefficient, 20, 28, 1.00427814686001},
        {cc::kCurrentCoefficientIpc2221AExternal, 10, 100, 3.72598615981772},
        {cc::kCurrentCoefficient, 200, 1550, 50.7755832744417},
        {cc::kCurrentCoefficient, 1, 0.5, 0.0145199290706315},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("k " + Text(c.k) + " rise " + Text(c.tempRise) + " area " + Text(c.areaSqMils));
        ExpectClose(cc::BaseCurrent(c.k, c.tempRise, c.areaSqMils), c.current);
        ExpectClose(cc::CrossSectionForCurrent(c.k, c.tempRise, cc::BaseCurrent(c.k, c.tempRise, c.areaSqMils)),
                    c.areaSqMils);
    }
    // Cross-sections for a wanted current, exponent 1 / 0.725.
    ExpectClose(cc::CrossSectionForCurrent(cc::kCurrentCoefficient, 20, 1), 27.8356119000645);
    ExpectClose(cc::CrossSectionForCurrent(cc::kCurrentCoefficientIpc2221AExternal, 10, 3.5), 91.7317616123736);
    ExpectClose(cc::CrossSectionForCurrent(cc::kCurrentCoefficient, 100, 0.25), 1.54871217690572);
}

TEST(Ipc2152Model, AreaFactorBandsOfTheRise) {
    for (const RiseCase& c : RiseBandEdges()) {
        SCOPED_TRACE("rise " + Text(c.tempRise));
        ExpectClose(cc::CalcAreaFactor(28, c.tempRise), kArea28.*c.band);
        ExpectClose(cc::CalcAreaFactor(1550, c.tempRise), kArea1550.*c.band);
    }
}

TEST(Ipc2152Model, MetricAreaFactorIsThatOfTheAreaTimes1550) {
    for (const RiseCase& c : RiseBandEdges()) {
        SCOPED_TRACE("rise " + Text(c.tempRise));
        ExpectClose(cc::CalcAreaFactorMetric(1, c.tempRise), kArea1550.*c.band);
        ExpectClose(cc::CalcAreaFactorMetric(0.5, c.tempRise), kArea775.*c.band);
        EXPECT_EQ(cc::CalcAreaFactorMetric(1, c.tempRise), cc::CalcAreaFactor(1550, c.tempRise));
    }
}

TEST(Ipc2152Model, ThicknessModifierBands) {
    struct Case {
        double mils, modifier;
    } cases[] = {
        {0.5, 0.4},  {9.99, 0.4},  {Below(10), 0.4}, {10, 0.48},        {Above(10), 0.48}, {Below(20), 0.48},
        {20, 0.58},  {Above(20), 0.58}, {Below(30), 0.58}, {30, 0.67},  {Above(30), 0.67}, {Below(40), 0.67},
        {40, 0.75},  {Above(40), 0.75}, {Below(50), 0.75}, {50, 0.85},  {Above(50), 0.85}, {Below(60), 0.85},
        {60, 0.95},  {62, 0.95},   {Above(60), 0.95}, {Below(70), 0.95}, {70, 1.0},        {Above(70), 1.0},
        {Below(80), 1.0}, {80, 1.1}, {Above(80), 1.1}, {Below(90), 1.1}, {90, 1.2},        {Above(90), 1.2},
        {Below(100), 1.2}, {100, 1.3}, {Above(100), 1.3}, {1000, 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.mils) + " mils");
        EXPECT_EQ(cc::ThicknessModifier(c.mils, UnitSystem::Imperial), c.modifier);
    }
}

TEST(Ipc2152Model, ThicknessModifierBandsInMm) {
    // The bounds are the decimals 0.0254 * mils, exactly as a user types them.
    struct Case {
        double mm, modifier;
    } cases[] = {
        {0.01, 0.4},          {Below(0.254), 0.4},  {0.254, 0.48},        {Above(0.254), 0.48},
        {Below(0.508), 0.48}, {0.508, 0.58},        {Above(0.508), 0.58}, {Below(0.762), 0.58},
        {0.762, 0.67},        {Above(0.762), 0.67}, {Below(1.016), 0.67}, {1.016, 0.75},
        {Above(1.016), 0.75}, {Below(1.27), 0.75},  {1.27, 0.85},         {Above(1.27), 0.85},
        {Below(1.524), 0.85}, {1.524, 0.95},        {1.5748, 0.95},       {Above(1.524), 0.95},
        {Below(1.778), 0.95}, {1.778, 1.0},         {Above(1.778), 1.0},  {Below(2.032), 1.0},
        {2.032, 1.1},         {Above(2.032), 1.1},  {Below(2.286), 1.1},  {2.286, 1.2},
        {Above(2.286), 1.2},  {Below(2.54), 1.2},   {2.54, 1.3},          {Above(2.54), 1.3},
        {25.4, 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.mm) + " mm");
        EXPECT_EQ(cc::ThicknessModifier(c.mm, UnitSystem::Metric), c.modifier);
    }
    // A mil bound means nothing in mm: 10 mm is far above the top band.
    EXPECT_EQ(cc::ThicknessModifier(10, UnitSystem::Metric), 1.3);
}

TEST(Ipc2152Model, ResistivityBandsWithTheTemperatureTerm) {
    // base * (1 + 0.00393 * (Tc - 20)), base by the band of Tc (closed above).
    struct Case {
        double conductorTemp, imperial, metric;
    } cases[] = {
        {-60, 3.55826400000000e-4, 1.40068080000000e-2},
        {Below(-40), 3.96619800000000e-4, 1.56126060000000e-2},
        {-40, 3.96619800000000e-4, 1.56126060000000e-2},
        {Above(-40), 4.37122400000000e-4, 1.72097840000000e-2},
        {Below(-20), 4.82081600000000e-4, 1.89798560000000e-2},
        {-20, 4.82081600000000e-4, 1.89798560000000e-2},
        {Above(-20), 5.26750000000000e-4, 2.07413080000000e-2},
        {Below(0), 5.75875000000000e-4, 2.26756540000000e-2},
        {0, 5.75875000000000e-4, 2.26756540000000e-2},
        {Above(0), 6.25354180000000e-4, 2.46198080000000e-2},
        {10, 6.52027090000000e-4, 2.56699040000000e-2},
        {Below(20), 6.78700000000000e-4, 2.67200000000000e-2},
        {Above(20), 7.32000000000000e-4, 2.88200000000000e-2},
        {Below(40), 7.89535200000000e-4, 3.10852520000000e-2},
        {40, 7.89535200000000e-4, 3.10852520000000e-2},
        {Above(40), 8.46701000000000e-4, 3.33395260000000e-2},
        {Below(60), 9.08402000000000e-4, 3.57690520000000e-2},
        {60, 9.08402000000000e-4, 3.57690520000000e-2},
        {Above(60), 9.70890800000000e-4, 3.82223160000000e-2},
        {Below(80), 1.03683620000000e-3, 4.08184740000000e-2},
        {80, 1.03683620000000e-3, 4.08184740000000e-2},
        {Above(80), 1.03683620000000e-3, 4.08184740000000e-2},
        {120, 1.16872700000000e-3, 4.60107900000000e-2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.conductorTemp) + " C");
        ExpectClose(cc::Resistivity(c.conductorTemp, UnitSystem::Imperial), c.imperial);
        ExpectClose(cc::Resistivity(c.conductorTemp, UnitSystem::Metric), c.metric);
    }
    // At 20 C the term is exactly 1: the band value itself.
    EXPECT_EQ(cc::Resistivity(20, UnitSystem::Imperial), 0.0006787);
    EXPECT_EQ(cc::Resistivity(20, UnitSystem::Metric), 0.02672);
}

TEST(Ipc2152Model, MetricAndImperialResistanceAgree) {
    // 1000 mils of 28 sq mils against 25.4 mm of 28 / 1550 mm2 (taken back to
    // sq mils, as the calculators do). They differ only by the four-digit
    // rounding of the metric table: at most half a unit in 0.02043.
    const double areaSqMils = 28, areaMm2 = 28.0 / 1550;
    for (double tc : {-50.0, -30.0, -10.0, 10.0, 30.0, 50.0, 70.0, 100.0}) {
        SCOPED_TRACE(Text(tc) + " C");
        const double imperial = cc::Resistivity(tc, UnitSystem::Imperial) * 1000 / areaSqMils;
        const double metric = cc::Resistivity(tc, UnitSystem::Metric) * 25.4 / (areaMm2 * 1550);
        EXPECT_NEAR(metric / imperial, 1.0, 0.5e-5 / 0.02043);
    }
}

TEST(Ipc2152Model, PowerErrorsAreReportedByThePlatform) {
    std::vector<std::string> reports;
    plat::math::SetMathErrorReporter([&](const std::string& m) { reports.push_back(m); });
    EXPECT_EQ(cc::CalcAreaFactor(0, 20), kInf);
    EXPECT_TRUE(std::isnan(cc::CalcAreaFactorMetric(-1, 20)));
    EXPECT_TRUE(std::isnan(cc::BaseCurrent(cc::kCurrentCoefficient, 20, -28)));
    EXPECT_TRUE(std::isnan(cc::CrossSectionForCurrent(cc::kCurrentCoefficient, 20, -1)));
    plat::math::SetMathErrorReporter({});
    EXPECT_EQ(reports, (std::vector<std::string>{"pow: SING error", "pow: DOMAIN error", "pow: DOMAIN error",
                                                 "pow: DOMAIN error"}));
}

TEST(Ipc2152Model, NaNFallsInNoBandAndFaultsTheRun) {
    // The ordered compares leave FE_INVALID, so the run ends at its next output.
    const struct {
        const char* what;
        double (*lookup)();
    } cases[] = {
        {"area factor", [] { return cc::CalcAreaFactor(28, kNaN); }},
        {"thickness modifier", [] { return cc::ThicknessModifier(kNaN, UnitSystem::Imperial); }},
        {"resistivity", [] { return cc::Resistivity(kNaN, UnitSystem::Metric); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plat::math::ClearFloatFaults();
        EXPECT_TRUE(std::isnan(c.lookup()));
        EXPECT_TRUE(std::fetestexcept(FE_INVALID));
    }
    plat::math::ClearFloatFaults();
}
