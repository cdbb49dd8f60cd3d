/*
 * Converts between text and numbers by fixed rules that do not depend on the user's locale. It
 * parses integers in decimal or hexadecimal ("$" or "0x") within int range, and parses floats with
 * a separator the caller gives by rewriting them into a form std::from_chars accepts. It writes
 * doubles with at most 15 significant digits and offers a printf-like Format that checks each
 * argument's kind and hands numbers to snprintf under a thread-local "C" locale. Rounding works on
 * shortest decimal digits, and date and time text have one fixed layout. Bad input throws
 * ConvertError.
 */
#include "platform/text_number.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <locale.h>
#include <system_error>

#include "platform/exceptions.h"

namespace plat {

namespace {

// Only space and tab count as blanks, so a trailing newline stays in the text and makes the
// parsers reject it.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns a view into `s`, so the caller's string must outlive it; "  12\t" gives "12", and
// all-blank text gives an empty view.
std::string_view TrimBlanks(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// -1 marks a non-hex character; StrToInt treats any negative value as invalid.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The message quotes the caller's untrimmed text.
[[noreturn]] void ThrowNotInteger(const std::string& s) {
    throw ConvertError("'" + s + "' is not a valid integer value");
}

[[noreturn]] void ThrowNotFloat(const std::string& s) {
    throw ConvertError("'" + s + "' is not a valid floating point value");
}

// The decimal digits of a finite |v|: |v| = d0.d1d2... * 10^exponent.
struct DecimalDigits {
    std::string digits;  // at least one digit, no leading zero unless value is 0
    int exponent = 0;
};

// Parses the output of std::to_chars(..., chars_format::scientific[, prec]) for a
// non-negative finite value: "d[.ddd]e[+-]xx".
DecimalDigits ParseScientific(std::string_view text) {
    // Every digit before 'e' is collected and the '.' is skipped, so "1.25e+02" gives digits "125"
    // and exponent 2. Exponent digits are not checked, because the input is always to_chars
    // output.
    DecimalDigits r;
    size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (IsDigit(text[i])) r.digits.push_back(text[i]);
    if (i < text.size()) {
        ++i;  // 'e'
        int sign = 1;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            if (text[i] == '-') sign = -1;
            ++i;
        }
        int e = 0;
        for (; i < text.size(); ++i) e = e * 10 + (text[i] - '0');
        r.exponent = sign * e;
    }
    return r;
}

// Shortest round-trip digits of |v| (v finite).
DecimalDigits ShortestDigits(double v) {
    char buf[64];
    // Scientific format without a precision yields the shortest text that reads back as the same
    // double. The sign is dropped here, and callers add it back.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    return ParseScientific(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

// |v| rounded to `significant` digits (v finite).
DecimalDigits RoundedDigits(double v, int significant) {
    char buf[64];
    // The precision counts digits after the point, hence `significant - 1`: 0.1 at 15 digits gives
    // "1.00000000000000e-01".
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific,
                             significant - 1);
    return ParseScientific(std::string_view(buf, static_cast<size_t>(res.ptr - buf)));
}

// A thread-locally installed "C" locale for the duration of a scope. The
// locale object is created once for the process and never freed.
class CLocaleScope {
public:
    CLocaleScope() {
        // The static is initialised once. If it fails it stays null, and every later construction
        // throws again. uselocale returns the thread's previous locale, which the destructor puts
        // back.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        if (cLocale == static_cast<locale_t>(0)) throw Exception("Cannot create the \"C\" locale");
        previous_ = uselocale(cLocale);
    }
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

}  // namespace

// ---------------------------------------------------------------------------
// StrToInt

int StrToInt(const std::string& s) {
    // The sign may only come before the prefix, so "-$80000000" parses to -2147483648 while "$-5"
    // is rejected.
    std::string_view t = TrimBlanks(s);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < t.size() && t[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Rejects "", "-", "$" and "0x" with no digits after them.
    if (i >= t.size()) ThrowNotInteger(s);

    // Accumulate the magnitude; the largest allowed is 2^31 (for -2^31).
    const unsigned long long limit = negative ? 2147483648ULL : 2147483647ULL;
    unsigned long long magnitude = 0;
    for (; i < t.size(); ++i) {
        int d = base == 16 ? HexDigitValue(t[i]) : (IsDigit(t[i]) ? t[i] - '0' : -1);
        if (d < 0) ThrowNotInteger(s);
        // The limit check after each digit keeps magnitude below 2^31 * 16 + 16, so the unsigned
        // long long never overflows.
        magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        if (magnitude > limit) ThrowNotInteger(s);
    }
    // Negating through long long lets a magnitude of 2^31 become INT_MIN without overflowing int.
    if (negative) return static_cast<int>(-static_cast<long long>(magnitude));
    return static_cast<int>(magnitude);
}

// ---------------------------------------------------------------------------
// StrToFloat

double StrToFloat(const std::string& s, char decimalSeparator) {
    // Digits may stand on only one side of the separator (",5" or "5,"). Forms such as "inf",
    // "nan" and hexadecimal floats are rejected. For example, "-,5e3" with ',' becomes "-0.5e3",
    // which is -500.
    std::string_view t = TrimBlanks(s);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }

    // Normalised copy for std::from_chars: no '+', "." as the separator, a
    // digit on both sides of the point.
    std::string norm;
    norm.reserve(t.size() + 3);
    if (negative) norm.push_back('-');

    // Mantissa: integer digits, optionally the separator and fraction digits.
    size_t intDigits = 0, fracDigits = 0;
    std::string_view intPart, fracPart;
    size_t start = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    intPart = t.substr(start, i - start);
    intDigits = intPart.size();
    bool hasSeparator = false;
    // Only the given separator character is accepted, so with ',' the text "1.5" fails at the
    // trailing-text check.
    if (i < t.size() && t[i] == decimalSeparator) {
        hasSeparator = true;
        ++i;
        start = i;
        while (i < t.size() && IsDigit(t[i])) ++i;
        fracPart = t.substr(start, i - start);
        fracDigits = fracPart.size();
    }
    // At least one mantissa digit is required, so "", "," and "e5" fail.
    if (intDigits + fracDigits == 0) ThrowNotFloat(s);
    // Missing sides are filled with "0" for from_chars: "5," becomes "5.0".
    norm.append(intDigits ? intPart : std::string_view("0"));
    if (hasSeparator) {
        norm.push_back('.');
        norm.append(fracDigits ? fracPart : std::string_view("0"));
    }

    // Exponent, parsed with saturation for the range check below.
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        norm.push_back('e');
        ++i;
        bool expNegative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            expNegative = t[i] == '-';
            if (expNegative) norm.push_back('-');
            ++i;
        }
        start = i;
        while (i < t.size() && IsDigit(t[i])) {
            // Growth stops near 1e9, which is enough to tell overflow from underflow and keeps a
            // very long exponent from overflowing long long. `norm` still receives every digit.
            if (exponent < 1000000000LL) exponent = exponent * 10 + (t[i] - '0');
            ++i;
        }
        // "1e" and "1e+" are rejected.
        if (i == start) ThrowNotFloat(s);
        norm.append(t.substr(start, i - start));
        if (expNegative) exponent = -exponent;
    }
    // Anything left over is rejected, such as a second separator, letters or an inner blank.
    if (i != t.size()) ThrowNotFloat(s);

