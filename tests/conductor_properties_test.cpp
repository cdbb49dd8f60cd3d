// Conductor Properties: the results by IPC version, layer and unit system, width mode,
// skin depth, the input checks and the options of its panel. The expected numbers were
// worked out apart from the program, step by step from the formulas.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/conductor/conductor_formulas.h"
#include "driver_fixture.h"
#include "platform/text_number.h"
#include "settings/program_options.h"

using shared_inputs::UnitSystem;
using testing_support::Local;
using testing_support::Localised;
using testing_support::TypeAndEnter;
using testing_support::InstalledStore;
using testing_support::Started;

namespace {

// Item indices of the unit choice: written as the stored Units value by OnConductorProperties and
// selected directly on RadioGroup6 in the unit-switch test.
constexpr int kImperial = 0, kMetric = 1;
// Item indices of RadioGroup3. In the expected results an external layer has 2.80 mils or 70 um of
// copper and an internal one 1.40 mils or 35 um; only the external choice enables the plating
// controls.
constexpr int kInternal = 0, kExternal = 1;
// Slot of form.calculators whose solve function RoutineRuns wraps; every run count in these tests
// is read from this slot.
constexpr int kIndex = 2;

// Options for OnConductorProperties, filled positionally as {units, separator, ipc, etch}, so the
// field order is part of every call. The defaults give imperial units, a decimal point, IPC
// version 0 and etch item 0.
struct Setup {
    int units = kImperial;
    // Copied into DriverOptions::decimal; most tables run once with "." and once with ",".
    const char* separator = ".";
    // Stored as IPC_Version. Item 0 is the "with modifiers" mode, 1 "without modifiers" and 2
    // IPC-2221, as the version test reads back from Label243.
    int ipc = 0;
    // Stored as Derating. Item 0 shows "1:1", 1 shows "2:1" and 2 shows "None" on Label126.
    int etch = 0;
};

// Conductor Properties with 1 oz base copper and 1 oz plating: 2.8 mils or 0.07 mm on an
// external layer. The design inputs: 10 mils wide, 1000 mils long, a 62 mil board, 1 MHz
// (converted at start-up when metric); rise 20, ambient 22, FR-4.
std::unique_ptr<app::Driver> OnConductorProperties(const Setup& s = {}) {
    // Each Setup value is stored as its decimal string, so Setup{kMetric, ",", 1, 1} stores Units
    // "1", IPC_Version "1" and Derating "1" beside the fixed Program and copper weights.
    app::DriverOptions options{InstalledStore({{"Program", "2"},
                                               {"Units", std::to_string(s.units)},
                                               {"IPC_Version", std::to_string(s.ipc)},
                                               {"Derating", std::to_string(s.etch)},
                                               {"Base_Weight", "2"},
                                               {"Plate_Weight", "2"}})};
    // The separator is set before Started, so the start-up solve already formats its numbers with
    // it.
    options.decimal = s.separator;
    auto d = Started(options);
    // Both selections go through the driver after start-up, so their handlers run against the
    // started form before any test step.
    d->Select("RadioGroup4", 2);
    d->Select("RadioGroup1", 2);
    return d;
}

// Reads the "text" property of each field in the given order, so the result can be compared
// element by element with a table row.
std::vector<std::string> Texts(app::Driver& d, const std::vector<const char*>& fields) {
    std::vector<std::string> texts;
    for (const char* field : fields) texts.push_back(d.Query("text", field));
    return texts;
}

// Counts the runs of the real solve routine while it lives.
struct RoutineRuns {
    // The current solve function is copied into real before the lambda replaces it. The lambda
    // counts and then forwards, so the real routine still runs and produces its results. Because
    // the lambda captures this, the object can be neither copied nor moved.
    explicit RoutineRuns(app::TForm1& f) : form(f), real(f.calculators[kIndex].solve) {
        form.calculators[kIndex].solve = [this] {
            ++count;
            real();
        };
    }
    // Puts the saved routine back so no lambda pointing at a dead object stays installed. Each
    // test declares its counter after its driver, so the counter is destroyed first. Counters may
    // nest: reverse destruction restores each one in turn.
    ~RoutineRuns() { form.calculators[kIndex].solve = real; }
    RoutineRuns(const RoutineRuns&) = delete;
    RoutineRuns& operator=(const RoutineRuns&) = delete;
    app::TForm1& form;
    std::function<void()> real;
    // Every call is counted, including a Solve started from inside a running Solve.
    int count = 0;
};

// Notices appear in the log with a "message: " prefix and faults with an "error: " prefix, which
// is what the expectations below spell out.
std::vector<std::string> Messages(app::Driver& d) { return d.Events().Lines(); }

// Edit134 is navy when the skin depth covers at least half the thickness (the share shows "100%")
// and red when it covers less.
const char* const kNavy = "#000080";
const char* const kRed = "#ff0000";

}  // namespace

// ---------------------------------------------------------------------------
// Results

