// The Program Options window: what each control stores and whether it solves, the
// manual copper weight, the aspect-ratio fields, the style list, and how the window
// opens and closes over the main window.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "driver_fixture.h"
#include "platform/form.h"
#include "settings/kept_texts.h"
#include "settings/program_options.h"

using testing_support::InstalledStore;
using testing_support::SolveCounter;
using testing_support::Started;

namespace {

// The options window as the user has it: opened from the menu over the main window.
std::unique_ptr<app::Driver> StartedWithOptions(app::DriverOptions options = {InstalledStore()}) {
    auto d = Started(std::move(options));
    d->Click("CopperWeight1");
    return d;
}

void CloseByTitleBar(app::Driver& d) {
    d.model().App().Dispatch([&] { d.model().Form6().Close(); });
}

}  // namespace

TEST(ProgramOptions, EachControlStoresItsValueAndSolvesUnlessItIsCopperOrStyle) {
    struct Case {
        const char* what;
        std::function<void(app::Driver&)> act;
        const char* value;   // nullptr: stores nothing
        const char* stored;
        int solves;
    } cases[] = {
        {"IPC without modifiers", [](app::Driver& d) { d.Select("Form6.RadioGroup1", 1); }, "IPC_Version", "1", 1},
        {"IPC-2221A", [](app::Driver& d) { d.Select("Form6.RadioGroup1", 2); }, "IPC_Version", "2", 1},
        {"etch 2:1", [](app::Driver& d) { d.Select("Form6.RadioGroup2", 1); }, "Derating", "1", 1},
        {"etch none", [](app::Driver& d) { d.Select("Form6.RadioGroup2", 2); }, "Derating", "2", 1},
        {"via height left out", [](app::Driver& d) { d.Click("Form6.CheckBox2"); }, "Via_Height_Enable", "0", 1},
        {"via height back in",
         [](app::Driver& d) {
             d.Click("Form6.CheckBox2");
             d.Click("Form6.CheckBox2");
         },
         "Via_Height_Enable", "1", 2},
        {"manual copper on", [](app::Driver& d) { d.Click("Form6.CheckBox1"); }, "Manual_Copper_Weight", "1", 0},
        {"manual copper off",
         [](app::Driver& d) {
             d.Click("Form6.CheckBox1");
             d.Click("Form6.CheckBox1");
         },
         "Manual_Copper_Weight", "0", 0},
        {"through-hole limit", [](app::Driver& d) { d.Type("Form6.Edit1", "12.50"); }, "TH_Via_AR_Setting", "12.5", 1},
        {"microvia limit", [](app::Driver& d) { d.Type("Form6.Edit2", "0.750"); }, "UVia_AR_Setting", "0.75", 1},
        {"style", [](app::Driver& d) { d.Choose("Form6.cbxVclStyles", 4); }, "Marvane_Theme", "4", 0},
        {"close button", [](app::Driver& d) { d.Click("Form6.Button1"); }, nullptr, nullptr, 1},
        {"help button", [](app::Driver& d) { d.Click("Form6.BitBtn1"); }, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = StartedWithOptions();
        const plat::SettingsSnapshot before = d->Store().Snapshot();
        SolveCounter counter(d->Form1());
        c.act(*d);
        EXPECT_EQ(counter.Total(), c.solves);
        if (c.value) EXPECT_EQ(d->Stored(c.value), c.stored);
        else EXPECT_EQ(d->Store().Snapshot(), before);
        for (const auto& line : d->Events().Lines()) EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << line;
    }
}

// What each step sees of the others tells their order.
TEST(ProgramOptions, IpcVersionAndEtchFactorRunTheCalculatorsPartsInOrder) {
    auto d = StartedWithOptions();
    app::TForm1& f1 = d->Form1();
    settings::TForm6& options = d->model().Form6();
    std::vector<std::string> steps;
    auto stored = [&](const char* value) { return d->Stored(value).value_or("none"); };
    options.ipcVersionEffects.push_back([&](int item) { steps.push_back("ipc effect " + std::to_string(item) + " " + stored("IPC_Version")); });
    options.etchFactorEffects.push_back([&](int item) {
        steps.push_back("etch effect " + std::to_string(item) + " preview " + d->Query("visible", "Form6.Image4") + " " +
                        stored("Derating"));
    });
    f1.calculators[f1.ProgramIndex].solve = [&] {
        steps.push_back("solve " + stored("IPC_Version") + " " + stored("Derating"));
    };

    d->Select("Form6.RadioGroup2", 1);
    EXPECT_EQ(steps, (std::vector<std::string>{"etch effect 1 preview true 0", "solve 0 1"}));

    // The IPC version relabels the Conductor Properties panel, then solves once.
    steps.clear();
    f1.unitContributions.swapCurrentWidthLabels = [&] { steps.push_back("relabel " + stored("IPC_Version")); };
    d->Select("Form6.RadioGroup1", 2);
    EXPECT_EQ(steps, (std::vector<std::string>{"ipc effect 2 0", "relabel 0", "solve 0 1"}));
    EXPECT_EQ(d->Stored("IPC_Version"), "2");
}

TEST(ProgramOptions, HelpButtonOpensTheOnlineHelpPage) {
    auto d = StartedWithOptions();
    d->Click("Form6.BitBtn1");
    ASSERT_FALSE(d->Events().Lines().empty());
    EXPECT_EQ(d->Events().Lines().back(), std::string("open: ") + settings::kHelpPage);
}

TEST(ProgramOptions, ManualCopperEnablesTheTypedBoxesByTabAndLayer) {
    struct Case {
        int tab;
        int layer;  // -1: the layer selector left as the tab sets it up
        bool base, plating;
    } cases[] = {
        {1, 0, true, true},   {1, 2, true, false}, {2, 1, true, true},   {2, 0, true, false},
        {5, 0, true, true},   {5, 1, true, false}, {7, -1, true, true},  {8, -1, true, true},
        {0, 0, false, false}, {3, -1, false, false}, {17, 2, false, false}, {19, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab) + " layer " + std::to_string(c.layer));
        auto d = Started();
        d->Select("TabControl1", c.tab);
        if (c.layer >= 0) d->Select("RadioGroup3", c.layer);
        d->Click("CopperWeight1");
        d->Click("Form6.CheckBox1");
        EXPECT_EQ(d->Query("visible", "RadioGroup1"), "false");
        EXPECT_EQ(d->Query("visible", "RadioGroup4"), "false");
        EXPECT_EQ(d->Query("visible", "GroupBox31"), "true");
        EXPECT_EQ(d->Query("visible", "GroupBox32"), "true");
        const std::string base = c.base ? "true" : "false", plating = c.plating ? "true" : "false";
        EXPECT_EQ(d->Query("enabled", "GroupBox31"), base);
        for (const char* name : {"GroupBox32", "Edit138", "Edit139"}) EXPECT_EQ(d->Query("enabled", name), plating) << name;
    }
}

