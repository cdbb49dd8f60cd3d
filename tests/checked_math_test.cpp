// Tests of platform/checked_math: the math error reports of the checked
// functions and the arithmetic fault detection with the <cfenv> flags.
#include "platform/checked_math.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/exceptions.h"

namespace pm = plat::math;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.14159265358979323846;

int RaisedFlags() {
    return std::fetestexcept(FE_ALL_EXCEPT);
}

// Raises a flag by real arithmetic (volatile operands defeat constant folding).
void RaiseDivByZero() {
    volatile double one = 1.0, zero = 0.0;
    volatile double r = one / zero;
    (void)r;
}
void RaiseInvalid() {
    volatile double zero = 0.0;
    volatile double r = zero / zero;
    (void)r;
}
void RaiseOverflow() {
    volatile double big = 1e308, ten = 10.0;
    volatile double r = big * ten;
    (void)r;
}

class CheckedMathTest : public ::testing::Test {
protected:
    void SetUp() override {
        reports_.clear();
        pm::SetMathErrorReporter([this](const std::string& m) { reports_.push_back(m); });
        pm::ClearFloatFaults();
    }
    void TearDown() override {
        pm::SetMathErrorReporter({});
        pm::ClearFloatFaults();
    }
    std::vector<std::string> reports_;
};

// ---------------------------------------------------------------------------
// The table of checked function calls.

enum class Result { NaN, PosInf, NegInf, Zero, Value };

struct Case {
    const char* call;            // for the failure messages
    double (*f1)(double);        // one-argument function, or
    double (*f2)(double, double);  // pow
    double x;
    double y;
    const char* report;          // expected report, nullptr: none
    Result result;
    double value;                // for Result::Value
};

Case C1(const char* call, double (*f)(double), double x, const char* report, Result result,
        double value = 0.0) {
    return Case{call, f, nullptr, x, 0.0, report, result, value};
}
Case C2(const char* call, double x, double y, const char* report, Result result,
        double value = 0.0) {
    return Case{call, nullptr, pm::pow, x, y, report, result, value};
}

