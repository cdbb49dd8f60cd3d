// Min Conductor Spacing: every cell of both tables in both decimal conventions, the rule
// above 500 V, the 501 V check however the run starts, the voltage field's enabling, the
// device pictures, the unit switch and the group handlers that solve without Solve.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "driver_fixture.h"
#include "platform/text_number.h"

using testing_support::Local;
using testing_support::KeyAfter;
using testing_support::SolveCounter;
using testing_support::StartedOn;
using Texts = std::vector<std::string>;

namespace {

constexpr int kTab = 10;
constexpr int kAbove500 = 9;

std::unique_ptr<app::Driver> OnSpacing(const char* units = "0", const char* decimal = ".") {
    return StartedOn(kTab, decimal, {{"Units", units}});
}

// The standard's values by range (rows) and type B1, B2, B3, B4, A5, A6, A7 (columns).
const double kMils[9][7] = {
    {1.97, 3.94, 3.94, 1.97, 5.12, 5.12, 5.12},        {1.97, 3.94, 3.94, 1.97, 5.12, 9.84, 5.12},
    {3.94, 23.62, 23.62, 5.12, 5.12, 15.75, 5.12},     {3.94, 23.62, 59.06, 5.12, 5.12, 19.69, 5.12},
    {7.87, 23.62, 125.98, 15.75, 15.75, 31.5, 15.75},  {7.87, 49.21, 125.98, 15.75, 15.75, 31.5, 15.75},
    {7.87, 49.21, 251.97, 15.75, 15.75, 31.5, 15.75},  {7.87, 49.21, 492.13, 15.75, 15.75, 31.5, 31.5},
    {9.84, 98.43, 492.13, 31.5, 31.5, 59.06, 31.5},
};
const double kMm[9][7] = {
    {0.05, 0.1, 0.1, 0.05, 0.13, 0.13, 0.13},  {0.05, 0.1, 0.1, 0.05, 0.13, 0.25, 0.13},
    {0.1, 0.6, 0.6, 0.13, 0.13, 0.4, 0.13},    {0.1, 0.6, 1.5, 0.13, 0.13, 0.5, 0.13},
    {0.2, 0.6, 3.2, 0.4, 0.4, 0.8, 0.4},       {0.2, 1.25, 3.2, 0.4, 0.4, 0.8, 0.4},
    {0.2, 1.25, 6.4, 0.4, 0.4, 0.8, 0.4},      {0.2, 1.25, 12.5, 0.4, 0.4, 0.8, 0.8},
    {0.25, 2.5, 12.5, 0.8, 0.8, 1.5, 0.8},
};

}  // namespace

TEST(ConductorSpacing, EveryCellOfBothTablesAndItsCommaTwin) {
    for (const char* units : {"0", "1"}) {
        for (const char* decimal : {".", ","}) {
            auto d = OnSpacing(units, decimal);
            const bool metric = *units == '1';
            for (int type = 0; type < 7; ++type) {
                d->Select("RadioGroup10", type);
                for (int range = 0; range < 9; ++range) {
                    d->Select("RadioGroup9", range);
                    const double value = metric ? kMm[range][type] : kMils[range][type];
                    const std::string expected = plat::Format(metric ? "%.2f mm" : "%.2f mils", {value});
                    EXPECT_EQ(d->Query("text", "Edit51"), Local(*d, expected))
                        << units << " '" << decimal << "' range " << range << " type " << type;
                }
            }
            EXPECT_TRUE(d->Events().Lines().empty());
        }
    }
}

