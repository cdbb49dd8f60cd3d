#include "platform/text_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string>
#include <thread>
#include <vector>

#include "platform/exceptions.h"

namespace {

using plat::ConvertError;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The message of the ConvertError thrown by f, or "<no exception>".
template <typename F>
std::string ConvertErrorMessage(F&& f) {
    try {
        f();
    } catch (const ConvertError& e) {
        return e.what();
    }
    return "<no exception>";
}

// ---------------------------------------------------------------------------
// StrToInt

TEST(StrToInt, ValidValues) {
    struct Case { const char* text; int value; };
    const Case cases[] = {
        {"0", 0},
        {"7", 7},
        {"123", 123},
        {"-123", -123},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {"  42  ", 42},
        {"\t-5\t", -5},
        {" \t 9 \t ", 9},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"+2147483647", 2147483647},
        {"$1F", 31},
        {"$1f", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"-$10", -16},
        {"+0x10", 16},
        {"  $FF  ", 255},
        {"$0", 0},
        {"$7FFFFFFF", 2147483647},
        {"0x7fffffff", 2147483647},
        {"-$80000000", -2147483647 - 1},
        {"-0x80000000", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text='") + c.text + "'");
        EXPECT_EQ(plat::StrToInt(c.text), c.value);
    }
}

TEST(StrToInt, InvalidValues) {
    const char* cases[] = {
        "",
        " ",
        "\t",
        "+",
        "-",
        "2147483648",             // 32-bit overflow
        "-2147483649",
        "99999999999999999999",
        "$80000000",
        "0xFFFFFFFF",
        "$100000000",
        "1.5",
        "1e3",
        "12a",
        "a12",
        "0x",
        "$",
        "-$",
        "0x1G",
        "$G",
        "x1F",
        "1 2",
        "- 5",
        "--1",
        "+-1",
        "1,000",
        "1_000",
        "\n1",
        "1\n",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(std::string("text='") + c + "'");
        EXPECT_EQ(ConvertErrorMessage([&] { plat::StrToInt(c); }),
                  std::string("'") + c + "' is not a valid integer value");
    }
}

TEST(StrToInt, MessageKeepsBlanks) {
    EXPECT_EQ(ConvertErrorMessage([] { plat::StrToInt(" 12a "); }), "' 12a ' is not a valid integer value");
    EXPECT_EQ(ConvertErrorMessage([] { plat::StrToInt(""); }), "'' is not a valid integer value");
    EXPECT_THROW(plat::StrToInt("x"), plat::Exception);
}

// ---------------------------------------------------------------------------
// StrToFloat

TEST(StrToFloat, ValidValues) {
    struct Case { const char* text; char sep; double value; };
    const Case cases[] = {
        {"0", '.', 0.0},
        {"1", '.', 1.0},
        {"0.1", '.', 0.1},
        {"1.5", '.', 1.5},
        {"-2.5", '.', -2.5},
        {"+3", '.', 3.0},
        {"  1.5  ", '.', 1.5},
        {"\t-2.5\t", '.', -2.5},
        {".5", '.', 0.5},
        {"5.", '.', 5.0},
        {"-.5e1", '.', -5.0},
        {"1e3", '.', 1000.0},
        {"1E3", '.', 1000.0},
        {"1e+3", '.', 1000.0},
        {"1e-3", '.', 0.001},
        {"1.5e-3", '.', 0.0015},
        {"2.5E+10", '.', 2.5e10},
        {"007.25", '.', 7.25},
        {"1e0", '.', 1.0},
        {"1e003", '.', 1000.0},
        {"123456789012345678901234567890", '.', 123456789012345678901234567890.0},
        {"1.7976931348623157e308", '.', 1.7976931348623157e308},
        {"4.9406564584124654e-324", '.', 4.9406564584124654e-324},
        {"0e99999999999999", '.', 0.0},
        {"1,5", ',', 1.5},
        {"1234,5", ',', 1234.5},
        {" -0,25E2 ", ',', -25.0},
        {",5", ',', 0.5},
        {"5,", ',', 5.0},
        {"12", ',', 12.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text='") + c.text + "' sep='" + c.sep + "'");
        EXPECT_EQ(plat::StrToFloat(c.text, c.sep), c.value);
    }
}

TEST(StrToFloat, SignOfZeroAndUnderflow) {
    EXPECT_FALSE(std::signbit(plat::StrToFloat("0", '.')));
    EXPECT_TRUE(std::signbit(plat::StrToFloat("-0", '.')));
    // Too small for a double: a zero of the same sign, not an error.
    EXPECT_EQ(plat::StrToFloat("1e-400", '.'), 0.0);
    EXPECT_FALSE(std::signbit(plat::StrToFloat("1e-400", '.')));
    EXPECT_TRUE(std::signbit(plat::StrToFloat("-1e-400", '.')));
    EXPECT_EQ(plat::StrToFloat("0.000001e-99999999999999999999", '.'), 0.0);
    EXPECT_EQ(plat::StrToFloat("1000e-400", '.'), 0.0);
}

TEST(StrToFloat, InvalidValues) {
    struct Case { const char* text; char sep; };
    const Case cases[] = {
        {"", '.'},
        {"   ", '.'},
        {"+", '.'},
        {"-", '.'},
        {".", '.'},
        {"-.", '.'},
        {",", ','},
        {"e5", '.'},
        {".e5", '.'},
        {"1e", '.'},
        {"1e+", '.'},
        {"1e-", '.'},
        {"1.5", ','},        // "." is not the separator
        {"1,5", '.'},        // "," is not the separator
        {"1,000.5", '.'},    // group separators rejected
        {"1.000,5", ','},
        {"1,000", '.'},
        {"1.000", ','},
        {"1 000", '.'},
        {"1.2.3", '.'},
        {"1,2,3", ','},
        {"1e5.5", '.'},
        {"1.5 e3", '.'},
        {"1.5e 3", '.'},
        {"1d3", '.'},
        {"inf", '.'},
        {"INF", '.'},
        {"nan", '.'},
        {"0x10", '.'},
        {"$10", '.'},
        {"1.5x", '.'},
        {"--1", '.'},
        {"+-1", '.'},
        {"- 1", '.'},
        {"\n1", '.'},
        {"1\n", '.'},
        {"1e309", '.'},       // beyond the double range
        {"-1e309", '.'},
        {"1.7976931348623159e308", '.'},
        {"1e99999999999999999999", '.'},
        {"0.0001e400000", '.'},
        {"1" "000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000", '.'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text='") + c.text + "' sep='" + c.sep + "'");
        EXPECT_EQ(ConvertErrorMessage([&] { plat::StrToFloat(c.text, c.sep); }),
                  std::string("'") + c.text + "' is not a valid floating point value");
    }
}

TEST(StrToFloat, MessageKeepsBlanks) {
    EXPECT_EQ(ConvertErrorMessage([] { plat::StrToFloat(" 1,000.5 ", '.'); }),
              "' 1,000.5 ' is not a valid floating point value");
    EXPECT_EQ(ConvertErrorMessage([] { plat::StrToFloat("", ','); }), "'' is not a valid floating point value");
}

// ---------------------------------------------------------------------------
// FloatToStr

TEST(FloatToStr, Values) {
    struct Case { double value; char sep; const char* text; };
    const Case cases[] = {
        {10.0, '.', "10"},
        {0.1 + 0.2, '.', "0.3"},
        {1.0 / 3, '.', "0.333333333333333"},
        {2.0 / 3, '.', "0.666666666666667"},
        {-2.0 / 3, '.', "-0.666666666666667"},
        {1234.5, ',', "1234,5"},
        {1234.5, '.', "1234.5"},
        {0.5, ',', "0,5"},
        {0.1, '.', "0.1"},
        {100.0, '.', "100"},
        {-1.5, '.', "-1.5"},
        {0.0001, '.', "0.0001"},
        {1e-5, '.', "0.00001"},
        {-1e-5, '.', "-0.00001"},
        {1.5e-5, '.', "0.000015"},
        {0.0000099999999999999995, '.', "0.00001"},  // 15 digits round up to 1E-5
        {1e-6, '.', "1E-6"},
        {1e-6, ',', "1E-6"},
        {9.9e-6, '.', "9.9E-6"},
        {-2.25e-7, '.', "-2.25E-7"},
        {1.5e20, '.', "1.5E20"},
        {1.5e20, ',', "1,5E20"},
        {1e15, '.', "1E15"},
        {-1e15, '.', "-1E15"},
        {1e16, '.', "1E16"},
        {1e100, '.', "1E100"},
        {1.25e-100, '.', "1.25E-100"},
        {1e14, '.', "100000000000000"},
        {123456789012345.0, '.', "123456789012345"},
        {999999999999999.0, '.', "999999999999999"},
        {999999999999999.9, '.', "1E15"},  // rounds to 16 integer digits
        {1234567890123456.0, '.', "1.23456789012346E15"},
        {12345678901234.5, '.', "12345678901234.5"},
        {1.7976931348623157e308, '.', "1.79769313486232E308"},
        {4.9406564584124654e-324, '.', "4.94065645841247E-324"},
        {0.0, '.', "0"},
        {-0.0, '.', "0"},
        {kNaN, '.', "NAN"},
        {-kNaN, '.', "NAN"},
        {kInf, '.', "INF"},
        {-kInf, '.', "-INF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("expected '") + c.text + "'");
        EXPECT_EQ(plat::FloatToStr(c.value, c.sep), c.text);
    }
}

TEST(FloatToStr, RoundTripsThroughStrToFloat) {
    const double values[] = {0.3, 1234.5, 1e-6, 1.5e20, -2.25e-7, 123456789012345.0, 0.00001};
    for (double v : values) {
        for (char sep : {'.', ','}) {
            SCOPED_TRACE(plat::FloatToStr(v, sep));
            EXPECT_EQ(plat::StrToFloat(plat::FloatToStr(v, sep), sep), v);
        }
    }
}

// ---------------------------------------------------------------------------
// Format

TEST(Format, Conversions) {
    const std::string name = "Rload";
    struct Case { std::string got; const char* expected; };
    const Case cases[] = {
        {plat::Format("%3.0f", {7.0}), "  7"},
        {plat::Format("%3.0f", {123.4}), "123"},
        {plat::Format("%3.0f", {12345.6}), "12346"},
        {plat::Format("%.2f mils", {3.14159}), "3.14 mils"},
        {plat::Format("%.2f mils", {-0.5}), "-0.50 mils"},
        {plat::Format("%5.1f%%", {12.34}), " 12.3%"},
        {plat::Format("%5.1f%%", {100.0}), "100.0%"},
        {plat::Format("%.4f Ohms", {1.5}), "1.5000 Ohms"},
        {plat::Format("%f", {1.0}), "1.000000"},
        {plat::Format("%F", {2.5}), "2.500000"},
        {plat::Format("%+.1f", {2.0}), "+2.0"},
        {plat::Format("% .1f", {2.0}), " 2.0"},
        {plat::Format("%08.2f", {-3.5}), "-0003.50"},
        {plat::Format("%-8.2f|", {3.5}), "3.50    |"},
        {plat::Format("%#.0f", {3.0}), "3."},
        {plat::Format("%e", {12345.678}), "1.234568e+04"},
        {plat::Format("%E", {12345.678}), "1.234568E+04"},
        {plat::Format("%.2e", {0.000123}), "1.23e-04"},
        {plat::Format("%g", {0.0001}), "0.0001"},
        {plat::Format("%g", {1234567.0}), "1.23457e+06"},
        {plat::Format("%G", {1e-10}), "1E-10"},
        {plat::Format("%#g", {1.0}), "1.00000"},
        {plat::Format("%.3g", {2.0 / 3}), "0.667"},
        {plat::Format("%d", {42}), "42"},
        {plat::Format("%i", {-42}), "-42"},
        {plat::Format("%5d", {-42}), "  -42"},
        {plat::Format("%-5d|", {42}), "42   |"},
        {plat::Format("%05d", {42}), "00042"},
        {plat::Format("%+d", {5}), "+5"},
        {plat::Format("% d", {5}), " 5"},
        {plat::Format("%.3d", {7}), "007"},
        {plat::Format("%d", {2147483647}), "2147483647"},
        {plat::Format("%d", {-2147483647 - 1}), "-2147483648"},
        {plat::Format("%d", {1234567890123L}), "1234567890123"},
        {plat::Format("%ld", {-7L}), "-7"},
        {plat::Format("%d", {4000000000u}), "4000000000"},
        {plat::Format("%u", {4000000000u}), "4000000000"},
        {plat::Format("%u", {-1}), "4294967295"},
        {plat::Format("%x", {255}), "ff"},
        {plat::Format("%X", {255}), "FF"},
        {plat::Format("%#x", {255}), "0xff"},
        {plat::Format("%08X", {0xBEEFu}), "0000BEEF"},
        {plat::Format("%x", {-1}), "ffffffff"},
        {plat::Format("%x", {-1L}), "ffffffffffffffff"},
        {plat::Format("%d", {static_cast<unsigned long long>(-1)}), "18446744073709551615"},
        {plat::Format("%c", {'A'}), "A"},
        {plat::Format("%3c|%-3c|", {'x', 'y'}), "  x|y  |"},
        {plat::Format("%s", {"abc"}), "abc"},
        {plat::Format("%s", {name}), "Rload"},
        {plat::Format("%s", {std::string("temp")}), "temp"},
        {plat::Format("%7s|", {"abc"}), "    abc|"},
        {plat::Format("%-7s|", {"abc"}), "abc    |"},
        {plat::Format("%.2s", {"abcdef"}), "ab"},
        {plat::Format("%s", {static_cast<const char*>(nullptr)}), ""},
        {plat::Format("%%", {}), "%"},
        {plat::Format("100%%", {}), "100%"},
        {plat::Format("plain text", {}), "plain text"},
        {plat::Format("", {}), ""},
        {plat::Format("%*d", {5, 42}), "   42"},
        {plat::Format("%-*d|", {4, 7}), "7   |"},
        {plat::Format("%*d|", {-4, 7}), "7   |"},
        {plat::Format("%.*f", {2, 3.14159}), "3.14"},
        {plat::Format("%s = %.4f Ohms (%d%%)", {"R1", 1.5, 5}), "R1 = 1.5000 Ohms (5%)"},
        {plat::Format("%d", {1, 2}), "1"},  // extra arguments are ignored
        {plat::Format("%f", {1.5f}), "1.500000"},
        {plat::Format("%d", {static_cast<short>(-3)}), "-3"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Format, NonFiniteFloatingValues) {
    const double negNaN = std::copysign(kNaN, -1.0);
    const double posNaN = std::copysign(kNaN, 1.0);
    struct Case { std::string got; const char* expected; };
    const Case cases[] = {
        {plat::Format("%f", {posNaN}), "+NAN"},
        {plat::Format("%f", {negNaN}), "-NAN"},
        {plat::Format("%f", {kInf}), "+INF"},
        {plat::Format("%f", {-kInf}), "-INF"},
        {plat::Format("%e", {kInf}), "+INF"},
        {plat::Format("%G", {negNaN}), "-NAN"},
        {plat::Format("%3.0f", {posNaN}), "+NAN"},
        {plat::Format("%8.2f", {kInf}), "    +INF"},
        {plat::Format("%8.2f|", {posNaN}), "    +NAN|"},
        {plat::Format("%-8.2f|", {-kInf}), "-INF    |"},
        {plat::Format("%08.2f", {kInf}), "    +INF"},  // padded like a string
        {plat::Format("%.1f", {-kInf}), "-INF"},      // precision does not cut
        {plat::Format("%5.1f%%", {kInf}), " +INF%"},
        {plat::Format("%.2f mils", {negNaN}), "-NAN mils"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Format, InvalidOrIncompatible) {
    auto message = [](const char* fmt) {
        return std::string("Format '") + fmt + "' invalid or incompatible with argument";
    };
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%d", {1.5}); }), message("%d"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%x", {1.5}); }), message("%x"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%f", {1}); }), message("%f"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%.2f mils", {"x"}); }), message("%.2f mils"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%s", {1}); }), message("%s"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%s", {1.0}); }), message("%s"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%d", {"12"}); }), message("%d"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%c", {"x"}); }), message("%c"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%f", {}); }), message("%f"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%d and %d", {1}); }), message("%d and %d"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%", {}); }), message("%"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("50%", {1}); }), message("50%"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%5", {1}); }), message("%5"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%q", {1}); }), message("%q"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%n", {1}); }), message("%n"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%p", {1}); }), message("%p"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%*d", {2.0, 1}); }), message("%*d"));
    EXPECT_EQ(ConvertErrorMessage([] { plat::Format("%999999999d", {1}); }), message("%999999999d"));
    // A plat::Exception, as every handler error.
    EXPECT_THROW(plat::Format("%d", {1.5}), plat::Exception);
}

