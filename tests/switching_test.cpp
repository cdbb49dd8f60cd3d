// Switching calculators, the setup steps' shared controls, and Solve.
#include <gtest/gtest.h>

#include <cmath>

#include "app/calculator_table.h"
#include "driver_fixture.h"
#include "platform/checked_math.h"
#include "platform/exceptions.h"

using testing_support::InstalledStore;
using testing_support::SolveCounter;
using testing_support::Started;

namespace {

int VisiblePanels(app::Driver& d) {
    int shown = 0;
    for (const auto& c : app::Calculators()) shown += d.Query("visible", c.panel) == "true";
    return shown;
}

}  // namespace

TEST(Switching, EveryTabAndMenuItemShowsExactlyItsPanelAndStoresProgram) {
    auto d = Started();
    for (const auto& c : app::Calculators()) {
        SCOPED_TRACE(c.index);
        d->Select("TabControl1", c.index);
        EXPECT_EQ(d->Form1().ProgramIndex, c.index);
        EXPECT_EQ(d->Query("visible", c.panel), "true");
        EXPECT_EQ(VisiblePanels(*d), 1);
        EXPECT_EQ(d->Stored("Program"), std::to_string(c.index));
    }
    for (const auto& c : app::Calculators()) {
        SCOPED_TRACE(c.menuItem);
        d->Click(c.menuItem);
        EXPECT_EQ(d->Query("index", "TabControl1"), std::to_string(c.index));
        EXPECT_EQ(d->Query("visible", c.panel), "true");
        EXPECT_EQ(VisiblePanels(*d), 1);
    }
    EXPECT_TRUE(d->Events().Lines().empty());
}

TEST(Switching, SolveRunsPerSetupStep) {
    struct Case {
        int index;
        int point, comma;  // Solve runs with the decimal point and with the comma
    } cases[] = {{0, 3, 5}, {1, 3, 4}, {2, 3, 5}, {3, 1, 1}, {5, 3, 3}, {6, 2, 3}, {9, 2, 3}, {17, 3, 3}, {18, 3, 4}};
    for (const char* separator : {".", ","}) {
        app::DriverOptions options{InstalledStore({{"Program", "3"}})};
        options.decimal = separator;
        auto d = Started(options);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(separator) + " tab " + std::to_string(c.index));
            SolveCounter counter(d->Form1());
            d->Click(app::Calculators()[c.index].menuItem);
            EXPECT_EQ(counter.runs[c.index], *separator == ',' ? c.comma : c.point);
            EXPECT_EQ(counter.Total(), counter.runs[c.index]);
        }
    }
}

TEST(Switching, CurrentTabChangesNothingButItsMenuItemRerunsTheSetup) {
    auto d = Started({InstalledStore({{"Program", "0"}})});
    SolveCounter counter(d->Form1());
    d->Select("TabControl1", 0);
    EXPECT_EQ(counter.Total(), 0);
    d->Click("SignalProperties1");
    EXPECT_EQ(counter.runs[0], 3);
}

TEST(Switching, LayerSelectorAndOptionsColumnFollowTheCalculator) {
    auto d = Started({InstalledStore({{"Program", "1"}})});
    d->Select("TabControl1", 3);  // the conversion calculator keeps the previous items, disabled
    EXPECT_EQ(d->Query("caption", "RadioGroup3"), " Conductor Layer ");
    EXPECT_EQ(d->Query("items", "RadioGroup3"),
              "Microstrip|Microstrip Embed|Stripline|Stripline Asym|Dual Stripline|Coplanar Wave");
    EXPECT_EQ(d->Query("index", "RadioGroup3"), "0");
    EXPECT_EQ(d->Query("enabled", "RadioGroup3"), "false");
    EXPECT_EQ(d->Query("enabled", "ComboBox1"), "false");
    for (int index : {6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 19}) {
        SCOPED_TRACE(index);
        d->Select("TabControl1", index);
        EXPECT_EQ(d->Query("items", "RadioGroup3"), "Internal Layer|External Layer");
        EXPECT_EQ(d->Query("index", "RadioGroup3"), "-1");
        EXPECT_EQ(d->Query("enabled", "RadioGroup3"), "false");
    }
    d->Select("TabControl1", 17);
    EXPECT_EQ(d->Query("caption", "RadioGroup5"), " Property Selection ");
    EXPECT_EQ(d->Query("items", "RadioGroup5"), "Via Properties|Differential Vias");
    EXPECT_EQ(d->Query("enabled", "Edit227"), "true");
    EXPECT_EQ(d->Query("caption", "Label23"), "Via Temperature");
    EXPECT_EQ(d->Query("caption", "Label55"), "Power Dissipation (dBm)");
    EXPECT_EQ(d->Query("visible", "Label349"), "true");
    d->Select("TabControl1", 14);
    EXPECT_EQ(d->Query("caption", "RadioGroup3"), " Inductor Geometry ");
    EXPECT_EQ(d->Query("visible", "RadioGroup5"), "false");
    EXPECT_EQ(d->Form1().RadioGroup3.top, 336);
    EXPECT_EQ(d->Form1().RadioGroup3.height, 169);
    EXPECT_EQ(d->Query("enabled", "Edit227"), "false");
    EXPECT_EQ(d->Query("visible", "Label349"), "false");
}