TEST(ConductorSpacing, RuleAboveFiveHundredVoltsPerType) {
    struct Case {
        const char* volts;
        Texts mils, mm;  // B1 to A7
    } cases[] = {
        {"501",
         {"9.9409", "98.6220", "493.1102", "31.6161", "31.6161", "59.1752", "31.6161"},
         {"0.2525", "2.5050", "12.5250", "0.8031", "0.8031", "1.5030", "0.8031"}},
        {"750",
         {"34.4487", "147.6377", "738.1890", "61.5136", "61.5136", "89.0726", "61.5136"},
         {"0.8750", "3.7500", "18.7500", "1.5625", "1.5625", "2.2625", "1.5625"}},
        {"2500.5",
         {"206.7417", "492.2236", "2461.1221", "271.6961", "271.6961", "299.2552", "271.6961"},
         {"5.2512", "12.5025", "62.5125", "6.9015", "6.9015", "7.6015", "6.9015"}},
    };
    for (const char* units : {"0", "1"}) {
        for (const char* decimal : {".", ","}) {
            auto d = OnSpacing(units, decimal);
            d->Select("RadioGroup9", kAbove500);
            for (const Case& c : cases) {
                d->Type("Edit79", Local(*d, c.volts));
                for (int type = 0; type < 7; ++type) {
                    d->Select("RadioGroup10", type);
                    d->Enter("Edit79");
                    const std::string expected = *units == '1' ? c.mm[type] + " mm" : c.mils[type] + " mils";
                    EXPECT_EQ(d->Query("text", "Edit51"), Local(*d, expected))
                        << units << " '" << decimal << "' " << c.volts << " type " << type;
                }
            }
            EXPECT_TRUE(d->Events().Lines().empty());
        }
    }
}

TEST(ConductorSpacing, VoltageBelow501IsResetWhicheverWayTheRunStarts) {
    const Texts oneMessage = {"message: Voltage must be equal to or greater than 501V"};
    for (const char* decimal : {".", ","}) {
        SCOPED_TRACE(decimal);
        // By Enter, on "> 500V"; 500 < V < 501 is below the limit too.
        for (const char* low : {"400", "500.5"}) {
            auto d = OnSpacing("0", decimal);
            d->Select("RadioGroup9", kAbove500);
            d->Type("Edit79", Local(*d, low));
            d->Events().Clear();
            d->Enter("Edit79");
            EXPECT_EQ(d->Events().Lines(), oneMessage) << low;
            EXPECT_EQ(d->Query("text", "Edit79"), "501");
            EXPECT_EQ(d->Query("text", "Edit51"), Local(*d, "9.9409 mils"));
        }
        // By a group click with the low value left in the field: the new range's cell.
        auto d = OnSpacing("1", decimal);
        d->Select("RadioGroup9", kAbove500);
        d->Type("Edit79", "12");
        d->Events().Clear();
        d->Select("RadioGroup9", 3);
        EXPECT_EQ(d->Events().Lines(), oneMessage);
        EXPECT_EQ(d->Query("text", "Edit79"), "501");
        EXPECT_EQ(d->Query("text", "Edit51"), Local(*d, "0.10 mm"));
        // And by a click on the device type.
        d->Select("RadioGroup9", kAbove500);
        d->Type("Edit79", "0");
        d->Events().Clear();
        d->Select("RadioGroup10", 2);
        EXPECT_EQ(d->Events().Lines(), oneMessage);
        EXPECT_EQ(d->Query("text", "Edit79"), "501");
        EXPECT_EQ(d->Query("text", "Edit51"), Local(*d, "12.5250 mm"));
    }
    // A group click runs the routine without Solve's temperature steps, but the run after
    // the reset is a whole Solve: when its temperature step fails, that fault ends the
    // click's run too, and no result is written.
    auto d = OnSpacing();
    d->Get<plat::Edit>("Edit1").SetText("abc");  // typed on another calculator; disabled here
    d->Select("RadioGroup9", kAbove500);
    d->Type("Edit79", "12");
    d->Get<plat::Edit>("Edit51").SetText("old");
    d->Events().Clear();
    d->Select("RadioGroup10", 3);
    EXPECT_EQ(d->Events().Lines(), (Texts{oneMessage[0], "error: 'abc' is not a valid floating point value"}));
    EXPECT_EQ(d->Query("text", "Edit79"), "501");
    EXPECT_EQ(d->Query("text", "Edit51"), "old");
}

TEST(ConductorSpacing, VoltageThatIsNotANumberStopsTheRunBeforeTheResult) {
    auto d = OnSpacing();
    d->Select("RadioGroup9", kAbove500);
    d->Type("Edit79", "1kV");
    d->Select("RadioGroup9", 1);  // read on every run, whatever the range
    EXPECT_EQ(d->Events().Lines(), Texts{"error: '1kV' is not a valid floating point value"});
    EXPECT_EQ(d->Query("text", "Edit51"), "9.9409 mils");
}