TEST(ConductorProperties, ResultsFollowIpcVersionEtchFactorLayerAndUnits) {
    // The order matches each expected row: area, current, resistance, Edit48 watts, Edit78 volts,
    // Edit135 dBm, skin depth, share, and the thickness on Label56. The expected areas match a
    // trapezoid. External at 1:1: (10 + (10 - 2 × 2.8)) / 2 × 2.8 = 7.2 × 2.8 = 20.16. At 2:1: (10
    // + 7.2) / 2 × 2.8 = 24.08. With none: 10 × 2.8 = 28.00. Internal 1:1 gives 8.6 × 1.4 = 12.04.
    const std::vector<const char*> outputs = {"Edit16", "Edit17",  "Edit20",  "Edit48", "Edit78",
                                              "Edit135", "Edit129", "Edit134", "Label56"};
    struct Case {
        int units, ipc, layer;  // the etch factor is 1:1 with IPC version 0, 2:1 with 1, none with 2
        std::vector<std::string> expected;
    } cases[] = {
        {kImperial, 0, kInternal,
         {"12.04 Sq.mils", "1.0733 Amps", "0.07084 Ohms", "0.08161 Watts", "0.0760 Volts", "19.1173 dBm",
          "2.59867 mils", "100%", "1.40 mils"}},
        {kImperial, 0, kExternal,
         {"20.16 Sq.mils", "1.4474 Amps", "0.04231 Ohms", "0.08862 Watts", "0.0612 Volts", "19.4755 dBm",
          "2.59867 mils", "100%", "2.80 mils"}},
        {kImperial, 1, kInternal,
         {"13.02 Sq.mils", "0.5764 Amps", "0.06550 Ohms", "0.02177 Watts", "0.0378 Volts", "13.3779 dBm",
          "2.59867 mils", "100%", "1.40 mils"}},
        {kImperial, 1, kExternal,
         {"24.08 Sq.mils", "0.9003 Amps", "0.03542 Ohms", "0.02871 Watts", "0.0319 Volts", "14.5796 dBm",
          "2.59867 mils", "100%", "2.80 mils"}},
        {kImperial, 2, kInternal,
         {"14.00 Sq.mils", "0.6076 Amps", "0.06092 Ohms", "0.02249 Watts", "0.0370 Volts", "13.5197 dBm",
          "2.59867 mils", "100%", "1.40 mils"}},
        // IPC-2221A doubles k for an external conductor
        {kImperial, 2, kExternal,
         {"28.00 Sq.mils", "2.0086 Amps", "0.03046 Ohms", "0.12288 Watts", "0.0612 Volts", "20.8949 dBm",
          "2.59867 mils", "100%", "2.80 mils"}},
        {kMetric, 0, kInternal,
         {"0.0077 Sq.mm", "1.0651 Amps", "0.07180 Ohms", "0.08145 Watts", "0.0765 Volts", "19.1087 dBm",
          "66.00620 um", "100%", " 35 um"}},
        {kMetric, 0, kExternal,
         {"0.0129 Sq.mm", "1.4392 Amps", "0.04273 Ohms", "0.08850 Watts", "0.0615 Volts", "19.4693 dBm",
          "66.00620 um", "100%", " 70 um"}},
        {kMetric, 1, kInternal,
         {"0.0083 Sq.mm", "0.5703 Amps", "0.06648 Ohms", "0.02163 Watts", "0.0379 Volts", "13.3498 dBm",
          "66.00620 um", "100%", " 35 um"}},
        {kMetric, 1, kExternal,
         {"0.0153 Sq.mm", "0.8916 Amps", "0.03590 Ohms", "0.02854 Watts", "0.0320 Volts", "14.5542 dBm",
          "66.00620 um", "100%", " 70 um"}},
        {kMetric, 2, kInternal,
         {"0.0089 Sq.mm", "0.6006 Amps", "0.06190 Ohms", "0.02233 Watts", "0.0372 Volts", "13.4893 dBm",
          "66.00620 um", "100%", " 35 um"}},
        {kMetric, 2, kExternal,
         {"0.0178 Sq.mm", "1.9856 Amps", "0.03095 Ohms", "0.12203 Watts", "0.0615 Volts", "20.8645 dBm",
          "66.00620 um", "100%", " 70 um"}},
    };
    // The same table is checked under both separators; the metric thickness " 35 um" keeps its
    // leading space in either case.
    for (const char* separator : {".", ","}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(separator) + (c.units == kMetric ? " metric" : " imperial") + " IPC " +
                         std::to_string(c.ipc) + (c.layer == kExternal ? " external" : " internal"));
            // The version is passed as the etch item as well, so each row uses the etch factor
            // that its version is paired with in the Case comment.
            auto d = OnConductorProperties({c.units, separator, c.ipc, c.ipc});
            d->Select("RadioGroup3", c.layer);
            EXPECT_EQ(Texts(*d, outputs), Localised(*d, c.expected));
            EXPECT_EQ(d->Query("color", "Edit134"), kNavy);
            // Both captions stay "N/A" in every row of the table.
            EXPECT_EQ(d->Query("caption", "Label110"), "N/A");
            EXPECT_EQ(d->Query("caption", "Label285"), "N/A");
            // The streamed front() is only evaluated when the check fails, that is, when the list
            // is not empty.
            EXPECT_TRUE(Messages(*d).empty()) << Messages(*d).front();
        }
    }
}

// IPC-2152 with modifiers: N parallel conductors share the current of their total
// cross-section, each has its own resistance; a plane adds its modifier by distance and
// plane weight.
TEST(ConductorProperties, ParallelConductorsAndPlaneModifier) {
    // At 100 mils from a 1 oz plane the factor is 1.2: 1.4474 × 1.2 = 1.7368. At 2 oz it is 1.24,
    // giving 1.7947. Just below 100 mils, 99.9 gives 1.3 and 1.8816. Sixteen conductors multiply
    // the area: 16 × 20.16 = 322.56, while the resistance of each stays 0.04231.
    struct Case {
        int units;
        const char* count;     // nullptr: a single conductor
        const char* distance;  // nullptr: no plane
        int planeItem;         // RadioGroup5: 0 "0.5oz / 1oz", 1 "2oz"
        std::vector<std::string> expected;  // Edit16, Edit17, Edit20
    } cases[] = {
        {kImperial, "16", nullptr, 0, {"322.56 Sq.mils", "0.4517 Amps", "0.04231 Ohms"}},
        {kImperial, nullptr, "100", 0, {"20.16 Sq.mils", "1.7368 Amps", "0.04231 Ohms"}},
        {kImperial, nullptr, "100", 1, {"20.16 Sq.mils", "1.7947 Amps", "0.04231 Ohms"}},
        {kImperial, nullptr, "99.9", 0, {"20.16 Sq.mils", "1.8816 Amps", "0.04231 Ohms"}},
        {kImperial, nullptr, "9", 0, {"20.16 Sq.mils", "2.3013 Amps", "0.04231 Ohms"}},
        {kImperial, nullptr, "9", 1, {"20.16 Sq.mils", "2.3592 Amps", "0.04231 Ohms"}},
        {kImperial, "16", "50", 1, {"322.56 Sq.mils", "0.6595 Amps", "0.04231 Ohms"}},
        {kMetric, nullptr, "2.54", 0, {"0.0129 Sq.mm", "1.7270 Amps", "0.04273 Ohms"}},
        {kMetric, nullptr, "0.2", 1, {"0.0129 Sq.mm", "2.3459 Amps", "0.04273 Ohms"}},
        {kMetric, "4", nullptr, 0, {"0.0515 Sq.mm", "0.8040 Amps", "0.04273 Ohms"}},
    };
    for (const char* separator : {".", ","}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(separator) + (c.units == kMetric ? " metric" : " imperial") + " N " +
                         (c.count ? c.count : "-") + " plane " + (c.distance ? c.distance : "-"));
            // Defaults give IPC version 0, the only mode in which the parallel and plane controls
            // are enabled.
            auto d = OnConductorProperties({c.units, separator});
            if (c.count) {
                d->Select("RadioGroup15", 1);
                EXPECT_EQ(d->Query("caption", "Label18"), "Total Cross Section");
                d->Type("Edit128", c.count);
            }
            if (c.distance) {
                d->Select("RadioGroup2", 1);
                EXPECT_EQ(d->Query("enabled", "RadioGroup5"), "true");
                d->Select("RadioGroup5", c.planeItem);
                // Local writes the distance with the driver's separator, so "2.54" arrives as
                // "2,54" under the comma.
                d->Type("Edit132", Local(*d, c.distance));
            }
            // A single Enter after all typing solves once, with every changed input read together.
            d->Enter("Edit15");
            EXPECT_EQ(Texts(*d, {"Edit16", "Edit17", "Edit20"}), Localised(*d, c.expected));
            EXPECT_TRUE(Messages(*d).empty()) << Messages(*d).front();
        }
    }
}