    double value = 0.0;
    auto res = std::from_chars(norm.data(), norm.data() + norm.size(), value, std::chars_format::general);
    if (res.ec == std::errc() && res.ptr == norm.data() + norm.size()) return value;
    // Any error other than out-of-range means malformed text; out of range is decided below.
    if (res.ec != std::errc::result_out_of_range) ThrowNotFloat(s);

    // Out of range: overflow is an error, underflow is a (signed) zero. The
    // decimal exponent of the first significant digit tells which.
    long long leading;  // value ~ d.ddd * 10^(leading + exponent)
    // `leading` is the power of ten of the first nonzero digit. "12e400" gives 1 + 400 = 401,
    // which throws. "0.000123e-400" gives -4 - 400 = -404, which yields zero.
    size_t firstNonZeroInt = intPart.find_first_not_of('0');
    if (firstNonZeroInt != std::string_view::npos) {
        leading = static_cast<long long>(intPart.size() - firstNonZeroInt) - 1;
    } else {
        size_t firstNonZeroFrac = fracPart.find_first_not_of('0');
        // All-zero digits with a huge exponent are still zero.
        if (firstNonZeroFrac == std::string_view::npos) return negative ? -0.0 : 0.0;
        leading = -static_cast<long long>(firstNonZeroFrac) - 1;
    }
    // A first digit at 10^0 or above means the value is at least 1, so out of range there can only
    // be overflow.
    if (leading + exponent < 0) return negative ? -0.0 : 0.0;
    ThrowNotFloat(s);
}