std::vector<Case> Cases() {
    using R = Result;
    const double kSubnormal = 1e-310;
    return {
        // sqrt
        C1("sqrt(4)", pm::sqrt, 4.0, nullptr, R::Value, 2.0),
        C1("sqrt(-1)", pm::sqrt, -1.0, "sqrt: DOMAIN error", R::NaN),
        C1("sqrt(-0)", pm::sqrt, -0.0, nullptr, R::Zero),
        C1("sqrt(inf)", pm::sqrt, kInf, nullptr, R::PosInf),
        C1("sqrt(-inf)", pm::sqrt, -kInf, "sqrt: DOMAIN error", R::NaN),
        C1("sqrt(NaN)", pm::sqrt, kNaN, nullptr, R::NaN),
        // log
        C1("log(e)", pm::log, std::exp(1.0), nullptr, R::Value, 1.0),
        C1("log(1)", pm::log, 1.0, nullptr, R::Zero),
        C1("log(0)", pm::log, 0.0, "log: SING error", R::NegInf),
        C1("log(-0)", pm::log, -0.0, "log: SING error", R::NegInf),
        C1("log(-1)", pm::log, -1.0, "log: DOMAIN error", R::NaN),
        C1("log(-inf)", pm::log, -kInf, "log: DOMAIN error", R::NaN),
        C1("log(inf)", pm::log, kInf, nullptr, R::PosInf),
        C1("log(subnormal)", pm::log, kSubnormal, nullptr, R::Value, std::log(kSubnormal)),
        C1("log(NaN)", pm::log, kNaN, nullptr, R::NaN),
        // log10
        C1("log10(100)", pm::log10, 100.0, nullptr, R::Value, 2.0),
        C1("log10(0)", pm::log10, 0.0, "log10: SING error", R::NegInf),
        C1("log10(-5)", pm::log10, -5.0, "log10: DOMAIN error", R::NaN),
        C1("log10(NaN)", pm::log10, kNaN, nullptr, R::NaN),
        // exp
        C1("exp(0)", pm::exp, 0.0, nullptr, R::Value, 1.0),
        C1("exp(1)", pm::exp, 1.0, nullptr, R::Value, std::exp(1.0)),
        C1("exp(709)", pm::exp, 709.0, nullptr, R::Value, std::exp(709.0)),
        C1("exp(710)", pm::exp, 710.0, "exp: OVERFLOW error", R::PosInf),
        C1("exp(1000)", pm::exp, 1000.0, "exp: OVERFLOW error", R::PosInf),
        C1("exp(-708)", pm::exp, -708.0, nullptr, R::Value, std::exp(-708.0)),
        C1("exp(-709) (subnormal)", pm::exp, -709.0, "exp: UNDERFLOW error", R::Zero),
        C1("exp(-1000)", pm::exp, -1000.0, "exp: UNDERFLOW error", R::Zero),
        C1("exp(-inf)", pm::exp, -kInf, nullptr, R::Zero),
        C1("exp(inf)", pm::exp, kInf, nullptr, R::PosInf),
        C1("exp(NaN)", pm::exp, kNaN, nullptr, R::NaN),
        // pow
        C2("pow(2, 10)", 2.0, 10.0, nullptr, R::Value, 1024.0),
        C2("pow(2, 0.5)", 2.0, 0.5, nullptr, R::Value, std::sqrt(2.0)),
        C2("pow(-2, 3)", -2.0, 3.0, nullptr, R::Value, -8.0),
        C2("pow(-2, -2)", -2.0, -2.0, nullptr, R::Value, 0.25),
        C2("pow(-8, 1/3)", -8.0, 1.0 / 3.0, "pow: DOMAIN error", R::NaN),
        C2("pow(-1, 0.5)", -1.0, 0.5, "pow: DOMAIN error", R::NaN),
        C2("pow(0, -1)", 0.0, -1.0, "pow: SING error", R::PosInf),
        C2("pow(0, -2)", 0.0, -2.0, "pow: SING error", R::PosInf),
        C2("pow(0, -0.5)", 0.0, -0.5, "pow: SING error", R::PosInf),
        C2("pow(-0, -1)", -0.0, -1.0, "pow: SING error", R::PosInf),
        C2("pow(0, -inf)", 0.0, -kInf, "pow: SING error", R::PosInf),
        C2("pow(0, 0)", 0.0, 0.0, nullptr, R::Value, 1.0),
        C2("pow(0, 2)", 0.0, 2.0, nullptr, R::Zero),
        C2("pow(10, 400)", 10.0, 400.0, "pow: OVERFLOW error", R::PosInf),
        C2("pow(-10, 309)", -10.0, 309.0, "pow: OVERFLOW error", R::NegInf),
        C2("pow(10, -400)", 10.0, -400.0, "pow: UNDERFLOW error", R::Zero),
        C2("pow(-10, -401)", -10.0, -401.0, "pow: UNDERFLOW error", R::Zero),
        C2("pow(10, -310) (subnormal)", 10.0, -310.0, "pow: UNDERFLOW error", R::Zero),
        C2("pow(0.5, inf)", 0.5, kInf, nullptr, R::Zero),
        C2("pow(2, inf)", 2.0, kInf, nullptr, R::PosInf),
        C2("pow(-2, inf)", -2.0, kInf, nullptr, R::PosInf),
        C2("pow(inf, -1)", kInf, -1.0, nullptr, R::Zero),
        C2("pow(NaN, 2)", kNaN, 2.0, nullptr, R::NaN),
        C2("pow(2, NaN)", 2.0, kNaN, nullptr, R::NaN),
        C2("pow(-1, NaN)", -1.0, kNaN, nullptr, R::NaN),
        C2("pow(1, NaN)", 1.0, kNaN, nullptr, R::Value, 1.0),
        C2("pow(NaN, 0)", kNaN, 0.0, nullptr, R::Value, 1.0),
        // sin, cos
        C1("sin(0)", pm::sin, 0.0, nullptr, R::Zero),
        C1("sin(pi/2)", pm::sin, kPi / 2, nullptr, R::Value, 1.0),
        C1("sin(1e19)", pm::sin, 1e19, nullptr, R::Value, std::sin(1e19)),
        C1("sin(1e20)", pm::sin, 1e20, "sin: TLOSS error", R::Zero),
        C1("sin(-1e20)", pm::sin, -1e20, "sin: TLOSS error", R::Zero),
        C1("sin(inf)", pm::sin, kInf, "sin: TLOSS error", R::Zero),
        C1("sin(NaN)", pm::sin, kNaN, nullptr, R::NaN),
        C1("cos(0)", pm::cos, 0.0, nullptr, R::Value, 1.0),
        C1("cos(pi)", pm::cos, kPi, nullptr, R::Value, -1.0),
        C1("cos(1e20)", pm::cos, 1e20, "cos: TLOSS error", R::Zero),
        C1("cos(-inf)", pm::cos, -kInf, "cos: TLOSS error", R::Zero),
        C1("cos(NaN)", pm::cos, kNaN, nullptr, R::NaN),
        // cosh
        C1("cosh(0)", pm::cosh, 0.0, nullptr, R::Value, 1.0),
        C1("cosh(710)", pm::cosh, 710.0, nullptr, R::Value, std::cosh(710.0)),
        C1("cosh(1000)", pm::cosh, 1000.0, "cosh: OVERFLOW error", R::PosInf),
        C1("cosh(-1000)", pm::cosh, -1000.0, "cosh: OVERFLOW error", R::PosInf),
        C1("cosh(-inf)", pm::cosh, -kInf, nullptr, R::PosInf),
        C1("cosh(NaN)", pm::cosh, kNaN, nullptr, R::NaN),
        // tanh, fabs, atan never report
        C1("tanh(0.5)", pm::tanh, 0.5, nullptr, R::Value, std::tanh(0.5)),
        C1("tanh(1000)", pm::tanh, 1000.0, nullptr, R::Value, 1.0),
        C1("tanh(-inf)", pm::tanh, -kInf, nullptr, R::Value, -1.0),
        C1("tanh(subnormal)", pm::tanh, kSubnormal, nullptr, R::Value, kSubnormal),
        C1("tanh(NaN)", pm::tanh, kNaN, nullptr, R::NaN),
        C1("fabs(-3)", pm::fabs, -3.0, nullptr, R::Value, 3.0),
        C1("fabs(-inf)", pm::fabs, -kInf, nullptr, R::PosInf),
        C1("fabs(NaN)", pm::fabs, kNaN, nullptr, R::NaN),
        C1("atan(1)", pm::atan, 1.0, nullptr, R::Value, kPi / 4),
        C1("atan(inf)", pm::atan, kInf, nullptr, R::Value, kPi / 2),
        C1("atan(-1e300)", pm::atan, -1e300, nullptr, R::Value, -kPi / 2),
        C1("atan(NaN)", pm::atan, kNaN, nullptr, R::NaN),
    };
}