TEST(ProgramOptions, ManualCopperWritesTheDefaultThicknessesByUnitsAndDecimalComma) {
    struct Case {
        const char* decimal;
        const char* units;
        std::optional<std::string> flag;  // the decimal-comma flag forced to this, when given
        const char* base;
        const char* plating;
    } cases[] = {
        {".", "0", {}, "0.7", "1.4"},
        {",", "0", {}, "0,7", "1,4"},
        {".", "1", {}, "18", "35"},
        {",", "1", {}, "18", "35"},
        {".", "0", "2", "3", "4"},  // neither flag: the texts stay
        {".", "1", "2", "18", "35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.decimal) + " units " + c.units + " flag " + c.flag.value_or("as started"));
        app::DriverOptions options{InstalledStore({{"Units", c.units}, {"Program", "2"}})};
        options.decimal = c.decimal;
        auto d = Started(options);
        auto& f1 = d->Form1();
        f1.Edit136.SetText("3");
        f1.Edit138.SetText("4");
        if (c.flag) f1.Label165.caption = *c.flag;
        d->Click("CopperWeight1");
        d->Click("Form6.CheckBox1");
        EXPECT_EQ(d->Query("text", "Edit136"), c.base);
        EXPECT_EQ(d->Query("text", "Edit138"), c.plating);
    }
}

TEST(ProgramOptions, UncheckingManualCopperKeepsTheTypedThicknesses) {
    auto d = Started({InstalledStore({{"Program", "2"}})});
    d->Click("CopperWeight1");
    d->Click("Form6.CheckBox1");
    d->Click("Form6.Button1");
    d->Type("Edit136", "2.5");
    d->Click("CopperWeight1");
    d->Click("Form6.CheckBox1");
    EXPECT_EQ(d->Query("text", "Edit136"), "2.5");
    EXPECT_EQ(d->Query("text", "Edit138"), "1.4");
    EXPECT_EQ(d->Query("visible", "RadioGroup1"), "true");
    EXPECT_EQ(d->Query("visible", "RadioGroup4"), "true");
    EXPECT_EQ(d->Query("visible", "GroupBox31"), "false");
    EXPECT_EQ(d->Query("visible", "GroupBox32"), "false");
}

TEST(ProgramOptions, AspectRatioFieldsStoreAndSolveAtEachKeystroke) {
    struct Keystroke {
        const char* text;    // the field's text after the keystroke
        const char* stored;  // the number written back
    };
    struct Case {
        const char* field;
        const char* value;
        std::string settings::KeptTexts::*kept;
        const char* decimal;
        std::vector<Keystroke> keystrokes;
    } cases[] = {
        {"Form6.Edit1", "TH_Via_AR_Setting", &settings::KeptTexts::thViaAr, ".", {{"1", "1"}, {"12", "12"}, {"12.50", "12.5"}}},
        {"Form6.Edit2", "UVia_AR_Setting", &settings::KeptTexts::uViaAr, ".", {{"0", "0"}, {"0.", "0"}, {"0.70", "0.7"}}},
        {"Form6.Edit1", "TH_Via_AR_Setting", &settings::KeptTexts::thViaAr, ",", {{"1", "1"}, {"12", "12"}, {"12,50", "12,5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.decimal);
        app::DriverOptions options{InstalledStore()};
        options.decimal = c.decimal;
        auto d = StartedWithOptions(options);
        SolveCounter counter(d->Form1());
        int solves = 0;
        for (const Keystroke& k : c.keystrokes) {
            d->Type(c.field, k.text);
            EXPECT_EQ(d->Stored(c.value), k.stored) << k.text;
            EXPECT_EQ(counter.Total(), ++solves) << k.text;
        }
        EXPECT_TRUE(d->Events().Lines().empty());

        // Clearing the field: the conversion error, nothing stored, no Solve.
        const std::string last = c.keystrokes.back().stored;
        d->Type(c.field, "");
        ASSERT_EQ(d->Events().Lines().size(), 1u);
        EXPECT_EQ(d->Events().Lines().back(), "error: '' is not a valid floating point value");
        EXPECT_EQ(d->Stored(c.value), last);
        EXPECT_EQ(d->model().kept.*c.kept, last);
        EXPECT_EQ(counter.Total(), solves);
    }
}

TEST(ProgramOptions, EnterIsSwallowedByTheFieldsAndTheCopperBox) {
    auto d = Started();
    for (const char* handler : {"Edit1KeyPress", "Edit2KeyPress", "CheckBox1KeyPress"}) {
        SCOPED_TRACE(handler);
        const plat::Handler* h = d->model().Form6().FindHandler(handler);
        ASSERT_NE(h, nullptr);
        for (auto [typed, passed] : {std::pair{13, 0}, std::pair{int{'5'}, int{'5'}}, std::pair{8, 8}}) {
            plat::EventArgs e;
            e.key = typed;
            (*h)(e);
            EXPECT_EQ(e.key, passed) << typed;
        }
    }
}

TEST(ProgramOptions, ChoosingSlateRestylesStoresAndClosesTheWindow) {
    auto d = StartedWithOptions();
    ASSERT_EQ(d->Query("enabled", "Form1"), "false");
    ASSERT_EQ(d->Query("items", "Form6.cbxVclStyles"), "Windows|Charcoal Dark Slate|Charcoal HiRes|Slate|Windows10");
    SolveCounter counter(d->Form1());
    d->Choose("Form6.cbxVclStyles", 3);
    EXPECT_EQ(d->Styles().applied.back(), "Slate");
    EXPECT_EQ(d->model().activeStyle, "Slate");
    EXPECT_EQ(d->Stored("Marvane_Theme"), "3");
    EXPECT_EQ(d->Query("visible", "Form6"), "false");
    EXPECT_EQ(d->Query("enabled", "Form1"), "true");
    EXPECT_EQ(counter.Total(), 0);
}

TEST(ProgramOptions, CreationAppliesTheStartStyleThenTheStoredOne) {
    struct Case {
        std::optional<std::string> stored;  // nullopt: no such value
        int index;
        const char* style;
    } cases[] = {
        {"0", 0, "Windows"}, {"1", 1, "Charcoal Dark Slate"}, {"3", 3, "Slate"}, {"4", 4, "Windows10"},
        {{}, 2, "Charcoal HiRes"}, {"", 2, "Charcoal HiRes"}, {"dark", 2, "Charcoal HiRes"}, {"-1", 2, "Charcoal HiRes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("missing"));
        auto store = InstalledStore();
        if (c.stored) store["Marvane_Theme"] = *c.stored;
        else store.erase("Marvane_Theme");
        auto d = Started({store});
        ASSERT_FALSE(d->Styles().applied.empty());
        EXPECT_EQ(d->Styles().applied.front(), "Charcoal HiRes");
        EXPECT_EQ(d->Styles().applied.back(), c.style);
        EXPECT_EQ(d->Query("index", "Form6.cbxVclStyles"), std::to_string(c.index));
        EXPECT_EQ(d->Stored("Marvane_Theme"), std::to_string(c.index));
        EXPECT_EQ(d->Query("visible", "Form6"), "false");
        EXPECT_EQ(d->Query("enabled", "Form1"), "true");
        EXPECT_TRUE(d->Events().Lines().empty());
    }
}

TEST(ProgramOptions, OpensFromTheMenuOverADisabledMainWindowAndEveryCloseEnablesIt) {
    struct Case {
        const char* how;
        std::function<void(app::Driver&)> close;
        int solves;
    } cases[] = {
        {"title bar", CloseByTitleBar, 0},
        {"Close button", [](app::Driver& d) { d.Click("Form6.Button1"); }, 1},
        {"style list", [](app::Driver& d) { d.Choose("Form6.cbxVclStyles", 1); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto d = Started();
        SolveCounter counter(d->Form1());
        d->Click("CopperWeight1");
        EXPECT_EQ(d->Query("enabled", "Form1"), "false");
        EXPECT_EQ(d->Query("visible", "Form6"), "true");
        EXPECT_EQ(d->Query("enabled", "Form6.CheckBox1"), "true");
        c.close(*d);
        EXPECT_EQ(d->Query("visible", "Form6"), "false");
        EXPECT_EQ(d->Query("enabled", "Form1"), "true");
        EXPECT_EQ(counter.Total(), c.solves);
    }
}

TEST(ProgramOptions, ShowingTheWindowShowsThePreviewOfTheEtchFactor) {
    auto d = StartedWithOptions({InstalledStore({{"Derating", "1"}})});
    EXPECT_EQ(d->Query("visible", "Form6.Image4"), "true");
    EXPECT_EQ(d->Query("visible", "Form6.Image3"), "false");
    EXPECT_EQ(d->Query("visible", "Form6.Image2"), "false");
    d->Select("Form6.RadioGroup2", 2);
    EXPECT_EQ(d->Query("visible", "Form6.Image2"), "true");
    EXPECT_EQ(d->Query("visible", "Form6.Image4"), "false");
}
