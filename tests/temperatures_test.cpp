// The temperature rise and ambient temperature of the Options column: their limits,
// Fahrenheit labels, bars, the conductor temperature and the exit handlers.
#include <gtest/gtest.h>

#include <string>

#include "app/calculator_table.h"
#include "driver_fixture.h"
#include "platform/text_number.h"

using testing_support::InstalledStore;
using testing_support::SolveCounter;
using testing_support::Started;

namespace {

const char* kRiseMax = "message: Maximum temperature rise can't be greater than 200C";
const char* kRiseMin = "message: Minimum temperature rise can't be less than 0C";
const char* kAmbientMax = "message: Maximum ambient temperature can't be greater than 200C";
const char* kAmbientMin = "message: Minimum ambient temperature can't be less than -80C";

std::unique_ptr<app::Driver> StartedWith(const char* separator, const char* program = "17") {
    app::DriverOptions options{InstalledStore({{"Program", program}})};
    options.decimal = separator;
    return Started(options);
}

// Texts are written with "."; under the decimal comma the first "." becomes ",".
std::string In(const std::string& text, const char* separator) { return plat::CommaFixup(text, *separator == ','); }

}  // namespace

TEST(Temperatures, LimitsResetTheFieldAndSetBarAndFahrenheit) {
    struct Case {
        const char* field;
        const char* typed;
        const char* text;     // the field after Solve
        const char* message;  // nullptr: none
        int bar;
        const char* fahrenheit;
    } cases[] = {
        {"Edit1", "200", "200", nullptr, 200, "360.0"},
        {"Edit1", "200.1", "200", kRiseMax, 200, "360.0"},
        {"Edit1", "0", "1", kRiseMin, 1, "1.8"},
        {"Edit1", "-5", "1", kRiseMin, 1, "1.8"},
        {"Edit1", "12.9", "12.9", nullptr, 12, "23.2"},
        {"Edit1", "1e300", "200", kRiseMax, 200, "360.0"},
        {"Edit2", "-80", "-80", nullptr, -80, "-112.0"},
        {"Edit2", "-81", "-80", kAmbientMin, -80, "-112.0"},
        {"Edit2", "200", "200", nullptr, 200, "392.0"},
        {"Edit2", "200.5", "200", kAmbientMax, 200, "392.0"},
        {"Edit2", "-10.7", "-10.7", nullptr, -10, "12.7"},
        {"Edit2", "-1e300", "-80", kAmbientMin, -80, "-112.0"},
    };
    for (const char* separator : {".", ","}) {
        auto d = StartedWith(separator);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(separator) + " " + c.field + " " + c.typed);
            const bool rise = std::string(c.field) == "Edit1";
            d->Events().Clear();
            d->Type(c.field, In(c.typed, separator));
            d->Click("Button1");
            EXPECT_EQ(d->Query("text", c.field), In(c.text, separator));
            if (c.message) {
                EXPECT_EQ(d->Events().Lines(), std::vector<std::string>{c.message});
            } else {
                EXPECT_TRUE(d->Events().Lines().empty());
            }
            EXPECT_EQ(d->Query("position", rise ? "ProgressBar1" : "ProgressBar2"), std::to_string(c.bar));
            EXPECT_EQ(d->Query("caption", rise ? "Label2" : "Label4"), In(c.fahrenheit, separator));
        }
    }
}

TEST(Temperatures, ConductorTemperatureShowsOnlyOnConductorAndViaProperties) {
    for (const char* separator : {".", ","}) {
        auto d = StartedWith(separator, "0");
        for (const auto& calc : app::Calculators()) {
            SCOPED_TRACE(std::string(separator) + " tab " + std::to_string(calc.index));
            d->Select("TabControl1", calc.index);
            const bool shown = calc.index == 2 || calc.index == 17;
            EXPECT_EQ(d->Query("caption", "Label2"), In("36.0", separator));
            EXPECT_EQ(d->Query("caption", "Label4"), In("71.6", separator));
            EXPECT_EQ(d->Query("caption", "Label27"), shown ? In("42.0", separator) : "N/A");
            EXPECT_EQ(d->Query("caption", "Label28"), shown ? In("107.6", separator) : "N/A");
        }
        EXPECT_DOUBLE_EQ(d->Form1().ConductorTemp, 42.0);
    }
}

TEST(Temperatures, LeavingAFieldUpdatesItsOwnLabelAndBarWithoutSolving) {
    struct Case {
        const char* left;  // the control the focus leaves
        const char* field;
        const char* typed;
        const char* label, *fahrenheit;
        const char* bar;
        const char* position;
    } cases[] = {
        {"Edit1", "Edit1", "30", "Label2", "54.0", "ProgressBar1", "30"},
        {"Edit1", "Edit1", "250", "Label2", "360.0", "ProgressBar1", "200"},
        {"Edit2", "Edit2", "30.5", "Label4", "86.9", "ProgressBar2", "30"},
        {"UpDown2", "Edit2", "-90", "Label4", "-112.0", "ProgressBar2", "-80"},
    };
    auto d = StartedWith(".");
    SolveCounter counter(d->Form1());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        d->Type(c.field, c.typed);
        d->Exit(c.left);
        EXPECT_EQ(d->Query("caption", c.label), c.fahrenheit);
        EXPECT_EQ(d->Query("position", c.bar), c.position);
        EXPECT_EQ(counter.Total(), 0);
        EXPECT_EQ(d->Query("caption", "Label27"), "42.0");  // the conductor temperature waits for Solve
    }
}

TEST(Temperatures, TextThatIsNoNumberRaisesTheConversionErrorAndKeepsTheValue) {
    struct Case {
        const char* field;
        const char* typed;
        const char* error;
    } cases[] = {
        {"Edit1", "abc", "error: 'abc' is not a valid floating point value"},
        {"Edit1", "", "error: '' is not a valid floating point value"},
        {"Edit2", "1.5", "error: '1.5' is not a valid floating point value"},  // under the comma
    };
    auto d = StartedWith(",");
    SolveCounter counter(d->Form1());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        for (bool solve : {false, true}) {
            d->Type("Edit1", "20");
            d->Type("Edit2", "22");
            d->Click("Button1");
            counter.runs.clear();
            d->Events().Clear();
            d->Type(c.field, c.typed);
            if (solve) d->Click("Button1");
            else d->Exit(c.field);
            EXPECT_EQ(d->Events().Lines(), std::vector<std::string>{c.error});
            EXPECT_EQ(counter.Total(), 0);
            EXPECT_DOUBLE_EQ(d->Form1().TempRise, 20);
            EXPECT_DOUBLE_EQ(d->Form1().AmbientTemp, 22);
        }
    }
}