// PlaneModifier is compared with exact double equality, so each band must return exactly the
// listed constant. The third argument picks the heavier plane, which adds 0.04 in every row.
// Metric distances in mm meet the bands at the same points as their mil equivalents: 2.54 mm (100
// mils) gives 1.2, 2.5399 mm drops to 1.3, and 0.254 mm (10 mils) gives 1.55 while 0.2539 mm gives
// 1.59.
TEST(ConductorProperties, PlaneModifierBands) {
    struct Case {
        double distance;
        UnitSystem units;
        double oneOunce, twoOunce;
    } cases[] = {
        {150, UnitSystem::Imperial, 1.2, 1.24},   {100, UnitSystem::Imperial, 1.2, 1.24},
        {99.99, UnitSystem::Imperial, 1.3, 1.34}, {85, UnitSystem::Imperial, 1.33, 1.37},
        {70, UnitSystem::Imperial, 1.37, 1.41},   {60, UnitSystem::Imperial, 1.39, 1.43},
        {59, UnitSystem::Imperial, 1.42, 1.46},   {40, UnitSystem::Imperial, 1.45, 1.49},
        {30, UnitSystem::Imperial, 1.48, 1.52},   {29.5, UnitSystem::Imperial, 1.52, 1.56},
        {10, UnitSystem::Imperial, 1.55, 1.59},   {9.99, UnitSystem::Imperial, 1.59, 1.63},
        {2.54, UnitSystem::Metric, 1.2, 1.24},    {2.5399, UnitSystem::Metric, 1.3, 1.34},
        {2.286, UnitSystem::Metric, 1.3, 1.34},   {1.27, UnitSystem::Metric, 1.42, 1.46},
        {0.254, UnitSystem::Metric, 1.55, 1.59},  {0.2539, UnitSystem::Metric, 1.59, 1.63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(calc::conductor::PlaneModifier(c.distance, c.units, false), c.oneOunce);
        EXPECT_EQ(calc::conductor::PlaneModifier(c.distance, c.units, true), c.twoOunce);
    }
}

// ---------------------------------------------------------------------------
// Width mode

TEST(ConductorProperties, WidthModeLocksTheEtchFactorAndSolvesForWidth) {
    // At 1 A the resistance, the watts (I² × R) and the volts (I × R) share one number, such as
    // 0.03064. With etch "None" the area is width × thickness: 9.9413 × 2.8 = 27.84, and 19.8826 ×
    // 1.4 = 27.84 internally.
    struct Case {
        int units, ipc, layer;
        std::vector<std::string> expected;  // Edit16, Edit17, Edit20, Edit48, Edit78 for 1 A
        const char* amperes;                // Edit17 for a width of 12 back at amperage
    } cases[] = {
        {kImperial, 1, kExternal, {"27.84 Sq.mils", "9.9413 mils", "0.03064 Ohms", "0.03064 Watts", "0.0306 Volts"},
         "1.1462 Amps"},
        {kImperial, 2, kExternal, {"10.70 Sq.mils", "3.8215 mils", "0.07971 Ohms", "0.07971 Watts", "0.0797 Volts"},
         "2.2924 Amps"},
        {kImperial, 2, kInternal, {"27.84 Sq.mils", "19.8826 mils", "0.03064 Ohms", "0.03064 Watts", "0.0306 Volts"},
         "0.6934 Amps"},
        {kMetric, 1, kExternal, {"0.0180 Sq.mm", "0.2565 mm", "0.03064 Ohms", "0.03064 Watts", "0.0306 Volts"},
         "16.2464 Amps"},
        {kMetric, 2, kInternal, {"0.0180 Sq.mm", "0.5131 mm", "0.03064 Ohms", "0.03064 Watts", "0.0306 Volts"},
         "9.8290 Amps"},
    };
    for (const char* separator : {".", ","}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(separator) + (c.units == kMetric ? " metric" : " imperial") + " IPC " +
                         std::to_string(c.ipc) + (c.layer == kExternal ? " external" : " internal"));
            // The run starts at etch 1:1 on purpose, so that width mode has to override it.
            auto d = OnConductorProperties({c.units, separator, c.ipc, /*etch 1:1*/ 0});
            d->Select("RadioGroup3", c.layer);
            // Typed without Enter, so nothing is solved before the mode change.
            d->Type("Edit15", "1");  // typed only: read as the wanted current from now on
            // Created after the setup, so only the runs caused by the mode switch are counted.
            RoutineRuns runs(d->Form1());

            d->Select("RadioGroup8", 1);
            EXPECT_EQ(Messages(*d), (std::vector<std::string>{
                                        "message: Solving for conductor width only works with etch factor set to none"}));
            EXPECT_EQ(runs.count, 2);  // relabelled, then the etch factor changed
            // The forced "None" is shown on Form6, locked there and written back to the store.
            EXPECT_EQ(d->Query("index", "Form6.RadioGroup2"), "2");
            EXPECT_EQ(d->Query("enabled", "Form6.RadioGroup2"), "false");
            EXPECT_EQ(d->Stored("Derating"), "2");
            EXPECT_EQ(d->Query("caption", "Label126"), "None");
            EXPECT_EQ(d->Query("visible", "Image69"), "true");
            EXPECT_EQ(d->Query("visible", "Image68"), "false");
            for (const char* shown : {"Label339", "Label340", "BitBtn2"}) EXPECT_EQ(d->Query("visible", shown), "true");
            EXPECT_EQ(d->Query("caption", "Label17"), "Conductor Current");
            EXPECT_EQ(d->Query("caption", "Label19"), "Conductor Width");
            EXPECT_EQ(d->Query("hint", "Edit15"), "Enter the desired amperage of the conductor.");
            EXPECT_EQ(d->Query("text", "Edit57"), "Amps");
            // The unit box moves and widens to hold "Amps"; switching back restores 508 and 41.
            EXPECT_EQ(d->Form1().Get<plat::Edit>("Edit57").left, 493);
            EXPECT_EQ(d->Form1().Get<plat::Edit>("Edit57").width, 50);
            EXPECT_EQ(Texts(*d, {"Edit16", "Edit17", "Edit20", "Edit48", "Edit78"}), Localised(*d, c.expected));

            // Back at amperage the etch factor may change again but stays "None".
            d->Events().Clear();
            // Typed before switching, so the switch itself reads 12 as a width: 12 mm in metric
            // gives 16.2464 A, and 12 mils imperial gives 1.1462 A for IPC version 1.
            d->Type("Edit15", "12");
            d->Select("RadioGroup8", 0);
            // The etch group is enabled again but keeps item 2; leaving width mode does not
            // restore the earlier 1:1.
            EXPECT_EQ(d->Query("index", "Form6.RadioGroup2"), "2");
            EXPECT_EQ(d->Query("enabled", "Form6.RadioGroup2"), "true");
            for (const char* hidden : {"Label339", "Label340", "BitBtn2"})
                EXPECT_EQ(d->Query("visible", hidden), "false");
            EXPECT_EQ(d->Query("caption", "Label17"), "Conductor Width");
            EXPECT_EQ(d->Query("caption", "Label19"), "Conductor Current");
            EXPECT_EQ(d->Query("hint", "Edit15"), "Enter the width of the conductor.");
            EXPECT_EQ(d->Query("text", "Edit57"), c.units == kMetric ? "mm" : "mils");
            EXPECT_EQ(d->Form1().Get<plat::Edit>("Edit57").left, 508);
            EXPECT_EQ(d->Form1().Get<plat::Edit>("Edit57").width, 41);
            EXPECT_EQ(d->Query("text", "Edit15"), "12");
            EXPECT_EQ(d->Query("text", "Edit17"), Local(*d, c.amperes));  // 12 read as a width now
            EXPECT_TRUE(Messages(*d).empty()) << Messages(*d).front();
        }
    }
}