TEST(Format, LeavesTheThreadLocaleAsItWas) {
    const locale_t before = uselocale(static_cast<locale_t>(0));
    plat::Format("%.3f", {1.25});
    EXPECT_EQ(uselocale(static_cast<locale_t>(0)), before);
    EXPECT_THROW(plat::Format("%d", {1.25}), ConvertError);
    EXPECT_EQ(uselocale(static_cast<locale_t>(0)), before);
}

TEST(Format, ConcurrentUse) {
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &failures] {
            for (int k = 0; k < 2000; ++k) {
                if (plat::Format("%.2f|%d", {t + 0.25, k}) != std::to_string(t) + ".25|" + std::to_string(k))
                    ++failures[static_cast<size_t>(t)];
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int f : failures) EXPECT_EQ(f, 0);
}

// ---------------------------------------------------------------------------
// Locale independence

// Sets the process locale to a decimal-comma locale when one is installed and
// restores "C" on destruction.
class CommaLocale {
public:
    CommaLocale() {
        const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro", "fr_FR.UTF-8",
                               "fr_FR.utf8", "fr_FR", "nl_NL.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8"};
        for (const char* n : names) {
            if (std::setlocale(LC_ALL, n) != nullptr) {
                if (std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                    name_ = n;
                    return;
                }
                std::setlocale(LC_ALL, "C");
            }
        }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool active() const { return !name_.empty(); }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

TEST(LocaleIndependence, CommaProcessLocaleDoesNotLeakIn) {
    CommaLocale locale;
    if (!locale.active()) GTEST_SKIP() << "no decimal-comma locale installed";
    SCOPED_TRACE("process locale " + locale.name());

    // The locale is really in effect for the C library...
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    ASSERT_STREQ(buf, "1,5");

    // ...but not for Format,
    EXPECT_EQ(plat::Format("%.4f Ohms", {1.5}), "1.5000 Ohms");
    EXPECT_EQ(plat::Format("%5.1f%%", {12.34}), " 12.3%");
    EXPECT_EQ(plat::Format("%e", {12345.678}), "1.234568e+04");
    EXPECT_EQ(plat::Format("%g", {0.5}), "0.5");
    EXPECT_EQ(plat::Format("%d", {1234567}), "1234567");
    // ...nor StrToFloat,
    EXPECT_EQ(plat::StrToFloat("1.5", '.'), 1.5);
    EXPECT_EQ(plat::StrToFloat("1,5", ','), 1.5);
    EXPECT_THROW(plat::StrToFloat("1,5", '.'), ConvertError);
    EXPECT_THROW(plat::StrToFloat("1.5", ','), ConvertError);
    EXPECT_EQ(plat::StrToFloat("2.5e3", '.'), 2500.0);
    // ...nor FloatToStr,
    EXPECT_EQ(plat::FloatToStr(1234.5, '.'), "1234.5");
    EXPECT_EQ(plat::FloatToStr(1.5e20, '.'), "1.5E20");
    // ...nor the rounding.
    EXPECT_EQ(plat::RoundHalfAway(2.675, 2), 2.68);

    // And the thread is back in the comma locale afterwards.
    std::snprintf(buf, sizeof buf, "%.1f", 2.5);
    EXPECT_STREQ(buf, "2,5");
}

// ---------------------------------------------------------------------------
// Text helpers

TEST(CommaFixup, FirstDotOnly) {
    struct Case { const char* text; bool comma; const char* expected; };
    const Case cases[] = {
        {"1.5", true, "1,5"},
        {"1.5", false, "1.5"},
        {"1.234.5", true, "1,234.5"},
        {"1.234.5", false, "1.234.5"},
        {"12.50 mils. ok", true, "12,50 mils. ok"},
        {"1.5E-6", true, "1,5E-6"},
        {"abc", true, "abc"},
        {"", true, ""},
        {".", true, ","},
        {"1,5", true, "1,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plat::CommaFixup(c.text, c.comma), c.expected);
    }
}

TEST(Replace, FirstAndAll) {
    struct Case { const char* s; const char* from; const char* to; const char* first; const char* all; };
    const Case cases[] = {
        {"aaa", "a", "b", "baa", "bbb"},
        {"aaaa", "aa", "a", "aaa", "aa"},     // non-overlapping, left to right
        {"aaa", "aa", "x", "xa", "xa"},
        {"abc", "b", "bb", "abbc", "abbc"},   // inserted text is not rescanned
        {"aaa", "a", "aa", "aaaa", "aaaaaa"},
        {"abc", "x", "y", "abc", "abc"},
        {"", "a", "b", "", ""},
        {"abc", "", "x", "abc", "abc"},       // empty pattern: unchanged
        {"a.b.c", ".", "", "ab.c", "abc"},
        {"a.b.c", ".", ",", "a,b.c", "a,b,c"},
        {"%1 and %1", "%1", "R2", "R2 and %1", "R2 and R2"},
        {"abc", "abc", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.s) + " / " + c.from + " -> " + c.to);
        EXPECT_EQ(plat::ReplaceFirst(c.s, c.from, c.to), c.first);
        EXPECT_EQ(plat::ReplaceAll(c.s, c.from, c.to), c.all);
    }
}

// ---------------------------------------------------------------------------
// Rounding

TEST(Rounding, HalfAway) {
    struct Case { double v; int decimals; double expected; };
    const Case cases[] = {
        {2.675, 2, 2.68},
        {1.005, 2, 1.01},
        {-0.125, 2, -0.13},
        {0.125, 2, 0.13},
        {0.135, 2, 0.14},
        {2.5, 0, 3.0},
        {3.5, 0, 4.0},
        {-2.5, 0, -3.0},
        {0.5, 0, 1.0},
        {0.4, 0, 0.0},
        {1.45, 1, 1.5},
        {1.44999, 1, 1.4},
        {9.995, 2, 10.0},
        {-9.995, 2, -10.0},
        {0.005, 2, 0.01},
        {0.0049, 2, 0.0},
        {123.456, 10, 123.456},
        {1.23456789012345, 10, 1.2345678901},
        {0.00000000005, 10, 0.0000000001},
        {1e20, 2, 1e20},
        {1.5, 1, 1.5},
        {1250.0, -2, 1300.0},
        {4.9406564584124654e-324, 2, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(plat::Format("%.17g to %d", {c.v, c.decimals}));
        EXPECT_EQ(plat::RoundHalfAway(c.v, c.decimals), c.expected);
    }
}

TEST(Rounding, HalfEven) {
    struct Case { double v; int decimals; double expected; };
    const Case cases[] = {
        {0.125, 2, 0.12},
        {0.135, 2, 0.14},
        {-0.125, 2, -0.12},
        {2.5, 0, 2.0},
        {3.5, 0, 4.0},
        {-2.5, 0, -2.0},
        {0.5, 0, 0.0},
        {1.5, 0, 2.0},
        {2.675, 2, 2.68},
        {2.665, 2, 2.66},
        {1.005, 2, 1.0},
        {1.015, 2, 1.02},
        {0.005, 2, 0.0},
        {0.015, 2, 0.02},
        {0.1251, 2, 0.13},
        {9.995, 2, 10.0},
        {0.00000000005, 10, 0.0},
        {0.00000000015, 10, 0.0000000002},
        {123.456, 10, 123.456},
        {1250.0, -2, 1200.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(plat::Format("%.17g to %d", {c.v, c.decimals}));
        EXPECT_EQ(plat::RoundHalfEven(c.v, c.decimals), c.expected);
    }
}

TEST(Rounding, NonFiniteAndZero) {
    EXPECT_TRUE(std::isnan(plat::RoundHalfEven(kNaN, 2)));
    EXPECT_TRUE(std::isnan(plat::RoundHalfAway(kNaN, 2)));
    EXPECT_EQ(plat::RoundHalfEven(kInf, 2), kInf);
    EXPECT_EQ(plat::RoundHalfAway(-kInf, 0), -kInf);
    // A result of zero is +0, so it never shows as "-0.00".
    EXPECT_FALSE(std::signbit(plat::RoundHalfAway(-0.001, 2)));
    EXPECT_FALSE(std::signbit(plat::RoundHalfEven(-0.5, 0)));
    EXPECT_FALSE(std::signbit(plat::RoundHalfEven(-0.0, 2)));
    EXPECT_EQ(plat::Format("%.2f", {plat::RoundHalfAway(-0.001, 2)}), "0.00");
}

TEST(Rounding, ResultsPrintAsTyped) {
    EXPECT_EQ(plat::FloatToStr(plat::RoundHalfAway(2.675, 2), '.'), "2.68");
    EXPECT_EQ(plat::FloatToStr(plat::RoundHalfAway(0.1 + 0.2, 1), '.'), "0.3");
    EXPECT_EQ(plat::FloatToStr(plat::RoundHalfEven(1.0 / 3, 4), '.'), "0.3333");
    EXPECT_EQ(plat::FloatToStr(plat::RoundHalfEven(2.0 / 3, 10), '.'), "0.6666666667");
}

// ---------------------------------------------------------------------------
// Date and time

std::tm MakeTm(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(TimeToText, TwelveHourClock) {
    struct Case { int h, m, s; const char* expected; };
    const Case cases[] = {
        {13, 5, 9, "1:05:09 PM"},
        {0, 0, 0, "12:00:00 AM"},
        {0, 30, 15, "12:30:15 AM"},
        {1, 0, 0, "1:00:00 AM"},
        {9, 7, 3, "9:07:03 AM"},
        {11, 59, 59, "11:59:59 AM"},
        {12, 0, 0, "12:00:00 PM"},
        {12, 30, 0, "12:30:00 PM"},
        {23, 59, 59, "11:59:59 PM"},
        {10, 10, 10, "10:10:10 AM"},
        {22, 0, 1, "10:00:01 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(plat::TimeToText(MakeTm(2026, 1, 1, c.h, c.m, c.s)), c.expected);
    }
}

TEST(DateToText, MonthDayYear) {
    struct Case { int y, mo, d; const char* expected; };
    const Case cases[] = {
        {2026, 12, 1, "12/1/2026"},
        {1999, 1, 5, "1/5/1999"},
        {2024, 2, 29, "2/29/2024"},
        {2000, 10, 31, "10/31/2000"},
        {10, 1, 1, "1/1/0010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(plat::DateToText(MakeTm(c.y, c.mo, c.d, 12, 0, 0)), c.expected);
    }
}

}  // namespace