double Call(const Case& c) {
    return c.f1 ? c.f1(c.x) : c.f2(c.x, c.y);
}

void ExpectResult(const Case& c, double r) {
    switch (c.result) {
        case Result::NaN:
            EXPECT_TRUE(std::isnan(r)) << c.call << " returned " << r;
            break;
        case Result::PosInf:
            EXPECT_TRUE(std::isinf(r) && r > 0) << c.call << " returned " << r;
            break;
        case Result::NegInf:
            EXPECT_TRUE(std::isinf(r) && r < 0) << c.call << " returned " << r;
            break;
        case Result::Zero:
            EXPECT_EQ(r, 0.0) << c.call;
            break;
        case Result::Value:
            EXPECT_NEAR(r, c.value, 1e-15 * std::fabs(c.value)) << c.call;
            EXPECT_FALSE(std::isnan(r)) << c.call;
            break;
    }
}

TEST_F(CheckedMathTest, TableOfReportsAndResults) {
    for (const Case& c : Cases()) {
        reports_.clear();
        const double r = Call(c);
        ExpectResult(c, r);
        if (c.report) {
            ASSERT_EQ(reports_.size(), 1u) << c.call;
            EXPECT_EQ(reports_[0], c.report) << c.call;
        } else {
            EXPECT_TRUE(reports_.empty()) << c.call << " reported " << reports_.front();
        }
    }
}