// 0.01 A needs only 0.0173 mils, far under the 2.8 mil copper. Width mode reports this but runs
// Solve once with no correction and keeps the typed current. Its results still agree: 0.01² ×
// 17.57532 = 0.00176 W, 0.01 × 17.57532 = 0.1758 V, and 0.0173 × 2.8 rounds to 0.05 sq mils.
TEST(ConductorProperties, WidthBelowTheThicknessIsReportedAndNothingReset) {
    auto d = OnConductorProperties({kImperial, ".", 1, 2});
    d->Select("RadioGroup8", 1);
    d->Events().Clear();
    RoutineRuns runs(d->Form1());
    TypeAndEnter(*d, "Edit15", "0.01");
    EXPECT_EQ(Messages(*d), (std::vector<std::string>{"message: Conductor width is less than conductor thickess"}));
    EXPECT_EQ(runs.count, 1);
    EXPECT_EQ(d->Query("text", "Edit15"), "0.01");
    EXPECT_EQ(Texts(*d, {"Edit16", "Edit17", "Edit20", "Edit48", "Edit78"}),
              (std::vector<std::string>{"0.05 Sq.mils", "0.0173 mils", "17.57532 Ohms", "0.00176 Watts",
                                        "0.1758 Volts"}));
}

// ---------------------------------------------------------------------------
// Program Options: the IPC version and the etch factor on this panel

TEST(ConductorProperties, IpcVersionSetsTheModesOfThePanel) {
    // Started with version 0 and etch 1:1 so every later change in the version group is a real
    // change.
    auto d = OnConductorProperties({kImperial, ".", 0, 0});
    settings::TForm6& options = d->model().Form6();
    options.Show();  // from the panel's options button: the main window stays usable
    // Parallel and plane are switched on first, so the version change has to reset them.
    d->Select("RadioGroup15", 1);
    d->Select("RadioGroup2", 1);
    // Controls enabled only in the "with modifiers" version; the final entry is the plane group
    // itself.
    const std::vector<const char*> modifiers = {"Label235", "Label37", "Label236", "Edit126", "Edit132",
                                                "Edit128",  "Edit127", "Edit133",  "RadioGroup2"};

    // Without modifiers: a single conductor, width mode offered, the plane kept at "Yes".
    d->Select("Form6.RadioGroup1", 1);
    EXPECT_EQ(d->Query("caption", "Label243"), "IPC-2152 without modifiers mode");
    EXPECT_EQ(d->Query("visible", "BitBtn1"), "false");
    EXPECT_EQ(d->Query("enabled", "RadioGroup8"), "true");
    EXPECT_EQ(d->Query("index", "RadioGroup15"), "0");
    EXPECT_EQ(d->Query("enabled", "RadioGroup15"), "false");
    EXPECT_EQ(d->Query("visible", "Edit128"), "false");
    EXPECT_EQ(d->Query("caption", "Label18"), "Conductor Cross Section");
    EXPECT_EQ(d->Query("visible", "Image15"), "true");
    EXPECT_EQ(d->Query("index", "RadioGroup2"), "1");
    EXPECT_EQ(d->Query("enabled", "RadioGroup5"), "true");
    for (const char* c : modifiers) EXPECT_EQ(d->Query("enabled", c), "false") << c;

    d->Select("Form6.RadioGroup1", 2);
    EXPECT_EQ(d->Query("caption", "Label243"), "IPC-2221 mode");
    // Width mode is chosen under IPC-2221 so that the next version change has to force amperage
    // back.
    d->Select("RadioGroup8", 1);

    // With modifiers: back to amperage, locked there; the etch factor free again.
    d->Events().Clear();
    d->Select("Form6.RadioGroup1", 0);
    EXPECT_EQ(d->Query("caption", "Label243"), "IPC-2152 with modifiers mode");
    EXPECT_EQ(d->Query("visible", "BitBtn1"), "true");
    EXPECT_EQ(d->Query("index", "RadioGroup8"), "0");
    EXPECT_EQ(d->Query("enabled", "RadioGroup8"), "false");
    EXPECT_EQ(d->Query("enabled", "Form6.RadioGroup2"), "true");
    EXPECT_EQ(d->Query("visible", "BitBtn2"), "false");
    // The unit box shows "mils" again after width mode, and the width-mode options button is
    // hidden.
    EXPECT_EQ(d->Query("text", "Edit57"), "mils");
    EXPECT_EQ(d->Query("enabled", "RadioGroup15"), "true");
    for (const char* c : modifiers) EXPECT_EQ(d->Query("enabled", c), "true") << c;
    // The version choice is written to the store at once.
    EXPECT_EQ(d->Stored("IPC_Version"), "0");
    EXPECT_TRUE(Messages(*d).empty());

    // The plane at "No" leaves the plane weight off in every version.
    d->Select("RadioGroup2", 0);
    EXPECT_EQ(d->Query("enabled", "RadioGroup5"), "false");
    d->Select("Form6.RadioGroup1", 1);
    EXPECT_EQ(d->Query("enabled", "RadioGroup5"), "false");
}

// The plane group locked at "Yes" still has its distance read and checked.
TEST(ConductorProperties, PlaneDistanceIsCheckedWhileTheVersionLocksThePlane) {
    // The defaults use version 0, the only one in which the plane group can still be changed.
    auto d = OnConductorProperties();
    d->Select("RadioGroup2", 1);
    // 0.5 is under the 1 mil minimum; it is typed without Enter, so it is first read by the run
    // that the version change starts.
    d->Type("Edit132", "0.5");
    d->model().Form6().Show();
    RoutineRuns runs(d->Form1());
    d->Select("Form6.RadioGroup1", 1);
    // The version change solves exactly once; that run reads the distance, reports it and resets
    // it to 1.
    EXPECT_EQ(runs.count, 1);
    EXPECT_EQ(d->Query("enabled", "RadioGroup2"), "false");
    EXPECT_EQ(d->Query("index", "RadioGroup2"), "1");
    EXPECT_EQ(Messages(*d), (std::vector<std::string>{"message: Plane distance can't be less than 1mil"}));
    EXPECT_EQ(d->Query("text", "Edit132"), "1");
}

