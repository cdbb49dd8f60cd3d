#pragma once
// Text <-> number conversions that imitate the desktop platform exactly.
//
// Every result of the calculator is shown as text to the last digit, so these
// functions never depend on the process locale: the decimal separator is always
// passed explicitly (StrToFloat, FloatToStr) or is always "." (Format).
//
// Errors are reported with plat::ConvertError (see platform/exceptions.h).
#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plat {

// ---------------------------------------------------------------------------
// Parsing

// Decimal integer with an optional leading '+' or '-'; blanks (spaces, tabs)
// before and after are allowed. Hexadecimal is accepted as "$1F" or "0x1F"
// ("0X1F" too, sign before the prefix: "-$10"). The value must fit a 32-bit
// signed integer. Otherwise throws ConvertError
// "'<s>' is not a valid integer value" (s exactly as given, blanks included).
int StrToInt(const std::string& s);

// Optional sign, digits with at most one decimal separator (only the given one),
// at least one mantissa digit, optional exponent e/E[sign]digits; blanks before
// and after allowed; no group separators. Otherwise, or when the magnitude is
// beyond the double range, throws ConvertError
// "'<s>' is not a valid floating point value". A value too small for a double
// (e.g. "1e-400") gives a zero of the same sign.
double StrToFloat(const std::string& s, char decimalSeparator);

// ---------------------------------------------------------------------------
// Number to text

// 15 significant digits, trailing zeros and a trailing separator removed.
// Fixed notation for 0 and for |v| >= 0.00001 with at most 15 integer digits,
// otherwise scientific: "1E-6", "1.5E20", "-2.25E-7". "NAN", "INF", "-INF".
// Negative zero gives "0".
std::string FloatToStr(double v, char decimalSeparator);

// One argument of Format: a small tagged value, implicitly constructible from
// the usual scalar and string types.
class FormatArg {
public:
    enum class Kind { Int, Long, LongLong, UInt, ULong, ULongLong, Double, CString, String };

    FormatArg(int v) : kind_(Kind::Int), i_(v) {}
    FormatArg(long v) : kind_(Kind::Long), i_(v) {}
    FormatArg(long long v) : kind_(Kind::LongLong), i_(v) {}
    FormatArg(unsigned v) : kind_(Kind::UInt), u_(v) {}
    FormatArg(unsigned long v) : kind_(Kind::ULong), u_(v) {}
    FormatArg(unsigned long long v) : kind_(Kind::ULongLong), u_(v) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(const char* v) : kind_(Kind::CString), cs_(v) {}
    // The string is referenced, not copied: valid for the duration of the
    // Format call (a temporary std::string lives to the end of the full
    // expression).
    FormatArg(const std::string& v) : kind_(Kind::String), s_(&v) {}

    Kind kind() const { return kind_; }
    bool isSigned() const { return kind_ == Kind::Int || kind_ == Kind::Long || kind_ == Kind::LongLong; }
    bool isUnsigned() const { return kind_ == Kind::UInt || kind_ == Kind::ULong || kind_ == Kind::ULongLong; }
    bool isInteger() const { return isSigned() || isUnsigned(); }
    bool isDouble() const { return kind_ == Kind::Double; }
    bool isString() const { return kind_ == Kind::CString || kind_ == Kind::String; }

    long long asSigned() const { return i_; }
    unsigned long long asUnsigned() const { return u_; }
    double asDouble() const { return d_; }
    // A null const char* reads as the empty string.
    std::string_view asString() const {
        if (kind_ == Kind::String) return *s_;
        return cs_ ? std::string_view(cs_) : std::string_view();
    }

private:
    Kind kind_;
    union {
        long long i_;
        unsigned long long u_;
        double d_;
        const char* cs_;
        const std::string* s_;
    };
};

// printf-style formatting that always writes "." as the decimal point,
// whatever the process locale. Flags "-+ 0#", width, precision (both may be
// '*', taking an int argument), conversions d i u x X f F e E g G s c %.
// Length modifiers (h hh l ll L j z t) are accepted and ignored: the argument
// carries its own type. d/i/u/x/X/c need an integer argument, f F e E g G a
// double, s a string; a mismatch, a missing argument or a malformed
// conversion throws ConvertError (a plat::Exception)
// "Format '<fmt>' invalid or incompatible with argument". Extra arguments are
// ignored. A non-finite value in a floating conversion is written "+NAN",
// "-NAN", "+INF" or "-INF", padded to the width like a string.
std::string Format(const char* fmt, std::initializer_list<FormatArg> args);

// ---------------------------------------------------------------------------
// Text helpers

// When decimalComma, replaces the first "." by "," (only the first).
std::string CommaFixup(const std::string& text, bool decimalComma);

// Replace the first / every non-overlapping occurrence of `from` (scanning left
// to right, inserted text is not rescanned). An empty `from` returns s.
std::string ReplaceFirst(const std::string& s, const std::string& from, const std::string& to);
std::string ReplaceAll(const std::string& s, const std::string& from, const std::string& to);

// ---------------------------------------------------------------------------
// Rounding to `decimals` digits after the point, deciding halves on the
// shortest decimal text of v (the value as typed), not on binary noise:
// RoundHalfAway(2.675, 2) == 2.68, RoundHalfEven(0.125, 2) == 0.12.
// Non-finite values pass through; a result of zero is +0.0. Any decimals works
// (negative rounds to tens, hundreds, ...); the calculator uses 0..10.
double RoundHalfEven(double v, int decimals);
double RoundHalfAway(double v, int decimals);

// ---------------------------------------------------------------------------
// Date and time

// "h:mm:ss AM" / "h:mm:ss PM", 12-hour clock, no leading zero on the hour:
// "1:05:09 PM", "12:00:00 AM" (midnight), "12:30:00 PM" (noon).
std::string TimeToText(const std::tm& t);

// "m/d/yyyy" without leading zeros on month and day: "12/1/2026".
std::string DateToText(const std::tm& t);

}  // namespace plat