// ---------------------------------------------------------------------------
// FloatToStr

std::string FloatToStr(double v, char decimalSeparator) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    // Both +0 and -0 give "0".
    if (v == 0.0) return "0";

    // After rounding to 15 digits the trailing zeros are dropped: 0.1 becomes digits "1" with
    // exponent -1.
    DecimalDigits d = RoundedDigits(v, 15);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();

    std::string out;
    if (v < 0) out.push_back('-');
    const int e = d.exponent;
    const int n = static_cast<int>(d.digits.size());
    // Exponents -5..14 are written in plain notation and others as "d.dddE<exp>". For example,
    // 1234.5 gives "1234" + separator + "5", 1e15 gives "1E15", and 1e-6 gives "1E-6".
    // std::to_string adds no '+'.
    if (e >= -5 && e <= 14) {
        if (e >= 0) {
            // Integer part: the first e+1 digits (padded with zeros).
            if (n <= e + 1) {
                out.append(d.digits);
                out.append(static_cast<size_t>(e + 1 - n), '0');
            } else {
                out.append(d.digits, 0, static_cast<size_t>(e + 1));
                out.push_back(decimalSeparator);
                out.append(d.digits, static_cast<size_t>(e + 1), std::string::npos);
            }
        } else {
            // With e = -3 and digits "25", two zeros come after "0" and the separator, giving
            // "0.0025".
            out.push_back('0');
            out.push_back(decimalSeparator);
            out.append(static_cast<size_t>(-e - 1), '0');
            out.append(d.digits);
        }
    } else {
        out.push_back(d.digits[0]);
        if (n > 1) {
            out.push_back(decimalSeparator);
            out.append(d.digits, 1, std::string::npos);
        }
        out.push_back('E');
        out.append(std::to_string(e));
    }
    return out;
}

// ---------------------------------------------------------------------------
// Format

namespace {

struct Spec {
    std::string flags;
    int width = -1;      // -1: none
    int precision = -1;  // -1: none
    char conversion = 0;
};

// Caps every width and precision, whether written or taken by '*', which bounds snprintf output
// and keeps the int arithmetic in range.
constexpr int kMaxWidthOrPrecision = 100000;

// Used where snprintf is not called (%c, %s, non-finite floats). Only the '-' flag and width
// count, and padding is always spaces.
std::string PadToWidth(std::string_view text, const Spec& spec) {
    std::string out;
    size_t w = spec.width > 0 ? static_cast<size_t>(spec.width) : 0;
    bool left = spec.flags.find('-') != std::string::npos;
    if (!left && text.size() < w) out.append(w - text.size(), ' ');
    out.append(text);
    if (left && text.size() < w) out.append(w - text.size(), ' ');
    return out;
}

// snprintf of one conversion, under the "C" locale. `cfmt` is the complete
// conversion ("%-+08.3f").
template <typename T>
std::string SnprintfOne(const std::string& cfmt, T value) {
    // The "C" locale makes snprintf write '.' whatever the user's locale is. Because it is
    // thread-local, other threads are not affected.
    CLocaleScope cLocale;
    char small[128];
    int n = std::snprintf(small, sizeof small, cfmt.c_str(), value);
    if (n < 0) throw Exception("Format '" + cfmt + "' failed");
    // Most results fit in 128 bytes. Longer ones are formatted again into an exact buffer, and its
    // terminator is then cut off.
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), cfmt.c_str(), value);
    big.resize(static_cast<size_t>(n));
    return big;
}