// The area depends only on the etch factor here: 1:1 gives (10 + 4.4) / 2 × 2.8 = 20.16, 2:1 gives
// 8.6 × 2.8 = 24.08, and None gives 28.00.
TEST(ConductorProperties, EtchFactorTextAndPictureFollowProgramOptions) {
    struct Case {
        int etch;
        const char* text;
        const char* picture;
        const char* area;  // Edit16 for 10 mils on 2.8 mils
    } cases[] = {{0, "1:1", "Image68", "20.16 Sq.mils"}, {1, "2:1", "Image73", "24.08 Sq.mils"},
                 {2, "None", "Image69", "28.00 Sq.mils"}};
    // A new driver for each start value, so every start is tried against all three targets,
    // including itself.
    for (const Case& start : cases) {
        auto d = OnConductorProperties({kImperial, ".", 0, start.etch});
        d->model().Form6().Show();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(start.etch) + " to " + std::to_string(c.etch));
            d->Select("Form6.RadioGroup2", c.etch);
            EXPECT_EQ(d->Query("caption", "Label126"), c.text);
            for (const char* picture : {"Image68", "Image73", "Image69"})
                EXPECT_EQ(d->Query("visible", picture), std::string(picture) == c.picture ? "true" : "false");
            EXPECT_EQ(d->Query("text", "Edit16"), c.area);
        }
    }
}

// ---------------------------------------------------------------------------
// Skin depth and the DC box

TEST(ConductorProperties, SkinDepthAndItsShareOfHalfTheThickness) {
    // The share compares the depth with half the copper thickness. 0.25987 / 1.4 = 18.56 % on the
    // outer layer, 0.25987 / 0.7 = 37.12 % internally, and 6.60062 / 35 = 18.86 % in metric. At 1
    // MHz, 2.59867 mils exceeds 1.4 and is shown as "100%". The depth falls tenfold for each
    // hundredfold rise in frequency.
    struct Case {
        int units;
        int layer;
        const char* frequency;
        const char* depth;
        const char* share;
        const char* colour;
    } cases[] = {
        {kImperial, kExternal, "1", "2.59867 mils", "100%", kNavy},
        {kImperial, kExternal, "100", "0.25987 mils", "18.56 %", kRed},
        {kImperial, kInternal, "100", "0.25987 mils", "37.12 %", kRed},
        {kMetric, kExternal, "100", "6.60062 um", "18.86 %", kRed},
        {kMetric, kExternal, "10", "20.87299 um", "59.64 %", kRed},
    };
    for (const char* separator : {".", ","}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(separator) + " " + c.frequency + " MHz " + c.depth);
            auto d = OnConductorProperties({c.units, separator});
            d->Select("RadioGroup3", c.layer);
            // TypeAndEnter solves at once with the new frequency.
            TypeAndEnter(*d, "Edit130", c.frequency);
            EXPECT_EQ(d->Query("text", "Edit129"), Local(*d, c.depth));
            EXPECT_EQ(d->Query("text", "Edit134"), Local(*d, c.share));
            EXPECT_EQ(d->Query("color", "Edit134"), c.colour);
        }
    }
}

TEST(ConductorProperties, DcBoxHidesTheSkinDepthWithoutSolvingAndClearingPutsOneMegahertzBack) {
    auto d = OnConductorProperties();
    // Set to 100 MHz first, so the 1 MHz texts that come back later prove a fresh solve.
    TypeAndEnter(*d, "Edit130", "100");
    const std::vector<const char*> outputs = {"Edit16", "Edit17", "Edit20", "Edit129", "Edit134", "Edit135"};
    const std::vector<std::string> before = Texts(*d, outputs);
    RoutineRuns runs(d->Form1());

    // Checking the box only hides and disables fields: no run, and every output keeps its text.
    d->Click("CheckBox1");
    EXPECT_EQ(runs.count, 0);
    EXPECT_EQ(Texts(*d, outputs), before);
    for (const char* hidden : {"Edit129", "Edit134", "Label237", "Label239"})
        EXPECT_EQ(d->Query("visible", hidden), "false");
    EXPECT_EQ(d->Query("text", "Edit130"), "DC");
    EXPECT_EQ(d->Query("text", "Edit131"), "");
    EXPECT_EQ(d->Query("enabled", "Edit130"), "false");
    EXPECT_EQ(d->Query("enabled", "Edit131"), "false");

    // "DC" is never read; the skin depth keeps its last texts.
    TypeAndEnter(*d, "Edit18", "2000");
    // Doubling the length from 1000 to 2000 mils doubles the resistance: 2 × 0.04231 = 0.08461,
    // within rounding.
    EXPECT_EQ(runs.count, 1);
    EXPECT_EQ(d->Query("text", "Edit20"), "0.08461 Ohms");
    // before[3] is Edit129, the fourth entry of outputs.
    EXPECT_EQ(d->Query("text", "Edit129"), before[3]);
    EXPECT_TRUE(Messages(*d).empty());

    // Unchecking solves once and writes 1 into the frequency, so the skin depth returns to its 1
    // MHz values.
    d->Click("CheckBox1");
    EXPECT_EQ(runs.count, 2);
    for (const char* shown : {"Edit129", "Edit134", "Label237", "Label239"})
        EXPECT_EQ(d->Query("visible", shown), "true");
    EXPECT_EQ(d->Query("text", "Edit130"), "1");
    EXPECT_EQ(d->Query("text", "Edit131"), "MHz");
    EXPECT_EQ(d->Query("enabled", "Edit130"), "true");
    EXPECT_EQ(d->Query("text", "Edit129"), "2.59867 mils");
    EXPECT_EQ(d->Query("text", "Edit134"), "100%");
}

// ---------------------------------------------------------------------------
// Input checks: the message, the reset, and the run going on with the reset value