TEST_F(CheckedMathTest, TableCallsLeaveClearFlagsClear) {
    for (const Case& c : Cases()) {
        pm::ClearFloatFaults();
        Call(c);
        EXPECT_EQ(RaisedFlags(), 0) << c.call;
        EXPECT_NO_THROW(pm::CheckFloatFaults()) << c.call;
    }
}

TEST_F(CheckedMathTest, TableCallsKeepFlagsRaisedBefore) {
    for (const Case& c : Cases()) {
        pm::ClearFloatFaults();
        RaiseDivByZero();
        const int before = RaisedFlags();
        ASSERT_NE(before & FE_DIVBYZERO, 0);
        Call(c);
        EXPECT_EQ(RaisedFlags(), before) << c.call;
        EXPECT_THROW(pm::CheckFloatFaults(), plat::ZeroDivide) << c.call;
    }
}

TEST_F(CheckedMathTest, ReportsWithoutReporterDoNothing) {
    pm::SetMathErrorReporter({});
    EXPECT_TRUE(std::isnan(pm::sqrt(-1.0)));
    EXPECT_EQ(pm::log(0.0), -kInf);
    EXPECT_EQ(RaisedFlags(), 0);
}

TEST_F(CheckedMathTest, MathErrorKindNames) {
    EXPECT_STREQ(pm::MathErrorKindName(pm::MathErrorKind::Domain), "DOMAIN");
    EXPECT_STREQ(pm::MathErrorKindName(pm::MathErrorKind::Sing), "SING");
    EXPECT_STREQ(pm::MathErrorKindName(pm::MathErrorKind::Overflow), "OVERFLOW");
    EXPECT_STREQ(pm::MathErrorKindName(pm::MathErrorKind::Underflow), "UNDERFLOW");
    EXPECT_STREQ(pm::MathErrorKindName(pm::MathErrorKind::TLoss), "TLOSS");
}

TEST_F(CheckedMathTest, ReportMathErrorFormatsAndKeepsFlags) {
    RaiseOverflow();
    const int before = RaisedFlags();
    pm::SetMathErrorReporter([this](const std::string& m) {
        reports_.push_back(m);
        RaiseInvalid();
    });
    pm::ReportMathError("asin", pm::MathErrorKind::Domain);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0], "asin: DOMAIN error");
    EXPECT_EQ(RaisedFlags(), before);
}

// ---------------------------------------------------------------------------
// Arithmetic faults.

TEST_F(CheckedMathTest, NoFaultNoThrow) {
    volatile double a = 1.0, b = 3.0;
    volatile double r = a / b;  // only inexact
    (void)r;
    EXPECT_NO_THROW(pm::CheckFloatFaults());
}

TEST_F(CheckedMathTest, UnderflowAndInexactAreNotFaults) {
    volatile double tiny = 1e-308, small = 1e-10;
    volatile double r = tiny * small;
    (void)r;
    ASSERT_NE(RaisedFlags() & FE_UNDERFLOW, 0);
    EXPECT_NO_THROW(pm::CheckFloatFaults());
    // ... and are left as they were.
    EXPECT_NE(RaisedFlags() & FE_UNDERFLOW, 0);
}

TEST_F(CheckedMathTest, DivisionByZeroThrowsZeroDivide) {
    RaiseDivByZero();
    try {
        pm::CheckFloatFaults();
        FAIL() << "no exception";
    } catch (const plat::ZeroDivide& e) {
        EXPECT_EQ(e.message(), "Floating point division by zero");
    }
    EXPECT_EQ(RaisedFlags(), 0);
    EXPECT_NO_THROW(pm::CheckFloatFaults());
}

TEST_F(CheckedMathTest, ZeroByZeroThrowsInvalidOp) {
    RaiseInvalid();
    try {
        pm::CheckFloatFaults();
        FAIL() << "no exception";
    } catch (const plat::InvalidOp& e) {
        EXPECT_EQ(e.message(), "Invalid floating point operation");
    }
    EXPECT_EQ(RaisedFlags(), 0);
    EXPECT_NO_THROW(pm::CheckFloatFaults());
}

