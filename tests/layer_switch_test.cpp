// The layer switch RadioGroup3: the section of the calculator on the current tab, then Solve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver_fixture.h"

using testing_support::InstalledStore;
using testing_support::Started;

namespace {

// Every calculator gets a section hook and a solve routine that log their runs, so that a
// section running where it must not shows too.
void LogSectionsAndSolves(app::TForm1& f, std::vector<std::string>& log) {
    for (int i = 0; i < app::kCalculatorCount; ++i) {
        f.calculators[i].layerSection = [&log, i] { log.push_back("section " + std::to_string(i)); };
        f.calculators[i].solve = [&log, i] { log.push_back("solve " + std::to_string(i)); };
    }
}

// A change of the selection from code, as setup steps and other handlers make it.
void SelectAnotherLayerItem(plat::RadioGroup& layer) {
    layer.SetItemIndex(layer.ItemIndex() <= 0 ? 1 : 0);
}

}  // namespace

TEST(LayerSwitch, RunsTheSectionOfTheTabThenSolves) {
    struct Case {
        int tab;
        std::vector<std::string> expected;
    } cases[] = {
        {17, {"section 17", "solve 17"}},
        {1, {"section 1", "solve 1"}},
        {5, {"section 5", "solve 5"}},
        {2, {"section 2", "solve 2"}},
        {4, {"section 4", "solve 4"}},
        {14, {"section 14", "solve 14"}},
        // no section on the other tabs, whatever their calculators hold
        {0, {"solve 0"}},
        {6, {"solve 6"}},
        {18, {"solve 18"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        auto d = Started({InstalledStore({{"Program", std::to_string(c.tab)}})});
        app::TForm1& f = d->Form1();
        std::vector<std::string> log;
        LogSectionsAndSolves(f, log);
        SelectAnotherLayerItem(f.RadioGroup3);
        EXPECT_EQ(log, c.expected);
        EXPECT_TRUE(d->Events().Lines().empty());
    }
}

TEST(LayerSwitch, TheTabChoosesTheSectionAndTheProgramIndexTheSolve) {
    auto d = Started({InstalledStore({{"Program", "0"}})});
    app::TForm1& f = d->Form1();
    std::vector<std::string> log;
    LogSectionsAndSolves(f, log);
    f.TabControl1.SetTabIndex(2);
    SelectAnotherLayerItem(f.RadioGroup3);
    EXPECT_EQ(log, (std::vector<std::string>{"section 2", "solve 0"}));
}
