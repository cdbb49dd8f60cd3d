#pragma once
// Floating-point error handling of the calculators, imitating the desktop
// platform they come from.
//
// The calculators are readable formulas in plain `double`. On the imitated
// platform two different things happen when a number goes wrong:
//
//  (a) A domain or range error inside a math function (sqrt(-1), log(0),
//      exp(1000), ...) is shown in a message box "<function>: <KIND> error"
//      (KIND is DOMAIN, SING, OVERFLOW, UNDERFLOW or TLOSS). The function
//      returns NaN, an infinite or a zero value and the calculation goes on.
//      Here: the checked functions below (plat::math::sqrt, ...) report such an
//      error to the MathErrorReporter and return the same kind of value.
//
//  (b) A division by zero, an invalid operation or an overflow in ordinary
//      arithmetic (a / b, a * b, inf - inf, comparing a NaN with <, ...) raises
//      an exception that ends the calculation run. Linux does not trap, so the
//      IEEE sticky flags of <cfenv> are polled instead:
//
//        * a calculation run calls ClearFloatFaults() at its start;
//        * every output write (and the formatting of a value for output) and the
//          end of the run call CheckFloatFaults(), which throws plat::ZeroDivide,
//          plat::InvalidOp or plat::Overflow (all plat::FloatError) when one of
//          those flags is set. So a fault ends the run at the next output: the
//          outputs written before keep their new text, the others keep the old.
//        * calls out of the calculation that may do floating-point work of their
//          own (message boxes, settings, the UI) are wrapped in a
//          FloatFlagsSaver, so they neither add faults to nor remove faults from
//          the run.
//
//      FE_UNDERFLOW and FE_INEXACT are never faults (masked on the platform).
//
// The checked functions save the flags before the std:: call and restore them
// afterwards, with the reporter called in between. So a reported math error
// never also counts as an arithmetic fault, and whatever the reporter (a
// message box) does to the flags is undone. The flags raised by the operations
// that produced the arguments are kept.
//
// A NaN that a checked function returned goes on quietly through + - * / (a
// quiet NaN raises no flag there), but an ordered comparison (x < 0, x >= y)
// with a NaN raises FE_INVALID, as the platform's FPU compare did, and so ends
// the run as "Invalid floating point operation" at the next output.
//
// Notes for the callers:
//  * Call these functions qualified (plat::math::sqrt(x)) or bring them in with
//    using-declarations (using plat::math::sqrt;). A using-directive
//    (using namespace plat::math;) makes an unqualified sqrt(x) ambiguous with
//    the ::sqrt of <cmath>. A formula that calls std::sqrt directly gets no
//    report and, for sqrt(-1), an InvalidOp at the next output instead.
//  * GCC does not implement #pragma STDC FENV_ACCESS. It folds constant
//    expressions at compile time (1.0 / 0.0 written in the source raises no
//    flag) and may move arithmetic whose result is not yet used across a call.
//    Values computed from run-time inputs and passed to an out-of-line output
//    function before CheckFloatFaults() runs are checked reliably; tests use
//    `volatile double` operands.
//  * The flags are per thread (they are CPU state): clear, compute and check on
//    the same thread.

#include <cfenv>
#include <functional>
#include <string>
#include <string_view>

namespace plat::math {

// Receives "<function>: <KIND> error", e.g. "sqrt: DOMAIN error". The
// application installs one that shows a message box. It is called while the
// caller's floating-point flags are saved; they are restored after it returns
// (or throws: an exception from the reporter propagates out of the checked
// function).
using MathErrorReporter = std::function<void(const std::string& message)>;

// Installs the reporter for the whole process (all threads); an empty function
// (the default) reports nothing. Thread-safe; the reporter itself is called on
// the thread whose calculation hit the error.
void SetMathErrorReporter(MathErrorReporter r);

// The error classes of the platform's math library.
enum class MathErrorKind {
    Domain,     // "DOMAIN": argument outside the domain; the result is NaN.
    Sing,       // "SING": pole (log(0), pow(0, negative)); the result is infinite.
    Overflow,   // "OVERFLOW": finite arguments, result too large; +/-inf.
    Underflow,  // "UNDERFLOW": nonzero result too small (zero or subnormal); 0.
    TLoss,      // "TLOSS": total loss of precision (sin/cos of a huge argument); 0.
};

// "DOMAIN", "SING", "OVERFLOW", "UNDERFLOW", "TLOSS".
const char* MathErrorKindName(MathErrorKind kind);

// Sends "<function>: <KIND> error" to the installed reporter, with the
// floating-point flags saved and restored around it. For math functions of
// other modules that want to report the same way.
void ReportMathError(std::string_view function, MathErrorKind kind);

// Checked math functions. Each computes with the std:: function of <cmath>;
// a NaN argument passes through silently. What they report:
//
//  pow(x, y)  DOMAIN: finite x < 0 and finite non-integer y -> NaN.
//             SING: x == +/-0 and y < 0 (including -inf) -> +inf.
//             OVERFLOW: finite x, y, infinite result -> +/-inf as computed.
//             UNDERFLOW: finite x != 0, finite y, result zero or subnormal -> 0.
//             Otherwise the C result (pow(0, 0) == 1, pow(1, NaN) == 1,
//             pow(0.5, inf) == 0, ... without a report).
//  sqrt(x)    DOMAIN: x < 0 (including -inf; -0 is fine) -> NaN.
//  log(x), log10(x)
//             DOMAIN: x < 0 (including -inf) -> NaN.
//             SING: x == +/-0 -> -inf (-HUGE_VAL).
//  exp(x)     OVERFLOW: finite x, infinite result -> +inf.
//             UNDERFLOW: finite x, result zero or subnormal (exp(-1000),
//             exp(-709)) -> 0. exp(-inf) == 0 is exact and not reported.
//  sin(x), cos(x)
//             TLOSS: |x| > 1e19, including +/-inf -> 0.
//  cosh(x)    OVERFLOW: finite x, infinite result -> +inf.
//  tanh, fabs, atan never report.
//
// None of them changes the floating-point exception flags.
double pow(double x, double y);
double sqrt(double x);
double log(double x);
double log10(double x);
double exp(double x);
double sin(double x);
double cos(double x);
double cosh(double x);
double tanh(double x);
double fabs(double x);
double atan(double x);

// The argument magnitude above which sin and cos report TLOSS.
inline constexpr double kTotalLossThreshold = 1e19;

// feclearexcept(FE_ALL_EXCEPT). Called at the start of a calculation run.
void ClearFloatFaults();

// Throws plat::ZeroDivide if FE_DIVBYZERO is set, else plat::InvalidOp if
// FE_INVALID is set, else plat::Overflow if FE_OVERFLOW is set; all flags are
// cleared before it throws. Does nothing (and leaves FE_UNDERFLOW/FE_INEXACT
// alone) when none of the three is set. Called by output writes/formatting and
// at the end of a calculation run.
void CheckFloatFaults();

// Saves the floating-point exception flags (FE_ALL_EXCEPT) on construction and
// restores them on destruction. Wrap message boxes and other calls out of a
// calculation in one.
class FloatFlagsSaver {
public:
    FloatFlagsSaver();
    ~FloatFlagsSaver();
    FloatFlagsSaver(const FloatFlagsSaver&) = delete;
    FloatFlagsSaver& operator=(const FloatFlagsSaver&) = delete;

private:
    int raised_;  // fetestexcept(FE_ALL_EXCEPT) at construction
    std::fexcept_t flags_;
};

}  // namespace plat::math