TEST_F(CheckedMathTest, InfMinusInfThrowsInvalidOp) {
    volatile double inf = kInf;
    volatile double r = inf - inf;
    (void)r;
    EXPECT_THROW(pm::CheckFloatFaults(), plat::InvalidOp);
    EXPECT_EQ(RaisedFlags(), 0);
}

TEST_F(CheckedMathTest, OverflowThrowsOverflow) {
    RaiseOverflow();
    try {
        pm::CheckFloatFaults();
        FAIL() << "no exception";
    } catch (const plat::Overflow& e) {
        EXPECT_EQ(e.message(), "Floating point overflow");
    }
    EXPECT_EQ(RaisedFlags(), 0);
    EXPECT_NO_THROW(pm::CheckFloatFaults());
}

TEST_F(CheckedMathTest, FaultsAreFloatErrors) {
    RaiseOverflow();
    EXPECT_THROW(pm::CheckFloatFaults(), plat::FloatError);
    RaiseInvalid();
    EXPECT_THROW(pm::CheckFloatFaults(), plat::Exception);
}

TEST_F(CheckedMathTest, FaultPriorityDivideThenInvalidThenOverflow) {
    RaiseOverflow();
    RaiseInvalid();
    RaiseDivByZero();
    EXPECT_THROW(pm::CheckFloatFaults(), plat::ZeroDivide);
    EXPECT_EQ(RaisedFlags(), 0);
    RaiseOverflow();
    RaiseInvalid();
    EXPECT_THROW(pm::CheckFloatFaults(), plat::InvalidOp);
}

TEST_F(CheckedMathTest, ClearFloatFaultsClearsAll) {
    RaiseDivByZero();
    RaiseInvalid();
    RaiseOverflow();
    pm::ClearFloatFaults();
    EXPECT_EQ(RaisedFlags(), 0);
    EXPECT_NO_THROW(pm::CheckFloatFaults());
}

TEST_F(CheckedMathTest, ReportedDomainErrorIsNoFault) {
    volatile double minus_one = -1.0;
    const double r = pm::sqrt(minus_one);
    EXPECT_TRUE(std::isnan(r));
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_NO_THROW(pm::CheckFloatFaults());
    // Quiet NaN arithmetic goes on without a fault, as on the platform.
    volatile double n = r;
    volatile double s = n * 2.0 + 1.0;
    EXPECT_TRUE(std::isnan(s));
    EXPECT_NO_THROW(pm::CheckFloatFaults());
}

TEST_F(CheckedMathTest, ReportedErrorsOfEveryKindAreNoFault) {
    volatile double big = 1e6, neg = -1e6, zero = 0.0, huge = 1e300;
    pm::exp(big);         // OVERFLOW
    pm::exp(neg);         // UNDERFLOW
    pm::log(zero);        // SING
    pm::pow(zero, -1.0);  // SING
    pm::pow(huge, 2.0);   // OVERFLOW
    pm::cosh(big);        // OVERFLOW
    pm::sin(huge);        // TLOSS
    pm::log10(neg);       // DOMAIN
    EXPECT_EQ(reports_.size(), 8u);
    EXPECT_EQ(RaisedFlags(), 0);
    EXPECT_NO_THROW(pm::CheckFloatFaults());
}

TEST_F(CheckedMathTest, UncheckedStdSqrtOfNegativeIsInvalidOp) {
    // Why the calculators use the checked functions: the plain one faults.
    volatile double minus_one = -1.0;
    volatile double r = std::sqrt(minus_one);
    (void)r;
    EXPECT_THROW(pm::CheckFloatFaults(), plat::InvalidOp);
}

TEST_F(CheckedMathTest, FaultInArgumentSurvivesCheckedCall) {
    volatile double one = 1.0, zero = 0.0;
    const double r = pm::atan(one / zero);  // the division faults, atan does not
    EXPECT_NEAR(r, kPi / 2, 1e-15);
    EXPECT_THROW(pm::CheckFloatFaults(), plat::ZeroDivide);
}

// ---------------------------------------------------------------------------
// FloatFlagsSaver.