TEST(Switching, InformationPanelRowsByCalculator) {
    auto d = Started({InstalledStore({{"Program", "5"}})});
    EXPECT_EQ(d->Query("visible", "Label23"), "false");
    EXPECT_EQ(d->Query("visible", "Label400"), "true");
    d->Select("TabControl1", 11);
    EXPECT_EQ(d->Query("visible", "Label395"), "false");
    EXPECT_EQ(d->Query("visible", "Label319"), "true");
    EXPECT_EQ(d->Query("caption", "Label320"), "N/A");
    d->Select("TabControl1", 2);
    EXPECT_EQ(d->Query("visible", "Label319"), "false");
    EXPECT_EQ(d->Query("visible", "Label23"), "true");
    EXPECT_EQ(d->Query("caption", "Label23"), "Conductor Temperature");
    EXPECT_EQ(d->Query("caption", "Label55"), "Total Copper Thickness");
}

TEST(Switching, DecimalCommaRebuildsThePlaneGroup) {
    app::DriverOptions options{InstalledStore()};
    options.decimal = ",";
    auto d = Started(options);
    for (const auto& c : app::Calculators()) {
        SCOPED_TRACE(c.index);
        d->Select("TabControl1", c.index);
        const char* expected = c.index == 17 ? "Via Properties|Differential Vias"
                               : c.index == 5 ? "0.5oz / 1oz|2oz"
                                              : "0,5oz / 1oz|2oz";
        if (c.index != 3) {
            EXPECT_EQ(d->Query("items", "RadioGroup5"), expected);
        }
    }
}

TEST(Solve, FillsEmptyConversionInputsWhateverIsShown) {
    auto d = Started();
    d->Form1().Edit85.SetText("");
    d->Form1().Edit80.SetText("");
    d->Click("Button1");
    EXPECT_EQ(d->Query("text", "Edit85"), "0");
    EXPECT_EQ(d->Query("text", "Edit80"), "0");
}

TEST(Solve, AnErrorEndsTheRunButNotTheSetupStepThatCalledIt) {
    auto d = Started({InstalledStore({{"Program", "3"}})});
    d->Form1().calculators[0].solve = [] { throw plat::ConvertError("'x' is not a valid floating point value"); };
    d->Click("SignalProperties1");
    // The layer switch, the plane group and the final Solve each fail; the user is told once.
    EXPECT_EQ(d->Events().Lines(), std::vector<std::string>{"error: 'x' is not a valid floating point value"});
    EXPECT_EQ(d->Stored("Program"), "0");
}

// A Solve run from inside another (after a check reset an input) hands its error to the
// run that started it: told once, and the outer run writes nothing after it.
TEST(Solve, ANestedRunsErrorEndsTheOuterRunAndIsToldOnce) {
    auto d = Started();
    auto& f = d->Form1();
    f.Label56.caption = f.Label72.caption = "old";
    int runs = 0;
    f.calculators[17].solve = [&f, &runs] {
        if (++runs > 1) throw plat::ConvertError("'x' is not a valid floating point value");
        f.Label56.caption = "before";
        f.Button1Click();  // as an input check does after its reset
        f.Label72.caption = "after";
    };
    d->Click("Button1");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(f.Label56.caption, "before");
    EXPECT_EQ(f.Label72.caption, "old");
    EXPECT_EQ(d->Events().Lines(), std::vector<std::string>{"error: 'x' is not a valid floating point value"});
}