TEST(ConductorProperties, InputChecksShowResetAndSolveWithTheResetValue) {
    // Each row sets one bad text, lets Button1 read it, and checks the message, the text written
    // back and an output computed from that text. 1200000 mils is 1200 × the 1000 mil result: 1200
    // × 0.042305 = 50.766. Two parallel conductors double the area to 40.32. A 1 mil plane
    // distance takes the 1.59 band: 1.4474 × 1.59 = 2.3013.
    struct Case {
        int units;
        const char* separator;
        bool parallel, plane;
        const char* field;
        const char* text;
        const char* message;  // nullptr: none
        const char* reset;
        const char* output;
        const char* expected;  // the output from the reset value
    } cases[] = {
        {kImperial, ".", false, false, "Edit18", "2000000", "Max conductor length can't be greater than 1200000mils",
         "1200000", "Edit20", "50.76614 Ohms"},
        {kImperial, ",", false, false, "Edit18", "0,5", "Minimum conductor length can't be less than 1mil", "1",
         "Edit20", "0,00004 Ohms"},
        {kMetric, ".", false, false, "Edit18", "40000", "Max conductor length can't be greater than 30480mm", "30480",
         "Edit20", "51.27199 Ohms"},
        {kMetric, ".", false, false, "Edit18", "0.01", "Minimum conductor length can't be less than 0.0254mm",
         "0.0254", "Edit20", "0.00004 Ohms"},
        {kMetric, ",", false, false, "Edit18", "0,01", "Minimum conductor length can't be less than 0,0254mm",
         "0,0254", "Edit20", "0,00004 Ohms"},
        {kImperial, ".", false, false, "Edit126", "0.5", "PCB Thickness can't be less than 1mil", "1", "Edit17",
         "0.6094 Amps"},
        {kMetric, ",", false, false, "Edit126", "0,02", "PCB Thickness can't be less than 0,0254mm", "0,0254",
         "Edit17", "0,6060 Amps"},
        {kMetric, ".", false, false, "Edit126", "0.02", "PCB Thickness can't be less than 0.0254mm", "0.0254",
         "Edit17", "0.6060 Amps"},
        {kImperial, ".", true, false, "Edit128", "1", "Parallel conductor count can't be less than 2", "2", "Edit16",
         "40.32 Sq.mils"},
        // read and checked on every run, also while hidden
        {kMetric, ",", false, false, "Edit128", "0", "Parallel conductor count can't be less than 2", "2", "Edit17",
         "1,4392 Amps"},
        {kImperial, ".", false, true, "Edit132", "0.5", "Plane distance can't be less than 1mil", "1", "Edit17",
         "2.3013 Amps"},
        {kMetric, ",", false, true, "Edit132", "0,01", "Plane distance can't be less than 0,0254mm", "0,0254",
         "Edit17", "2,2883 Amps"},
        // no plane: the distance is not read
        {kImperial, ".", false, false, "Edit132", "0.5", nullptr, "0.5", "Edit17", "1.4474 Amps"},
        // values no computation may go on with
        {kImperial, ".", false, false, "Edit18", "-1", "Minimum conductor length can't be less than 1mil", "1",
         "Edit135", "-10.5245 dBm"},
        {kImperial, ".", true, false, "Edit128", "-1", "Parallel conductor count can't be less than 2", "2", "Edit17",
         "1.0818 Amps"},
        {kImperial, ".", true, false, "Edit128", "-1", "Parallel conductor count can't be less than 2", "2", "Edit16",
         "40.32 Sq.mils"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.separator) + " " + c.field + " " + c.text);
        auto d = OnConductorProperties({c.units, c.separator});
        // These selections come before the bad text, so their own runs use the defaults.
        if (c.parallel) d->Select("RadioGroup15", 1);
        if (c.plane) d->Select("RadioGroup2", 1);
        // The bad text is placed on the control, and the log is cleared afterwards, so only the
        // Button1 run's messages are compared.
        d->Form1().Get<plat::Edit>(c.field).SetText(c.text);
        d->Events().Clear();
        d->Click("Button1");
        const std::vector<std::string> expected =
            c.message ? std::vector<std::string>{std::string("message: ") + c.message} : std::vector<std::string>{};
        EXPECT_EQ(Messages(*d), expected);
        // Where no message is expected, the field keeps the typed text.
        EXPECT_EQ(d->Query("text", c.field), c.reset);
        EXPECT_EQ(d->Query("text", c.output), c.expected);
        const std::string checked = d->Query("text", c.output);

        d->Events().Clear();
        // The second run must pass without a message and give the same text, which shows that the
        // reset value lies inside the limits.
        d->Click("Button1");  // the reset value passes and gives the same result
        EXPECT_TRUE(Messages(*d).empty());
        EXPECT_EQ(d->Query("text", c.output), checked);
    }
}

// With a decimal-comma flag of neither value the metric lower limits say and reset nothing.
TEST(ConductorProperties, MetricLowerLimitsNeedAKnownDecimalFlag) {
    auto d = OnConductorProperties({kMetric, "."});
    // The caption is replaced directly on the form, with no handler involved.
    d->Form1().Label165.caption = "?";
    d->Select("RadioGroup2", 1);
    // 0.01 mm is below each metric minimum of 0.0254 mm; the plane is switched on so that Edit132
    // is read as well.
    for (const char* field : {"Edit18", "Edit126", "Edit132"}) d->Form1().Get<plat::Edit>(field).SetText("0.01");
    d->Events().Clear();
    d->Click("Button1");
    EXPECT_TRUE(Messages(*d).empty()) << Messages(*d).front();
    for (const char* field : {"Edit18", "Edit126", "Edit132"}) EXPECT_EQ(d->Query("text", field), "0.01");
}

// A width not above the copper thickness becomes one and a half thicknesses, solved at
// once by a nested Solve; the outer run then goes on with that width.
TEST(ConductorProperties, WidthNotAboveTheThicknessIsCorrectedByANestedSolve) {
    // The corrected width is 1.5 × the thickness: 1.5 × 2.8 = 4.2 and 1.5 × 1.4 = 2.1. At 1:1 the
    // area of 4.2 mils is (4.2 + (4.2 - 5.6)) / 2 × 2.8 = 3.92, and that of 2.1 mils internally is
    // 0.7 × 1.4 = 0.98.
    struct Case {
        int units;
        const char* separator;
        int layer;
        const char* width;
        const char* corrected;
        std::vector<std::string> expected;  // Edit16, Edit17, Edit20
    } cases[] = {
        {kImperial, ".", kExternal, "2.8", "4.2", {"3.92 Sq.mils", "0.5599 Amps", "0.21757 Ohms"}},
        {kImperial, ".", kInternal, "1", "2.1", {"0.98 Sq.mils", "0.2505 Amps", "0.87028 Ohms"}},
        {kMetric, ",", kExternal, "0,05", "0,105", {"0,0024 Sq.mm", "0,5496 Amps", "0,22462 Ohms"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.separator) + " " + c.width);
        auto d = OnConductorProperties({c.units, c.separator});
        d->Select("RadioGroup3", c.layer);
        d->Events().Clear();
        RoutineRuns runs(d->Form1());
        // Type and Enter are separate, so a single run starts with the full text.
        d->Type("Edit15", c.width);
        d->Enter("Edit15");
        EXPECT_EQ(Messages(*d), (std::vector<std::string>{
                                    "message: Conductor width can't be less than or equal to conductor thickness"}));
        // The outer run plus the one nested run.
        EXPECT_EQ(runs.count, 2);
        EXPECT_EQ(d->Query("text", "Edit15"), c.corrected);
        EXPECT_EQ(Texts(*d, {"Edit16", "Edit17", "Edit20"}), c.expected);
    }
}

// A fault in the nested Solve ends the run that started it as well: it is told once, and
// the outer run writes nothing after it.
TEST(ConductorProperties, AFaultInTheNestedSolveIsToldOnce) {
    auto d = OnConductorProperties();
    // Internal layer, so the corrected width is 1.5 × 1.4 = 2.1.
    d->Select("RadioGroup3", kInternal);
    d->Type("Edit130", "abc");  // the skin-depth frequency, read after the width
    d->Events().Clear();
    RoutineRuns runs(d->Form1());
    d->Type("Edit15", "1");
    d->Enter("Edit15");
    const std::vector<std::string> shown = Messages(*d);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "message: Conductor width can't be less than or equal to conductor thickness");
    // rfind at position 0 checks only the "error: " prefix; the wording of the fault itself is not
    // compared.
    EXPECT_EQ(shown[1].rfind("error: ", 0), 0u) << shown[1];
    EXPECT_EQ(runs.count, 2);
    // The correction was written before the nested run failed.
    EXPECT_EQ(d->Query("text", "Edit15"), "2.1");
}

