// PDN Calculator: target impedance and plane capacitance in both unit systems, its three
// input checks, "DC", the spin buttons and the unit switch round trip.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "driver_fixture.h"

using testing_support::SolveCounter;
using testing_support::StartedOn;
using testing_support::TextsOf;
using Texts = std::vector<std::string>;

namespace {

const Texts kOutputs = {"Edit109", "Edit230", "Edit235"};

}  // namespace

TEST(Pdn, ResultsInBothUnitSystemsAndUnderTheComma) {
    struct Case {
        const char* decimal;
        int units;
        std::vector<std::pair<const char*, const char*>> inputs;
        Texts outputs;
    } cases[] = {
        {".", 0, {}, {"0.2500 Ohms", "33120.00 pF", "4.8054 Ohms"}},
        {".", 1, {}, {"0.2500 Ohms", "33120.00 pF", "4.8054 Ohms"}},
        {",", 0, {}, {"0,2500 Ohms", "33120,00 pF", "4,8054 Ohms"}},
        {".", 0, {{"Edit105", "3.3"}, {"Edit107", "3"}, {"Edit108", "10"}, {"Edit110", "25"}, {"Edit228", "10"},
                  {"Edit229", "4"}, {"Edit234", "100"}},
         {"0.0396 Ohms", "2587.50 pF", "0.6151 Ohms"}},
        // 6451.6 sq mm is just under 10 sq in by the stored factor 0.00155
        {".", 1, {{"Edit228", "6451.6"}, {"Edit229", "0.1016"}}, {"0.2500 Ohms", "2587.49 pF", "61.5093 Ohms"}},
        {".", 0, {{"Edit107", "0"}}, {"0.0000 Ohms", "33120.00 pF", "4.8054 Ohms"}},
    };
    for (const Case& c : cases) {
        auto d = StartedOn(13, c.decimal);
        if (c.units == 1) d->Select("RadioGroup6", 1);
        for (auto [field, text] : c.inputs) d->Type(field, text);
        d->Click("Button1");
        EXPECT_EQ(TextsOf(*d, kOutputs), c.outputs) << c.decimal << c.units;
        EXPECT_TRUE(d->Events().Lines().empty());
    }
}

