#include "platform/checked_math.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <utility>

#include "platform/exceptions.h"

namespace plat::math {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::mutex& ReporterMutex() {
    static std::mutex m;
    return m;
}

MathErrorReporter& Reporter() {
    static MathErrorReporter r;
    return r;
}

// GCC ignores FENV_ACCESS, so nothing stops it from moving a floating-point
// computation across the fegetexceptflag/fesetexceptflag calls. This empty asm
// "modifies" v and clobbers memory: the computation of v must be finished
// before it and a use of v cannot start before it.
inline void Barrier(double& v) {
#if defined(__GNUC__)
    asm volatile("" : "+m"(v) : : "memory");
#else
    volatile double t = v;
    v = t;
#endif
}

// Called inside a FloatFlagsSaver scope of the checked function.
void Report(const char* function, MathErrorKind kind) {
    MathErrorReporter r;
    {
        std::lock_guard<std::mutex> lock(ReporterMutex());
        r = Reporter();
    }
    if (r) {
        std::string message(function);
        message += ": ";
        message += MathErrorKindName(kind);
        message += " error";
        r(message);
    }
}

bool IsTiny(double r) {
    return r == 0.0 || std::fpclassify(r) == FP_SUBNORMAL;
}

bool IsInteger(double y) {
    return std::trunc(y) == y;
}

// Runs f(x) with the flags saved, then checks the (argument, result) pair with
// classify, which returns the value to give back (reporting when needed).
template <class F, class C>
double Checked1(double x, F f, C classify) {
    FloatFlagsSaver saver;
    Barrier(x);
    double r = f(x);
    Barrier(r);
    if (std::isnan(x)) return r;
    return classify(x, r);
}

}  // namespace

const char* MathErrorKindName(MathErrorKind kind) {
    switch (kind) {
        case MathErrorKind::Domain: return "DOMAIN";
        case MathErrorKind::Sing: return "SING";
        case MathErrorKind::Overflow: return "OVERFLOW";
        case MathErrorKind::Underflow: return "UNDERFLOW";
        case MathErrorKind::TLoss: return "TLOSS";
    }
    return "UNKNOWN";
}

void SetMathErrorReporter(MathErrorReporter r) {
    std::lock_guard<std::mutex> lock(ReporterMutex());
    Reporter() = std::move(r);
}

void ReportMathError(std::string_view function, MathErrorKind kind) {
    FloatFlagsSaver saver;
    Report(std::string(function).c_str(), kind);
}

double pow(double x, double y) {
    FloatFlagsSaver saver;
    Barrier(x);
    Barrier(y);
    double r = std::pow(x, y);
    Barrier(r);
    if (std::isnan(x) || std::isnan(y)) return r;
    if (std::isfinite(x) && x < 0.0 && std::isfinite(y) && !IsInteger(y)) {
        Report("pow", MathErrorKind::Domain);
        return kNaN;
    }
    if (x == 0.0 && y < 0.0) {
        Report("pow", MathErrorKind::Sing);
        return kInf;
    }
    if (std::isfinite(x) && std::isfinite(y)) {
        if (std::isinf(r)) {
            Report("pow", MathErrorKind::Overflow);
            return r;
        }
        if (x != 0.0 && IsTiny(r)) {
            Report("pow", MathErrorKind::Underflow);
            return std::copysign(0.0, r);
        }
    }
    return r;
}

double sqrt(double x) {
    return Checked1(x, [](double v) { return std::sqrt(v); }, [](double a, double r) {
        if (a < 0.0) {
            Report("sqrt", MathErrorKind::Domain);
            return kNaN;
        }
        return r;
    });
}

namespace {

template <class F>
double CheckedLog(const char* name, double x, F f) {
    return Checked1(x, f, [name](double a, double r) {
        if (a < 0.0) {
            Report(name, MathErrorKind::Domain);
            return kNaN;
        }
        if (a == 0.0) {
            Report(name, MathErrorKind::Sing);
            return -HUGE_VAL;
        }
        return r;
    });
}

}  // namespace

double log(double x) {
    return CheckedLog("log", x, [](double v) { return std::log(v); });
}

double log10(double x) {
    return CheckedLog("log10", x, [](double v) { return std::log10(v); });
}

double exp(double x) {
    return Checked1(x, [](double v) { return std::exp(v); }, [](double a, double r) {
        if (std::isfinite(a)) {
            if (std::isinf(r)) {
                Report("exp", MathErrorKind::Overflow);
                return r;
            }
            if (IsTiny(r)) {
                Report("exp", MathErrorKind::Underflow);
                return 0.0;
            }
        }
        return r;
    });
}

namespace {

template <class F>
double CheckedTrig(const char* name, double x, F f) {
    return Checked1(x, f, [name](double a, double r) {
        if (std::fabs(a) > kTotalLossThreshold) {
            Report(name, MathErrorKind::TLoss);
            return 0.0;
        }
        return r;
    });
}

}  // namespace

double sin(double x) {
    return CheckedTrig("sin", x, [](double v) { return std::sin(v); });
}

double cos(double x) {
    return CheckedTrig("cos", x, [](double v) { return std::cos(v); });
}

double cosh(double x) {
    return Checked1(x, [](double v) { return std::cosh(v); }, [](double a, double r) {
        if (std::isfinite(a) && std::isinf(r)) {
            Report("cosh", MathErrorKind::Overflow);
            return r;
        }
        return r;
    });
}

double tanh(double x) {
    return Checked1(x, [](double v) { return std::tanh(v); }, [](double, double r) { return r; });
}

double fabs(double x) {
    // Clears the sign bit; raises no flag, even for a signaling NaN.
    return std::fabs(x);
}

double atan(double x) {
    return Checked1(x, [](double v) { return std::atan(v); }, [](double, double r) { return r; });
}

void ClearFloatFaults() {
    std::feclearexcept(FE_ALL_EXCEPT);
}

void CheckFloatFaults() {
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    if (raised == 0) return;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (raised & FE_DIVBYZERO) throw ZeroDivide();
    if (raised & FE_INVALID) throw InvalidOp();
    throw Overflow();
}

FloatFlagsSaver::FloatFlagsSaver()
    : raised_(std::fetestexcept(FE_ALL_EXCEPT)) {
    std::fegetexceptflag(&flags_, FE_ALL_EXCEPT);
}

FloatFlagsSaver::~FloatFlagsSaver() {
    // fesetexceptflag is slow (on x86 it reloads the whole x87 environment);
    // skip it when the flags are still the saved ones, the common case of a
    // checked function called after some inexact arithmetic.
    if (std::fetestexcept(FE_ALL_EXCEPT) != raised_) {
        std::fesetexceptflag(&flags_, FE_ALL_EXCEPT);
    }
}

}  // namespace plat::math