TEST_F(CheckedMathTest, FloatFlagsSaverRestoresRaisedFlags) {
    RaiseDivByZero();
    const int before = RaisedFlags();
    {
        pm::FloatFlagsSaver saver;
        pm::ClearFloatFaults();
        RaiseInvalid();
        RaiseOverflow();
        EXPECT_THROW(pm::CheckFloatFaults(), plat::InvalidOp);
        RaiseOverflow();
    }
    EXPECT_EQ(RaisedFlags(), before);
    EXPECT_THROW(pm::CheckFloatFaults(), plat::ZeroDivide);
}

TEST_F(CheckedMathTest, FloatFlagsSaverRestoresClearFlags) {
    {
        pm::FloatFlagsSaver saver;
        RaiseDivByZero();
        RaiseInvalid();
        RaiseOverflow();
    }
    EXPECT_EQ(RaisedFlags(), 0);
    EXPECT_NO_THROW(pm::CheckFloatFaults());
}

TEST_F(CheckedMathTest, FloatFlagsSaverRestoresOnException) {
    try {
        pm::FloatFlagsSaver saver;
        RaiseInvalid();
        throw std::runtime_error("out");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(RaisedFlags(), 0);
}

TEST_F(CheckedMathTest, FloatFlagsSaversNest) {
    RaiseOverflow();
    {
        pm::FloatFlagsSaver outer;
        RaiseInvalid();
        {
            pm::FloatFlagsSaver inner;
            pm::ClearFloatFaults();
            RaiseDivByZero();
        }
        EXPECT_EQ(RaisedFlags() & (FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW),
                  FE_INVALID | FE_OVERFLOW);
    }
    EXPECT_EQ(RaisedFlags() & (FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), FE_OVERFLOW);
}

// ---------------------------------------------------------------------------
// The reporter's own floating-point work.

TEST_F(CheckedMathTest, ReporterFloatWorkDoesNotLeak) {
    pm::SetMathErrorReporter([this](const std::string& m) {
        reports_.push_back(m);
        RaiseDivByZero();  // a message box layout dividing by a zero width ...
        RaiseInvalid();
        RaiseOverflow();
    });
    volatile double minus_one = -1.0, zero = 0.0, big = 1000.0;
    EXPECT_TRUE(std::isnan(pm::sqrt(minus_one)));
    EXPECT_EQ(pm::log(zero), -kInf);
    EXPECT_EQ(pm::exp(big), kInf);
    EXPECT_EQ(reports_.size(), 3u);
    EXPECT_EQ(RaisedFlags(), 0);
    EXPECT_NO_THROW(pm::CheckFloatFaults());
}

TEST_F(CheckedMathTest, ReporterClearingFlagsDoesNotHideFaults) {
    pm::SetMathErrorReporter([this](const std::string& m) {
        reports_.push_back(m);
        pm::ClearFloatFaults();
    });
    RaiseDivByZero();
    volatile double minus_one = -1.0;
    pm::sqrt(minus_one);
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_THROW(pm::CheckFloatFaults(), plat::ZeroDivide);
}

TEST_F(CheckedMathTest, ReporterUsingCheckedMathIsFine) {
    pm::SetMathErrorReporter([this](const std::string& m) {
        reports_.push_back(m);
        if (reports_.size() == 1) pm::log10(0.0);  // reports once more, nested
    });
    volatile double minus_one = -1.0;
    pm::sqrt(minus_one);
    ASSERT_EQ(reports_.size(), 2u);
    EXPECT_EQ(reports_[0], "sqrt: DOMAIN error");
    EXPECT_EQ(reports_[1], "log10: SING error");
    EXPECT_EQ(RaisedFlags(), 0);
}

TEST_F(CheckedMathTest, ThrowingReporterPropagatesAndRestoresFlags) {
    pm::SetMathErrorReporter([](const std::string& m) {
        RaiseInvalid();
        throw std::runtime_error(m);
    });
    volatile double minus_one = -1.0;
    try {
        pm::sqrt(minus_one);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "sqrt: DOMAIN error");
    }
    EXPECT_EQ(RaisedFlags(), 0);
}

TEST_F(CheckedMathTest, ReporterIsProcessWide) {
    std::thread t([&] {
        volatile double minus_one = -1.0;
        pm::sqrt(minus_one);
    });
    t.join();
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0], "sqrt: DOMAIN error");
}

}  // namespace