TEST(Pdn, InputChecksResetAndComputeWithTheReset) {
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
        const char* reset;
        Texts outputs;
    } cases[] = {
        {"Edit110", "0", "Transient current percentage can't be <= 0", "1", {"12.5000 Ohms", "33120.00 pF", "4.8054 Ohms"}},
        {"Edit107", "-1", "Maximum AC ripple percentage can't be < 0", "0", {"0.0000 Ohms", "33120.00 pF", "4.8054 Ohms"}},
        // Er below 1 solves again at once with 1: one message, the results of Er 1.
        {"Edit7", "0.5", "Minimum dielectric constant value can't be less than 1", "1",
         {"0.2500 Ohms", "7200.00 pF", "22.1049 Ohms"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto d = StartedOn(13);
        d->Type(c.field, c.typed);
        d->Enter(c.field);
        EXPECT_EQ(d->Events().Lines(), Texts{std::string("message: ") + c.message});
        EXPECT_EQ(d->Query("text", c.field), c.reset);
        EXPECT_EQ(TextsOf(*d, kOutputs), c.outputs);
    }
    auto d = StartedOn(13);
    d->Type("Edit7", "1");
    d->Enter("Edit7");
    EXPECT_TRUE(d->Events().Lines().empty()) << "Er 1 passes";
}

TEST(Pdn, DcHidesTheReactanceWithoutSolvingAndClearingItSolvesAtOneMegahertz) {
    auto d = StartedOn(13);
    d->Type("Edit234", "10");
    d->Enter("Edit234");
    SolveCounter counter(d->Form1());
    d->Click("CheckBox4");
    EXPECT_EQ(counter.Total(), 0);
    EXPECT_EQ(d->Query("text", "Edit234"), "DC");
    EXPECT_EQ(d->Query("enabled", "Edit234"), "false");
    for (const char* hidden : {"Label295", "Edit235", "Edit233"}) EXPECT_EQ(d->Query("visible", hidden), "false");
    counter.runs.clear();
    d->Click("CheckBox4");
    EXPECT_EQ(counter.runs[13], 1);
    EXPECT_EQ(d->Query("text", "Edit234"), "1");
    EXPECT_EQ(d->Query("enabled", "Edit234"), "true");
    for (const char* shown : {"Label295", "Edit235", "Edit233"}) EXPECT_EQ(d->Query("visible", shown), "true");
}

TEST(Pdn, DcLeavesTheReactanceOutOfTheRun) {
    auto d = StartedOn(13);
    d->Click("CheckBox4");
    d->Type("Edit228", "32");
    d->Enter("Edit228");
    EXPECT_EQ(TextsOf(*d, kOutputs), (Texts{"0.2500 Ohms", "16560.00 pF", "4.8054 Ohms"}));
    EXPECT_TRUE(d->Events().Lines().empty());
}

// Each spin click solves before and after the field shows its new value; the transient
// percentage stops at 1.
TEST(Pdn, SpinButtons) {
    auto d = StartedOn(13);
    SolveCounter counter(d->Form1());
    d->Spin("UpDown4", true);
    EXPECT_EQ(d->Query("text", "Edit107"), "6");
    EXPECT_EQ(counter.runs[13], 2);
    auto& transient = d->Get<plat::UpDown>("UpDown5");
    d->Act([&] { transient.SetPosition(1); });
    d->Spin("UpDown5", false);
    EXPECT_EQ(d->Query("text", "Edit110"), "1");
    EXPECT_EQ(d->Query("position", "UpDown5"), "1");
}

TEST(Pdn, UnitSwitchRoundTripOfAreaAndDistance) {
    auto d = StartedOn(13);
    d->Select("RadioGroup6", 1);
    EXPECT_EQ(TextsOf(*d, {"Edit228", "Edit231", "Edit229", "Edit232"}), (Texts{"41290.3226", "Sq.mm", "0.0508", "mm"}));
    d->Select("RadioGroup6", 0);
    EXPECT_EQ(TextsOf(*d, {"Edit228", "Edit231", "Edit229", "Edit232"}), (Texts{"64", "Sq.In", "2", "mils"}));
}

// A fault met in the run that an Er below 1 starts again ends both runs: it is told once.
TEST(Pdn, FaultsLeaveTheLaterResults) {
    struct Case {
        const char* field;
        const char* typed;
        const char* er;  // nullptr: Edit7 as it stands
        const char* error;
        Texts outputs;
    } cases[] = {
        {"Edit108", "0", nullptr, "error: Floating point division by zero", {"old", "old", "old"}},
        {"Edit229", "0", nullptr, "error: Floating point division by zero", {"0.2500 Ohms", "old", "old"}},
        {"Edit234", "x", nullptr, "error: 'x' is not a valid floating point value", {"0.2500 Ohms", "33120.00 pF", "old"}},
        {"Edit229", "0", "0.5", "error: Floating point division by zero", {"0.2500 Ohms", "old", "old"}},
        {"Edit228", "x", "0.5", "error: 'x' is not a valid floating point value", {"0.2500 Ohms", "old", "old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + (c.er ? " with Er reset" : ""));
        auto d = StartedOn(13);
        for (const std::string& output : kOutputs) d->Get<plat::Edit>(output).SetText("old");
        Texts events;
        if (c.er) {
            d->Type("Edit7", c.er);
            events.push_back("message: Minimum dielectric constant value can't be less than 1");
        }
        events.push_back(c.error);
        d->Type(c.field, c.typed);
        d->Enter(c.field);
        EXPECT_EQ(d->Events().Lines(), events);
        EXPECT_EQ(TextsOf(*d, kOutputs), c.outputs);
    }
}

TEST(Pdn, SetupStepShowsTheSubstrateBoxAndKeepsThePanel) {
    for (auto [decimal, solves] : {std::pair{".", 2}, std::pair{",", 3}}) {
        auto d = StartedOn(13, decimal);
        d->Click("CheckBox4");
        d->Act([&] { d->Form1().GroupBox9.visible = false; });
        d->Select("TabControl1", 2);
        SolveCounter counter(d->Form1());
        d->Select("TabControl1", 13);
        EXPECT_EQ(counter.runs[13], solves);
        EXPECT_EQ(counter.Total(), solves);
        EXPECT_EQ(d->Query("visible", "GroupBox9"), "true");
        EXPECT_EQ(d->Query("enabled", "Edit7"), "true");
        EXPECT_EQ(d->Query("checked", "CheckBox4"), "true");
    }
}