TEST(ConductorSpacing, VoltageFieldEnabledOnlyAboveFiveHundredVolts) {
    auto d = OnSpacing();
    EXPECT_EQ(d->Query("enabled", "Edit79"), "false");
    EXPECT_EQ(d->Query("enabled", "Label21"), "false");
    for (int range : {kAbove500, 0, 8, kAbove500, 4}) {
        d->Select("RadioGroup9", range);
        const char* expected = range == kAbove500 ? "true" : "false";
        EXPECT_EQ(d->Query("enabled", "Edit79"), expected) << range;
        EXPECT_EQ(d->Query("enabled", "Label21"), expected) << range;
    }
}

TEST(ConductorSpacing, EachTypeShowsItsPictureAndOnlyB3TheAltitudeNote) {
    const char* shownByType[] = {"Image38", "Image39", "Image39", "Image37", "Image40", "Image41", "Image42"};
    auto d = OnSpacing();
    EXPECT_EQ(d->Query("visible", "Image38"), "true");
    for (int type : {6, 5, 4, 3, 2, 1, 0, 2}) {
        d->Select("RadioGroup10", type);
        for (const char* picture : {"Image37", "Image38", "Image39", "Image40", "Image41", "Image42"}) {
            const bool shown = std::string(picture) == shownByType[type];
            EXPECT_EQ(d->Query("visible", picture), shown ? "true" : "false") << type << " " << picture;
        }
        EXPECT_EQ(d->Query("visible", "Label168"), type == 2 ? "true" : "false") << type;
    }
    EXPECT_EQ(d->Query("caption", "Label168"), "+3050m");
}

TEST(ConductorSpacing, GroupsRunTheSolveRoutineWithoutSolve) {
    auto d = OnSpacing();
    SolveCounter counter(d->Form1());
    d->Select("RadioGroup9", 2);
    d->Select("RadioGroup10", 1);
    EXPECT_EQ(counter.Total(), 0);
    EXPECT_EQ(d->Query("text", "Edit51"), "23.62 mils");
    // Enter in the voltage runs Solve.
    d->Select("RadioGroup9", kAbove500);
    d->Enter("Edit79");
    EXPECT_EQ(counter.runs[kTab], 1);
    // The Enter character is not swallowed: it reaches the field.
    EXPECT_EQ(KeyAfter(d->Find("Edit79"), plat::EventKind::KeyPress, 13), 13);
}

TEST(ConductorSpacing, UnitSwitchKeepsTheVoltageAndRewritesTheResult) {
    for (const char* decimal : {".", ","}) {
        auto d = OnSpacing("0", decimal);
        d->Select("RadioGroup9", kAbove500);
        d->Select("RadioGroup10", 2);
        d->Type("Edit79", "1000");
        d->Enter("Edit79");
        EXPECT_EQ(d->Query("text", "Edit51"), Local(*d, "984.2520 mils"));
        d->Select("RadioGroup6", 1);
        EXPECT_EQ(d->Query("text", "Edit79"), "1000");
        EXPECT_EQ(d->Query("text", "Edit51"), Local(*d, "25.0000 mm"));
        d->Select("RadioGroup6", 0);
        EXPECT_EQ(d->Query("text", "Edit51"), Local(*d, "984.2520 mils"));
    }
}

TEST(ConductorSpacing, SetupStepKeepsGroupsVoltageAndResult) {
    auto d = OnSpacing();
    d->Select("RadioGroup9", kAbove500);
    d->Select("RadioGroup10", 5);
    d->Type("Edit79", "750");
    d->Enter("Edit79");
    d->Select("TabControl1", 2);
    d->Select("TabControl1", kTab);
    EXPECT_EQ(d->Query("index", "RadioGroup9"), "9");
    EXPECT_EQ(d->Query("index", "RadioGroup10"), "5");
    EXPECT_EQ(d->Query("text", "Edit79"), "750");
    EXPECT_EQ(d->Query("text", "Edit51"), "89.0726 mils");
    EXPECT_EQ(d->Query("visible", "Image41"), "true");
    EXPECT_EQ(d->Query("enabled", "RadioGroup3"), "false");
    EXPECT_EQ(d->Query("index", "RadioGroup3"), "-1");
    EXPECT_TRUE(d->Events().Lines().empty());

    d->Click("Button11");
    EXPECT_EQ(d->Events().Lines(), Texts{"open: https://www.ipc-standards.example"});
    EXPECT_EQ(d->Query("hint", "Button11"), "Click for internet resource.");
}