// A copper thickness typed as zero can never be passed by one and a half of itself: the
// check reports and resets once, with no nested Solve that would never end.
TEST(ConductorProperties, WidthCheckOnZeroCopperDoesNotNestForever) {
    auto d = OnConductorProperties();
    // The Form6 box lets the copper thickness be typed; both copper fields are then set to zero,
    // which gives a Label56 of 0.00 mils.
    d->Form1().model.Form6().CheckBox1.SetChecked(true);
    d->Type("Edit136", "0");
    d->Type("Edit138", "0");
    d->Type("Edit15", "0");
    d->Events().Clear();
    RoutineRuns runs(d->Form1());
    d->Click("Button1");
    // One run only: the check reports and resets without starting a nested Solve.
    EXPECT_EQ(runs.count, 1);
    ASSERT_FALSE(Messages(*d).empty());
    EXPECT_EQ(Messages(*d).front(), "message: Conductor width can't be less than or equal to conductor thickness");
    EXPECT_EQ(d->Query("text", "Edit15"), "0");
    EXPECT_EQ(d->Query("caption", "Label56"), "0.00 mils");
}

// A text that is not a number stops the run at its input: what was written before stays
// new, what comes after keeps its old text.
TEST(ConductorProperties, TextThatIsNotANumberStopsTheRunAtItsInput) {
    auto d = OnConductorProperties();
    // Captured from the start-up results, before any bad input.
    const std::vector<std::string> before = Texts(*d, {"Edit16", "Edit17", "Edit20", "Edit135"});
    d->Type("Edit126", "abc");
    // The failed read of Edit126 stops the run before Label56 is written, so 2.80 mils remains.
    d->Select("RadioGroup4", 4);  // 2 oz: would show 4.20 mils
    EXPECT_EQ(Messages(*d), (std::vector<std::string>{"error: 'abc' is not a valid floating point value"}));
    EXPECT_EQ(d->Query("caption", "Label56"), "2.80 mils");

    d->Type("Edit126", "62");
    // "1,5" is not a number under the decimal point.
    d->Type("Edit15", "1,5");
    d->Events().Clear();
    d->Click("Button1");
    EXPECT_EQ(Messages(*d), (std::vector<std::string>{"error: '1,5' is not a valid floating point value"}));
    // Label56 is written before the width is read, so it shows the new 4.20 mils while the results
    // keep their old texts.
    EXPECT_EQ(d->Query("caption", "Label56"), "4.20 mils");
    EXPECT_EQ(Texts(*d, {"Edit16", "Edit17", "Edit20", "Edit135"}), before);

    // A frequency of zero divides by zero: the run ends before the skin depth.
    d->Type("Edit15", "10");
    d->Type("Edit130", "0");
    d->Events().Clear();
    d->Click("Button1");
    EXPECT_EQ(Messages(*d), (std::vector<std::string>{"error: Floating point division by zero"}));
    // Written before the division: a 10 mil width on 4.2 mils at 1:1 gives (10 + 1.6) / 2 × 4.2 =
    // 24.36. Edit135 keeps its start-up text.
    EXPECT_EQ(d->Query("text", "Edit16"), "24.36 Sq.mils");
    EXPECT_EQ(d->Query("text", "Edit135"), before[3]);
}

// ---------------------------------------------------------------------------
// Units, layer switch, setup step, keys and buttons

TEST(ConductorProperties, UnitSwitchConvertsThePanelsLengthsBothWays) {
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        auto d = OnConductorProperties({kImperial, separator});
        const std::vector<const char*> fields = {"Edit15", "Edit18", "Edit126", "Edit132"};
        const std::vector<const char*> boxes = {"Edit57", "Edit58", "Edit127", "Edit133"};

        d->Select("RadioGroup6", kMetric);
        // 10 mils = 0.254 mm, 1000 mils = 25.4 mm, 62 mils = 1.5748 mm; the plane distance starts
        // at 10 mils.
        EXPECT_EQ(Texts(*d, fields), Localised(*d, {"0.254", "25.4", "1.5748", "0.254"}));
        EXPECT_EQ(Texts(*d, boxes), (std::vector<std::string>{"mm", "mm", "mm", "mm"}));
        EXPECT_EQ(d->Query("text", "Edit16"), Local(*d, "0.0129 Sq.mm"));

        d->Select("RadioGroup6", kImperial);
        // The round trip gives back the exact starting texts, with no rounding drift.
        EXPECT_EQ(Texts(*d, fields), (std::vector<std::string>{"10", "1000", "62", "10"}));
        EXPECT_EQ(Texts(*d, boxes), (std::vector<std::string>{"mils", "mils", "mils", "mils"}));
        EXPECT_EQ(d->Query("text", "Edit16"), Local(*d, "20.16 Sq.mils"));
        EXPECT_TRUE(Messages(*d).empty());
    }
    // Solving for width the field holds a current: it keeps its text and its unit.
    auto d = OnConductorProperties({kImperial, ".", 1, 2});
    d->Select("RadioGroup8", 1);
    d->Type("Edit15", "2");
    for (int units : {kMetric, kImperial}) {
        d->Select("RadioGroup6", units);
        EXPECT_EQ(d->Query("text", "Edit15"), "2");
        EXPECT_EQ(d->Query("text", "Edit57"), "Amps");
        EXPECT_EQ(d->Query("caption", "Label17"), "Conductor Current");
    }
}

TEST(ConductorProperties, LayerParallelAndPlaneChooseOneOfEightPictures) {
    // Ordered so that index = layer + 2 × plane + 4 × parallel; for example internal, single,
    // plane gives 0 + 2 + 0 = 2, which is Image52.
    const std::vector<const char*> pictures = {"Image51", "Image49", "Image52", "Image15",
                                               "Image54", "Image50", "Image53", "Image3"};
    struct Case {
        int layer, parallel, plane;
        const char* picture;
    } cases[] = {
        {kInternal, 0, 0, "Image51"}, {kExternal, 0, 0, "Image49"}, {kInternal, 0, 1, "Image52"},
        {kExternal, 0, 1, "Image15"}, {kInternal, 1, 0, "Image54"}, {kExternal, 1, 0, "Image50"},
        {kInternal, 1, 1, "Image53"}, {kExternal, 1, 1, "Image3"},
    };
    for (bool manual : {false, true}) {
        auto d = OnConductorProperties();
        // The same pictures are expected with the typed copper of the Form6 box.
        if (manual) d->Form1().model.Form6().CheckBox1.SetChecked(true);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.picture) + (manual ? " manual copper" : ""));
            d->Select("RadioGroup3", c.layer);
            d->Select("RadioGroup15", c.parallel);
            d->Select("RadioGroup2", c.plane);
            for (const char* p : pictures)
                EXPECT_EQ(d->Query("visible", p), std::string(p) == c.picture ? "true" : "false") << p;
            const std::string plating = c.layer == kExternal ? "true" : "false";
            // The plating controls follow only the layer, whatever the parallel and plane choices.
            for (const char* control : {"RadioGroup1", "GroupBox32", "Edit138", "Edit139"})
                EXPECT_EQ(d->Query("enabled", control), plating) << control;
        }
        // From the last: each of the three handlers shows the picture of the new choice.
        d->Select("RadioGroup2", 0);
        EXPECT_EQ(d->Query("visible", "Image50"), "true");
        d->Select("RadioGroup15", 0);
        EXPECT_EQ(d->Query("visible", "Image49"), "true");
        d->Select("RadioGroup3", kInternal);
        EXPECT_EQ(d->Query("visible", "Image51"), "true");
        EXPECT_TRUE(Messages(*d).empty());
    }
}