TEST(Solve, AFloatingPointFaultKeepsEarlierOutputsAndSkipsTheRest) {
    auto d = Started();
    auto& f = d->Form1();
    f.Label56.caption = f.Label72.caption = "old";
    f.calculators[17].solve = [&f] {
        volatile double zero = 0;
        f.Label56.caption = "new";
        double r = 1.0 / zero;
        plat::math::CheckFloatFaults();  // an output write checks before it writes
        f.Label72.caption = std::to_string(r);
    };
    d->Click("Button1");
    EXPECT_EQ(f.Label56.caption, "new");
    EXPECT_EQ(f.Label72.caption, "old");
    ASSERT_EQ(d->Events().Lines().size(), 1u);
    EXPECT_EQ(d->Events().Lines()[0], "error: Floating point division by zero");
}

TEST(Solve, AMathDomainErrorIsReportedAndTheRunGoesOn) {
    auto d = Started();
    auto& f = d->Form1();
    f.calculators[17].solve = [&f] { f.Label56.caption = std::isnan(plat::math::sqrt(-1)) ? "nan" : "?"; };
    d->Click("Button1");
    EXPECT_EQ(f.Label56.caption, "nan");
    ASSERT_EQ(d->Events().Lines().size(), 1u);
    EXPECT_EQ(d->Events().Lines()[0], "message: sqrt: DOMAIN error");
}

TEST(Settings, AFailedWriteIsToldOnceAndTheSetupStepGoesOn) {
    // With no key and a read-only store, the loader's first write already fails.
    app::DriverOptions options;
    options.noStore = true;
    auto fresh = std::make_unique<app::Driver>(options);
    fresh->Store().SetReadOnly(true);
    fresh->Start();
    ASSERT_EQ(fresh->Events().Lines().size(), 1u);
    EXPECT_EQ(fresh->Events().Lines()[0].rfind("error: Failed to set data for '", 0), 0u);
    EXPECT_EQ(fresh->Query("visible", "Form4"), "false");
    SolveCounter freshCounter(fresh->Form1());
    fresh->Select("TabControl1", 3);
    EXPECT_EQ(fresh->Events().Lines().size(), 1u);
    EXPECT_EQ(freshCounter.runs[3], 1);
    EXPECT_EQ(fresh->Stored("Program"), std::nullopt);
}

TEST(Frame, ExitEndsTheProcessWithCodeZero) {
    auto d = Started();
    try {
        d->Click("Exit1");
        FAIL() << "Exit did not end the process";
    } catch (const app::ExitRequested& e) {
        EXPECT_EQ(e.code, 0);
    }
}

TEST(Frame, ProgramOptionsBlockTheMainWindowUntilClosed) {
    auto d = Started();
    d->Click("CopperWeight1");
    EXPECT_EQ(d->Query("enabled", "Form1"), "false");
    EXPECT_EQ(d->Query("visible", "Form6"), "true");
    SolveCounter counter(d->Form1());
    d->Click("Form6.Button1");
    EXPECT_EQ(d->Query("enabled", "Form1"), "true");
    EXPECT_EQ(d->Query("visible", "Form6"), "false");
    EXPECT_EQ(counter.Total(), 1);
}

TEST(Frame, MenuHoldsEveryItemWithItsCaption) {
    auto d = Started();
    EXPECT_EQ(d->Query("items", "MainMenu1"),
              "&File|&Program Function|&Tools|&EDA Resources|&Help|||&Contact Korvel PCB Design, Inc.");
    EXPECT_EQ(d->Query("items", "File1"), "Printer &Setup|&Print Form|-|&Exit");
    EXPECT_EQ(d->Query("items", "Tools1"), "&Calculator|&ASCII Editor|-|&Program Options");
    EXPECT_EQ(d->Query("enabled", "N7"), "false");
    EXPECT_EQ(d->Query("items", "Feedback1"),
              "&Send Program Feedback To Korvel PCB Design, Inc.|&Contact Korvel PCB Design, Inc.|-|"
              "Request a PCB Design &Quote!|Request a PC&B Manufacturing Quote!|-|Request a &PCB Assembly Quote!|"
              "Request a Product Development Q&uote!|-|&PCB Design Services|&Electronic Engineering Services|"
              "S&oftware Development Services|Consultin&g Services|RF Engineer&ing Services|PCB &Assembly Services|"
              "PCB &Manufacturing Services|-|Follow Korvel PCB Design on &Facebook|Follow Korvel PCB Design on &Twitter|"
              "Follow Korvel PCB Design on &LinkedIn|&Follow Korvel PCB Design on &YouTube|-|"
              "About Korv&el PCB Design, Inc.");
    EXPECT_EQ(d->Query("items", "TabControl1").substr(0, 36), "Bandwidth && Max Conductor Length|Co");
}