// Flags "-", width 8, precision 3 and 'f' give "%-8.3f". Integers always get "ll" because their
// values are widened to long long or unsigned long long.
std::string BuildSpec(const Spec& spec, const char* length, char conversion) {
    std::string f = "%";
    f += spec.flags;
    if (spec.width >= 0) f += std::to_string(spec.width);
    if (spec.precision >= 0) {
        f += '.';
        f += std::to_string(spec.precision);
    }
    f += length;
    f += conversion;
    return f;
}

// The value of an integer argument reinterpreted as unsigned of its own width
// (as printf does for %u/%x with a signed argument).
unsigned long long AsUnsignedOfOwnWidth(const FormatArg& a) {
    switch (a.kind()) {
        case FormatArg::Kind::Int: return static_cast<unsigned>(static_cast<int>(a.asSigned()));
        case FormatArg::Kind::Long: return static_cast<unsigned long>(static_cast<long>(a.asSigned()));
        case FormatArg::Kind::LongLong: return static_cast<unsigned long long>(a.asSigned());
        default: return a.asUnsigned();
    }
}

}  // namespace

std::string Format(const char* fmt, std::initializer_list<FormatArg> args) {
    const std::string fmtText = fmt ? fmt : "";
    // Every malformed specification, missing argument or wrong argument kind raises this one
    // error. Surplus arguments are not reported.
    auto invalid = [&]() -> ConvertError {
        return ConvertError("Format '" + fmtText + "' invalid or incompatible with argument");
    };
    auto argIt = args.begin();
    auto nextArg = [&]() -> const FormatArg& {
        if (argIt == args.end()) throw invalid();
        return *argIt++;
    };
    // A '*' takes the next argument, which must be an integer within plus or minus
    // kMaxWidthOrPrecision.
    auto starValue = [&]() -> int {
        const FormatArg& a = nextArg();
        if (!a.isInteger()) throw invalid();
        if (a.isSigned()) {
            long long v = a.asSigned();
            if (v < -kMaxWidthOrPrecision || v > kMaxWidthOrPrecision) throw invalid();
            return static_cast<int>(v);
        }
        if (a.asUnsigned() > static_cast<unsigned long long>(kMaxWidthOrPrecision)) throw invalid();
        return static_cast<int>(a.asUnsigned());
    };

    std::string out;
    const std::string_view f = fmtText;
    size_t i = 0;
    while (i < f.size()) {
        size_t pct = f.find('%', i);
        if (pct == std::string_view::npos) {
            out.append(f.substr(i));
            break;
        }
        out.append(f.substr(i, pct - i));
        i = pct + 1;

        Spec spec;
        // Flags (each kept once, in the order seen).
        while (i < f.size() && std::strchr("-+ 0#", f[i]) != nullptr && f[i] != '\0') {
            if (spec.flags.find(f[i]) == std::string::npos) spec.flags.push_back(f[i]);
            ++i;
        }
        // Width.
        if (i < f.size() && f[i] == '*') {
            int w = starValue();
            // A negative '*' width means left-justify, as in printf.
            if (w < 0) {
                if (spec.flags.find('-') == std::string::npos) spec.flags.push_back('-');
                w = -w;
            }
            spec.width = w;
            ++i;
        } else if (i < f.size() && IsDigit(f[i])) {
            int w = 0;
            while (i < f.size() && IsDigit(f[i])) {
                w = w * 10 + (f[i] - '0');
                if (w > kMaxWidthOrPrecision) throw invalid();
                ++i;
            }
            spec.width = w;
        }
        // Precision.
        if (i < f.size() && f[i] == '.') {
            ++i;
            if (i < f.size() && f[i] == '*') {
                int p = starValue();
                // A negative '*' precision means no precision, as in printf.
                spec.precision = p < 0 ? -1 : p;
                ++i;
            } else {
                int p = 0;
                while (i < f.size() && IsDigit(f[i])) {
                    p = p * 10 + (f[i] - '0');
                    if (p > kMaxWidthOrPrecision) throw invalid();
                    ++i;
                }
                // "." with no digits means precision 0.
                spec.precision = p;
            }
        }
        // Length modifiers: accepted and ignored.
        while (i < f.size() && std::strchr("hlLjzt", f[i]) != nullptr && f[i] != '\0') ++i;
        // A format that ends inside a specification, such as "%" or "%5", is invalid.
        if (i >= f.size()) throw invalid();
        spec.conversion = f[i++];

        switch (spec.conversion) {
            case '%':
                out.push_back('%');
                break;
            case 'd':
            case 'i': {
                const FormatArg& a = nextArg();
                if (!a.isInteger()) throw invalid();
                // Unsigned values above LLONG_MAX are printed with %llu so they do not appear
                // negative.
                if (a.isSigned() || a.asUnsigned() <= static_cast<unsigned long long>(LLONG_MAX)) {
                    long long v = a.isSigned() ? a.asSigned() : static_cast<long long>(a.asUnsigned());
                    out += SnprintfOne(BuildSpec(spec, "ll", 'd'), v);
                } else {
                    out += SnprintfOne(BuildSpec(spec, "ll", 'u'), a.asUnsigned());
                }
                break;
            }
            case 'u':
            case 'x':
            case 'X': {
                const FormatArg& a = nextArg();
                if (!a.isInteger()) throw invalid();
                out += SnprintfOne(BuildSpec(spec, "ll", spec.conversion), AsUnsignedOfOwnWidth(a));
                break;
            }
            case 'c': {
                const FormatArg& a = nextArg();
                if (!a.isInteger()) throw invalid();
                // The integer is truncated to char, keeping its low byte.
                const char c = static_cast<char>(a.isSigned() ? a.asSigned() : static_cast<long long>(a.asUnsigned()));
                out += PadToWidth(std::string_view(&c, 1), spec);
                break;
            }
            case 's': {
                const FormatArg& a = nextArg();
                if (!a.isString()) throw invalid();
                std::string_view text = a.asString();
                // Precision cuts the text to that many bytes, as %s does.
                if (spec.precision >= 0 && text.size() > static_cast<size_t>(spec.precision))
                    text = text.substr(0, static_cast<size_t>(spec.precision));
                out += PadToWidth(text, spec);
                break;
            }
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G': {
                const FormatArg& a = nextArg();
                if (!a.isDouble()) throw invalid();
                const double v = a.asDouble();
                // Non-finite values skip snprintf and always carry a sign ("+INF", "-NAN").
                // FloatToStr, by contrast, writes "INF".
                if (!std::isfinite(v)) {
                    const char* text = std::isnan(v) ? (std::signbit(v) ? "-NAN" : "+NAN")
                                                     : (v < 0 ? "-INF" : "+INF");
                    out += PadToWidth(text, spec);
                } else {
                    out += SnprintfOne(BuildSpec(spec, "", spec.conversion), v);
                }
                break;
            }
            default:
                throw invalid();
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Text helpers

std::string CommaFixup(const std::string& text, bool decimalComma) {
    // Only the first '.' is replaced.
    if (!decimalComma) return text;
    std::string out = text;
    size_t p = out.find('.');
    if (p != std::string::npos) out[p] = ',';
    return out;
}

std::string ReplaceFirst(const std::string& s, const std::string& from, const std::string& to) {
    // An empty `from` would match everywhere, so the text is returned unchanged.
    if (from.empty()) return s;
    size_t p = s.find(from);
    if (p == std::string::npos) return s;
    std::string out = s;
    out.replace(p, from.size(), to);
    return out;
}

// Matches are found left to right without overlap, and inserted text is not searched again:
// replacing "aa" with "b" in "aaa" gives "ba".
std::string ReplaceAll(const std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return s;
    std::string out;
    size_t i = 0;
    for (;;) {
        size_t p = s.find(from, i);
        if (p == std::string::npos) break;
        out.append(s, i, p - i);
        out.append(to);
        i = p + from.size();
    }
    out.append(s, i, std::string::npos);
    return out;
}

// ---------------------------------------------------------------------------
// Rounding

namespace {

enum class TieRule { Even, Away };

// Rounds the shortest decimal digits rather than the binary value. RoundHalfEven(2.675, 2) gives
// digits "2675" and keep 3, so kept is "267" with next '5'. That is a tie, and the odd '7' rounds
// up to "268e-2", which is 2.68.
double RoundDecimal(double v, int decimals, TieRule rule) {
    // NaN and infinities come back as they are. Both zeros come back as +0.
    if (!std::isfinite(v) || v == 0.0) return v == 0.0 ? 0.0 : v;

    const DecimalDigits d = ShortestDigits(v);  // |v| = d0.d1d2... * 10^exponent
    const long long n = static_cast<long long>(d.digits.size());
    // Number of digits kept: those with place value >= 10^-decimals.
    const long long keep = static_cast<long long>(d.exponent) + decimals + 1;
    if (keep >= n) return v;  // nothing beyond the requested decimals
    // With keep 0 the first digit itself decides: 0.06 at 1 decimal rounds up to 0.1. Negative
    // decimals work too: 1250 at -2 keeps "12", ties to even and gives 1200.
    if (keep < 0) return 0.0;  // below half a unit of the last place

    std::string kept = d.digits.substr(0, static_cast<size_t>(keep));
    const char next = d.digits[static_cast<size_t>(keep)];
    bool restNonZero = false;
    for (size_t j = static_cast<size_t>(keep) + 1; j < d.digits.size(); ++j)
        if (d.digits[j] != '0') restNonZero = true;

    bool up;
    if (next > '5') {
        up = true;
    } else if (next < '5') {
        up = false;
    } else if (restNonZero) {
        up = true;
    } else if (rule == TieRule::Away) {
        up = true;
    } else {
        // Nothing kept counts as an even 0, so 0.5 at 0 decimals gives 0 when ties go to even and
        // 1 when they go away from zero.
        const char last = kept.empty() ? '0' : kept.back();
        up = ((last - '0') % 2) != 0;
    }

    // Integer of the kept digits (plus one when rounding up) times 10^-decimals.
    if (kept.empty()) kept = "0";
    if (up) {
        size_t j = kept.size();
        for (;;) {
            if (j == 0) {
                kept.insert(kept.begin(), '1');
                break;
            }
            --j;
            if (kept[j] == '9') {
                kept[j] = '0';
            } else {
                ++kept[j];
                break;
            }
        }
    }
    // A result of zero is returned as +0, so -0.4 rounded to 0 decimals gives 0.0.
    if (kept.find_first_not_of('0') == std::string::npos) return 0.0;

    std::string text;
    if (v < 0) text.push_back('-');
    text += kept;
    text += 'e';
    text += std::to_string(-static_cast<long long>(decimals));
    double result = 0.0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), result);
    if (res.ec != std::errc()) {
        // Rounding up the largest finite magnitude: out of range.
        return v < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return result;
}

}  // namespace

double RoundHalfEven(double v, int decimals) { return RoundDecimal(v, decimals, TieRule::Even); }
double RoundHalfAway(double v, int decimals) { return RoundDecimal(v, decimals, TieRule::Away); }

// ---------------------------------------------------------------------------
// Date and time

std::string TimeToText(const std::tm& t) {
    // The hour is brought into 0..23 even when tm_hour is negative. Midnight shows as 12 AM and
    // noon as 12 PM; 13:05:09 gives "1:05:09 PM". Minutes and seconds are printed unchanged.
    const int hour24 = ((t.tm_hour % 24) + 24) % 24;
    int hour12 = hour24 % 12;
    if (hour12 == 0) hour12 = 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", hour12, t.tm_min, t.tm_sec, hour24 < 12 ? "AM" : "PM");
    return buf;
}

std::string DateToText(const std::tm& t) {
    char buf[64];
    // tm_mon counts from 0 and tm_year from 1900. The text is month/day/year with the year padded
    // to four digits.
    std::snprintf(buf, sizeof buf, "%d/%d/%04d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
    return buf;
}

}  // namespace plat