TEST(ConductorProperties, SetupStepSolvesThreeTimesOrFiveUnderTheComma) {
    struct Case {
        const char* separator;
        int runs;
        const char* planeItems;
    } cases[] = {{".", 3, "0.5oz / 1oz|2oz"}, {",", 5, "0,5oz / 1oz|2oz"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separator);
        // Started in another calculator and with no copper weights stored, so the panel is set up
        // entirely by the menu click.
        app::DriverOptions options{InstalledStore({{"Program", "0"}, {"IPC_Version", "2"}, {"Derating", "1"}})};
        options.decimal = c.separator;
        auto d = Started(options);
        RoutineRuns runs(d->Form1());
        d->Click("ConductorProperties1");
        // Opening the panel runs Solve three times under a decimal point and five times under a
        // comma.
        EXPECT_EQ(runs.count, c.runs);
        EXPECT_TRUE(Messages(*d).empty()) << Messages(*d).front();
        EXPECT_EQ(d->Query("caption", "Label243"), "IPC-2221 mode");
        EXPECT_EQ(d->Query("caption", "Label126"), "2:1");
        EXPECT_EQ(d->Query("visible", "Image73"), "true");
        // The plane-weight items are written with the separator in use; the group is disabled
        // under IPC-2221.
        EXPECT_EQ(d->Query("items", "RadioGroup5"), c.planeItems);
        EXPECT_EQ(d->Query("enabled", "RadioGroup5"), "false");
        EXPECT_EQ(d->Query("index", "RadioGroup3"), "1");
        EXPECT_EQ(d->Query("visible", "Image49"), "true");
        // 2.10 mils external copper and 1.5044 A come from the setup alone.
        EXPECT_EQ(d->Query("caption", "Label56"), Local(*d, "2.10 mils"));
        EXPECT_EQ(d->Query("text", "Edit17"), Local(*d, "1.5044 Amps"));
    }
}

TEST(ConductorProperties, EnterSolvesInTheInputsAndIsSwallowedInTheDcBox) {
    auto d = OnConductorProperties();
    d->Select("RadioGroup15", 1);
    d->Select("RadioGroup2", 1);
    // A new counter for each field; it is destroyed at the end of the iteration, which restores
    // the routine for the next one.
    for (const char* field : {"Edit15", "Edit18", "Edit126", "Edit128", "Edit130", "Edit132"}) {
        RoutineRuns runs(d->Form1());
        d->Enter(field);
        EXPECT_EQ(runs.count, 1) << field;
    }
    RoutineRuns runs(d->Form1());
    // Enter on the DC box neither solves nor toggles the box.
    d->Enter("CheckBox1");
    EXPECT_EQ(runs.count, 0);
    EXPECT_EQ(d->Query("checked", "CheckBox1"), "false");
}

TEST(ConductorProperties, HelpButtonsShowTheNoticeOrTheOptionsWindow) {
    // Version 0: the modifiers mode, where BitBtn1 gives its notice.
    auto d = OnConductorProperties({kImperial, ".", 0, 0});
    RoutineRuns runs(d->Form1());
    d->Click("BitBtn1");
    EXPECT_EQ(Messages(*d), (std::vector<std::string>{
                                "message: This selection is only enabled for the IPC-2152 Without Modifiers and the "
                                "IPC-2221 options. See Program Options to change settings."}));

    // Width mode needs a version other than 0, so a second driver is started for BitBtn2.
    auto w = OnConductorProperties({kImperial, ".", 1, 2});
    w->Select("RadioGroup8", 1);
    RoutineRuns widthRuns(w->Form1());
    w->Click("BitBtn2");
    EXPECT_EQ(w->Query("visible", "Form6"), "true");
    // Form6 opens while Form1 stays enabled.
    EXPECT_EQ(w->Query("enabled", "Form1"), "true");
    // Neither button solves.
    EXPECT_EQ(runs.count + widthRuns.count, 0);
}

// The parallel count takes digits only: a typed or pasted text with anything else is refused.
TEST(ConductorProperties, ParallelCountTakesDigitsOnly) {
    auto d = OnConductorProperties({kImperial, "."});
    d->Select("RadioGroup15", 1);
    for (const char* refused : {"2.5", "-3", "1e2", "4 "}) {
        // Each refused text leaves the count at its previous "16", and nothing is logged.
        d->Type("Edit128", refused);
        EXPECT_EQ(d->Query("text", "Edit128"), "16") << refused;
    }
    // Eleven digits are cut to the first eight.
    d->Type("Edit128", "12345678901");
    EXPECT_EQ(d->Query("text", "Edit128"), "12345678");
    EXPECT_TRUE(d->Events().Lines().empty());
}

// The differential-via mode disables the temperature boxes and the Information panel's
// copper line; coming from it, this calculator takes its temperatures again as typed.
TEST(ConductorProperties, TemperaturesCanBeTypedAfterTheDifferentialViaMode) {
    // Program 17 starts in another calculator, where item 1 of its RadioGroup5 disables the
    // temperature boxes.
    auto d = Started(app::DriverOptions{InstalledStore({{"Program", "17"}})});
    d->Select("RadioGroup5", 1);
    ASSERT_EQ(d->Query("enabled", "GroupBox3"), "false");
    // Opening this calculator re-enables all six controls.
    d->Click("ConductorProperties1");
    for (const char* on : {"GroupBox3", "GroupBox4", "Edit1", "Edit2", "Label55", "Label56"})
        EXPECT_EQ(d->Query("enabled", on), "true") << on;
    const std::string before = d->Query("text", "Edit17");
    // A new value of 30 is kept as typed and changes the current, so the temperature is read
    // again.
    TypeAndEnter(*d, "Edit1", "30");
    EXPECT_EQ(d->Query("text", "Edit1"), "30");
    EXPECT_NE(d->Query("text", "Edit17"), before);
    EXPECT_TRUE(Messages(*d).empty());
}
