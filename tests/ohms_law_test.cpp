// Ohm's Law: the E-I-R step, each sub-tab, the Information panel, the decimal comma,
// the failures that end a run and the state kept between visits. The expected numbers
// were worked out apart from the program, step by step from the formulas.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver_fixture.h"
#include "platform/text_number.h"

using testing_support::Local;
using testing_support::InstalledStore;
using testing_support::Started;

namespace {

constexpr int kLed = 0, kRSeries = 1, kRParallel = 2, kPiPad = 3, kTPad = 4, kCSeries = 5, kCParallel = 6,
              kLSeries = 7, kLParallel = 8;

std::unique_ptr<app::Driver> OnOhmsLaw(const char* separator = ".") {
    app::DriverOptions options{InstalledStore({{"Program", "11"}})};
    options.decimal = separator;
    auto d = Started(options);
    d->Events().Clear();
    return d;
}

// Types each text as the user would (no Enter), then presses Enter in the last field.
void Enter(app::Driver& d, const std::vector<std::pair<const char*, std::string>>& texts) {
    for (const auto& [field, text] : texts) d.Type(field, Local(d, text));
    d.Enter(texts.back().first);
}

std::vector<std::string> Texts(app::Driver& d, const std::vector<const char*>& controls) {
    std::vector<std::string> out;
    for (const char* c : controls) out.push_back(d.Query("text", c));
    return out;
}


std::vector<std::string> Lines(app::Driver& d) { return d.Events().Lines(); }

const std::string kDivision = "error: Floating point division by zero";
const std::string kInvalid = "error: Invalid floating point operation";

}  // namespace

// ---------------------------------------------------------------------------
// E-I-R

TEST(OhmsLawEir, EachSolveForItemReadsTheSameTextsAnew) {
    auto d = OnOhmsLaw();
    EXPECT_EQ(Texts(*d, {"Edit244", "Edit250"}), (std::vector<std::string>{"12.0000", "12.0000"}));

    struct Case {
        int item;
        std::vector<std::string> labels;  // Label307, Label308, Label306 and their unit boxes' texts
        std::vector<int> unitLefts;       // Edit248, Edit247, Edit249
        std::vector<std::string> hints;   // Edit245, Edit246, Edit244
        std::vector<std::string> results;  // Edit244, Edit250 from "2.5" and "4"
    } cases[] = {
        {1, {"Volts", "Ohms", "Amps"}, {486, 486, 486},
         {"Enter the voltage.", "Enter the resistance.", "Calculated amperage based on inputs."}, {"0.6250", "1.5625"}},
        {2, {"Volts", "Amps", "Ohms"}, {486, 486, 486},
         {"Enter the voltage.", "Enter the amperage.", "Calculated resistance based on inputs."}, {"0.6250", "10.0000"}},
        {0, {"Amps", "Ohms", "Volts"}, {486, 486, 492},
         {"Enter the amperage.", "Enter the resistance.", "Calculated voltage based on inputs."}, {"10.0000", "25.0000"}},
    };
    Enter(*d, {{"Edit245", "2.5"}, {"Edit246", "4"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        d->Select("RadioGroup13", c.item);
        EXPECT_EQ((std::vector<std::string>{d->Query("caption", "Label307"), d->Query("caption", "Label308"),
                                            d->Query("caption", "Label306")}),
                  c.labels);
        EXPECT_EQ(Texts(*d, {"Edit248", "Edit247", "Edit249"}), c.labels);
        auto& f = d->Form1();
        EXPECT_EQ((std::vector<int>{f.Get<plat::Edit>("Edit248").left, f.Get<plat::Edit>("Edit247").left,
                                    f.Get<plat::Edit>("Edit249").left}),
                  c.unitLefts);
        EXPECT_EQ((std::vector<std::string>{d->Query("hint", "Edit245"), d->Query("hint", "Edit246"),
                                            d->Query("hint", "Edit244")}),
                  c.hints);
        EXPECT_EQ(Texts(*d, {"Edit245", "Edit246"}), (std::vector<std::string>{"2.5", "4"}));
        EXPECT_EQ(Texts(*d, {"Edit244", "Edit250"}), c.results);
    }
    EXPECT_TRUE(Lines(*d).empty());
}

// Enter in the result field solves and reaches the field; the parallel-resistor fields
// share the key-down handlers of the series ones.
TEST(OhmsLawEir, EnterKeys) {
    auto d = OnOhmsLaw();
    d->Type("Edit245", "3");
    EXPECT_EQ(d->Query("text", "Edit244"), "12.0000");
    d->Enter("Edit244");
    EXPECT_EQ(d->Query("text", "Edit244"), "36.0000");
    auto& f = d->Form1();
    EXPECT_FALSE(f.Find("Edit244")->HasHandler(plat::EventKind::KeyPress));
    for (int k = 0; k < 5; ++k) {
        const std::string series = "Edit" + std::to_string(252 + k), parallel = "Edit" + std::to_string(309 + k);
        EXPECT_EQ(f.Find(parallel)->HandlerName(plat::EventKind::KeyDown), series + "KeyDown");
    }
}

// ---------------------------------------------------------------------------
// LED Bias

TEST(OhmsLawLed, ResistorOrCurrentByTheCheckBox) {
    auto d = OnOhmsLaw();
    auto& f = d->Form1();
    EXPECT_EQ(Texts(*d, {"Edit237", "Edit299"}), (std::vector<std::string>{"1000.0", "0.1000"}));
    Enter(*d, {{"Edit236", "5"}, {"Edit238", "1.8"}, {"Edit239", "20"}});
    EXPECT_EQ(Texts(*d, {"Edit237", "Edit299"}), (std::vector<std::string>{"160.0", "0.0640"}));

    d->Click("CheckBox6");  // the typed 20 gives way to a resistor of 1000: 3.2 mA
    EXPECT_EQ(Texts(*d, {"Edit239", "Edit243", "Edit240", "Edit237", "Edit299"}),
              (std::vector<std::string>{"1000", "Ohms", "mA", "3.2", "0.0102"}));
    EXPECT_EQ(d->Query("caption", "Label305"), "Resistor Value");
    EXPECT_EQ(d->Query("caption", "Label303"), "LED Current");
    EXPECT_EQ(d->Query("hint", "Edit239"), "Enter the desired LED resistor value.");
    EXPECT_EQ(d->Query("hint", "Edit237"), "Calculated LED current based on inputs.");
    auto box = [&f](const char* name) {
        const auto& e = f.Get<plat::Edit>(name);
        return std::pair{e.left, e.width};
    };
    EXPECT_EQ(box("Edit243"), (std::pair{86, 57}));
    EXPECT_EQ(box("Edit240"), (std::pair{282, 33}));
    Enter(*d, {{"Edit239", "220"}});
    EXPECT_EQ(Texts(*d, {"Edit237", "Edit299"}), (std::vector<std::string>{"14.5", "0.0465"}));

    d->Click("CheckBox6");  // back: "10" mA whatever was typed, then the run
    EXPECT_EQ(Texts(*d, {"Edit239", "Edit243", "Edit240", "Edit237", "Edit299"}),
              (std::vector<std::string>{"10", "mA", "Ohms", "320.0", "0.0320"}));
    EXPECT_EQ(d->Query("caption", "Label305"), "LED Current");
    EXPECT_EQ(d->Query("caption", "Label303"), "Resistor Value");
    EXPECT_EQ(d->Query("hint", "Edit239"), "Enter the desired LED current.");
    EXPECT_EQ(d->Query("hint", "Edit237"), "Calculated resistor value based on inputs.");
    EXPECT_EQ(box("Edit243"), (std::pair{106, 33}));
    EXPECT_EQ(box("Edit240"), (std::pair{262, 57}));
    EXPECT_TRUE(Lines(*d).empty());
}

// ---------------------------------------------------------------------------
// R Series and R Parallel

TEST(OhmsLawResistors, TotalsCurrentsAndEachRowByCount) {
    struct Net {
        int tab;
        const char* count;
        std::vector<const char*> inputs;      // voltage, R1 to R4
        std::vector<const char*> rowResults;  // first result, power; rows 1 to 4
        const char* unit;                     // first result unit box
        const char* unitBox;
        const char* currentTitle;
        std::vector<std::vector<std::string>> byCount;  // Label56, Label320, then the rows shown
    } nets[] = {
        {kRSeries, "RadioGroup16", {"Edit252", "Edit253", "Edit254", "Edit255", "Edit256"},
         {"Edit262", "Edit301", "Edit263", "Edit302", "Edit264", "Edit303", "Edit265", "Edit304"}, "V", "Edit266",
         "Series Current",
         {{"320.000 Ohm's", "0.03750000 Amps", "3.7500", "0.1406", "8.2500", "0.3094"},
          {"650.000 Ohm's", "0.01846154 Amps", "1.8462", "0.0341", "4.0615", "0.0750", "6.0923", "0.1125"},
          {"1120.000 Ohm's", "0.01071429 Amps", "1.0714", "0.0115", "2.3571", "0.0253", "3.5357", "0.0379",
           "5.0357", "0.0540"}}},
        {kRParallel, "RadioGroup23", {"Edit309", "Edit310", "Edit311", "Edit312", "Edit313"},
         {"Edit319", "Edit327", "Edit320", "Edit328", "Edit321", "Edit329", "Edit322", "Edit330"}, "A", "Edit323",
         "Total Current",
         {{"68.7500 Ohm's", "0.17454545 Amps", "0.1200", "1.4400", "0.0545", "0.6545"},
          {"56.8966 Ohm's", "0.21090909 Amps", "0.1200", "1.4400", "0.0545", "0.6545", "0.0364", "0.4364"},
          {"50.7526 Ohm's", "0.23644101 Amps", "0.1200", "1.4400", "0.0545", "0.6545", "0.0364", "0.4364",
           "0.0255", "0.3064"}}},
    };
    for (const Net& n : nets) {
        SCOPED_TRACE(n.tab);
        auto d = OnOhmsLaw();
        d->Select("TabControl3", n.tab);
        // The design texts: 5 V across two resistors of 330 ohms.
        EXPECT_EQ(d->Query("caption", "Label56"), n.tab == kRSeries ? "660.000 Ohm's" : "165.0000 Ohm's");
        EXPECT_EQ(d->Query("caption", "Label320"), n.tab == kRSeries ? "0.00757576 Amps" : "0.03030303 Amps");
        EXPECT_EQ(Texts(*d, {n.rowResults[0], n.rowResults[1]}),
                  n.tab == kRSeries ? (std::vector<std::string>{"2.5000", "0.0189"})
                                    : (std::vector<std::string>{"0.0152", "0.0758"}));
        Enter(*d, {{n.inputs[0], "12"}, {n.inputs[1], "100"}, {n.inputs[2], "220"}});
        for (int item : {0, 1, 2}) {
            SCOPED_TRACE(item);
            d->Select(n.count, item);  // R3 keeps its 330
            if (item == 2) Enter(*d, {{n.inputs[4], "470"}});
            const int shown = item + 2;
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 2; ++col)
                    EXPECT_EQ(d->Query("visible", n.rowResults[2 * row + col]), row < shown ? "true" : "false");
            std::vector<std::string> got = {d->Query("caption", "Label56"), d->Query("caption", "Label320")};
            for (int i = 0; i < 2 * shown; ++i) got.push_back(d->Query("text", n.rowResults[i]));
            EXPECT_EQ(got, n.byCount[item]);
            EXPECT_EQ(d->Query("caption", "Label319"), n.currentTitle);
            EXPECT_EQ(d->Query("caption", "Label55"), "Total Resistance");
            EXPECT_EQ(d->Query("text", n.unitBox), n.unit);
        }
        // Back to two: rows 3 and 4 hide with their texts, which keep the last results.
        d->Select(n.count, 0);
        EXPECT_EQ(d->Query("visible", n.inputs[3]), "false");
        EXPECT_EQ(Texts(*d, {n.inputs[3], n.inputs[4]}), (std::vector<std::string>{"330", "470"}));
        EXPECT_EQ(d->Query("text", n.rowResults[6]), n.byCount[2][8]);
        EXPECT_EQ(d->Query("caption", "Label56"), n.byCount[0][0]);
        EXPECT_TRUE(Lines(*d).empty());
    }
}

// The hidden rows are still read: a text that is not a number there stops the run.
TEST(OhmsLawResistors, NonNumberInAHiddenRowStillStopsTheRun) {
    auto d = OnOhmsLaw();
    d->Select("TabControl3", kRSeries);
    d->Select("RadioGroup16", 1);
    d->Type("Edit255", "abc");
    d->Select("RadioGroup16", 0);
    EXPECT_EQ(Lines(*d), (std::vector<std::string>{"error: 'abc' is not a valid floating point value"}));
    EXPECT_EQ(d->Query("visible", "Edit255"), "false");
    EXPECT_EQ(d->Query("text", "Edit255"), "abc");
}

// ---------------------------------------------------------------------------
// PI and T pads

TEST(OhmsLawPads, SidesTradePlacesWhenZinIsTheSmaller) {
    struct Case {
        const char *zin, *zout, *db;
        std::vector<std::string> pi, t;  // under "R1", "R2", then R3
    } cases[] = {
        {"50", "50", "3", {"292.40 Ohms", "292.40 Ohms", "17.61 Ohms"}, {"8.55 Ohms", "8.55 Ohms", "141.93 Ohms"}},
        {"100", "50", "20", {"136.15 Ohms", "56.99 Ohms", "350.02 Ohms"}, {"87.74 Ohms", "36.73 Ohms", "14.28 Ohms"}},
        {"50", "75", "10", {"77.11 Ohms", "207.43 Ohms", "87.14 Ohms"}, {"18.08 Ohms", "48.63 Ohms", "43.03 Ohms"}},
        {"75", "50", "10", {"207.43 Ohms", "77.11 Ohms", "87.14 Ohms"}, {"48.63 Ohms", "18.08 Ohms", "43.03 Ohms"}},
        // Too little attenuation for the ratio: a negative resistor, shown as it is.
        {"75", "50", "3", {"-160.62 Ohms", "72.27 Ohms", "21.57 Ohms"}, {"51.89 Ohms", "-23.35 Ohms", "173.82 Ohms"}},
    };
    struct Pad {
        int tab;
        const char *zin, *zout, *db, *larger, *smaller, *r3;
    } pads[] = {{kPiPad, "Edit281", "Edit282", "Edit288", "Edit283", "Edit284", "Edit285"},
                {kTPad, "Edit292", "Edit294", "Edit290", "Edit295", "Edit296", "Edit297"}};
    for (const Pad& pad : pads) {
        auto d = OnOhmsLaw();
        d->Select("TabControl3", pad.tab);
        auto& f = d->Form1();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(pad.tab) + " " + c.zin + " " + c.zout + " " + c.db);
            Enter(*d, {{pad.zin, c.zin}, {pad.zout, c.zout}, {pad.db, c.db}});
            const bool swapped = std::stod(c.zin) < std::stod(c.zout);
            const char* r1 = swapped ? pad.smaller : pad.larger;
            const char* r2 = swapped ? pad.larger : pad.smaller;
            EXPECT_EQ(Texts(*d, {r1, r2, pad.r3}), pad.tab == kPiPad ? c.pi : c.t);
            EXPECT_EQ(f.Get<plat::Edit>(r1).top, 40);
            EXPECT_EQ(f.Get<plat::Edit>(r2).top, 96);
            EXPECT_EQ(d->Query("hint", r1), "R1 value based on inputs.");
            EXPECT_EQ(d->Query("hint", r2), "R2 value based on inputs.");
            EXPECT_EQ(d->Query("caption", "Label55"), "Total Resistance");
            EXPECT_EQ(d->Query("caption", "Label56"), "N/A");
            EXPECT_EQ(d->Query("caption", "Label320"), "N/A");
        }
        EXPECT_TRUE(Lines(*d).empty());
    }
}

// ---------------------------------------------------------------------------
// Capacitor and inductor networks

TEST(OhmsLawNetworks, TotalsInEachUnitAndCount) {
    struct Net {
        int tab;
        const char *count, *units;
        std::vector<const char*> values, boxes;  // the four rows; the boxes then the hidden total box
        const char *total, *title;
        std::vector<const char*> unitWords;
        bool reciprocal;
    } nets[] = {
        {kCSeries, "RadioGroup25", "RadioGroup26", {"Edit346", "Edit347", "Edit348", "Edit349"},
         {"Edit353", "Edit352", "Edit351", "Edit350", "Edit355"}, "Edit354", "Total Capacitance", {"uF", "nF", "pF"}, true},
        {kCParallel, "RadioGroup27", "RadioGroup28", {"Edit356", "Edit357", "Edit358", "Edit359"},
         {"Edit363", "Edit362", "Edit361", "Edit360", "Edit365"}, "Edit364", "Total Capacitance", {"uF", "nF", "pF"}, false},
        {kLSeries, "RadioGroup29", "RadioGroup30", {"Edit366", "Edit367", "Edit368", "Edit369"},
         {"Edit373", "Edit372", "Edit371", "Edit370", "Edit375"}, "Edit374", "Total Inductance", {"mH", "uH", "nH"}, false},
        {kLParallel, "RadioGroup31", "RadioGroup32", {"Edit376", "Edit377", "Edit378", "Edit379"},
         {"Edit383", "Edit382", "Edit381", "Edit380", "Edit385"}, "Edit384", "Total Inductance", {"mH", "uH", "nH"}, true},
    };
    // 10, 22, 47 and 100 taken two, three and four at a time.
    const char* const reciprocalTotals[] = {"6.8750", "5.9977", "5.6583"};
    const char* const sums[] = {"32.0000", "79.0000", "179.0000"};
    for (const Net& n : nets) {
        SCOPED_TRACE(n.tab);
        auto d = OnOhmsLaw();
        d->Select("TabControl3", n.tab);
        const std::string design = n.reciprocal ? "165.0000 " : "660.0000 ";
        EXPECT_EQ(d->Query("text", n.total), design + n.unitWords[0]);
        EXPECT_EQ(d->Query("caption", "Label56"), design + n.unitWords[0]);
        EXPECT_EQ(d->Query("caption", "Label55"), n.title);
        EXPECT_EQ(d->Query("caption", "Label319"), "Series Current");
        EXPECT_EQ(d->Query("caption", "Label320"), "N/A");
        EXPECT_EQ(d->Query("visible", n.boxes[4]), "false");

        d->Type(n.values[0], "10");
        d->Type(n.values[1], "22");
        for (int unit : {1, 2, 0}) {
            d->Select(n.units, unit);
            for (const char* box : n.boxes) EXPECT_EQ(d->Query("text", box), n.unitWords[unit]) << box;
            EXPECT_EQ(d->Query("text", n.values[0]), "10");
            const std::string total = std::string(n.reciprocal ? reciprocalTotals[0] : sums[0]) + " " + n.unitWords[unit];
            EXPECT_EQ(d->Query("text", n.total), total);
            EXPECT_EQ(d->Query("caption", "Label56"), total);
        }
        for (int item : {1, 2}) {
            d->Select(n.count, item);
            Enter(*d, {{n.values[item + 1], item == 1 ? "47" : "100"}});
            EXPECT_EQ(d->Query("visible", n.values[item + 1]), "true");
            EXPECT_EQ(d->Query("text", n.total),
                      std::string(n.reciprocal ? reciprocalTotals[item] : sums[item]) + " " + n.unitWords[0]);
        }
        d->Select(n.count, 0);
        EXPECT_EQ(d->Query("visible", n.values[2]), "false");
        EXPECT_EQ(d->Query("visible", n.boxes[3]), "false");
        EXPECT_EQ(d->Query("text", n.values[3]), "100");
        EXPECT_TRUE(Lines(*d).empty());
    }
}

// ---------------------------------------------------------------------------
// The Information panel and the sub-tab switch

TEST(OhmsLawInformation, TitlesAndValuesFollowTheSubTab) {
    auto d = OnOhmsLaw();
    auto info = [&d] {
        return std::vector<std::string>{d->Query("caption", "Label55"), d->Query("caption", "Label56"),
                                        d->Query("caption", "Label319"), d->Query("caption", "Label320")};
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(info(), (V{"Total Resistance", "N/A", "Series Current", "N/A"}));
    struct Step {
        int tab;
        V expected;
    } steps[] = {
        {kRSeries, {"Total Resistance", "660.000 Ohm's", "Series Current", "0.00757576 Amps"}},
        {kRParallel, {"Total Resistance", "165.0000 Ohm's", "Total Current", "0.03030303 Amps"}},
        {kLed, {"Total Resistance", "N/A", "Total Current", "N/A"}},  // the title stays as last written
        {kPiPad, {"Total Resistance", "N/A", "Total Current", "N/A"}},
        {kCSeries, {"Total Capacitance", "165.0000 uF", "Series Current", "N/A"}},
        {kTPad, {"Total Resistance", "N/A", "Series Current", "N/A"}},
        {kLParallel, {"Total Inductance", "165.0000 mH", "Series Current", "N/A"}},
        {kCParallel, {"Total Capacitance", "660.0000 uF", "Series Current", "N/A"}},
        {kLSeries, {"Total Inductance", "660.0000 mH", "Series Current", "N/A"}},
        {kRSeries, {"Total Resistance", "660.000 Ohm's", "Series Current", "0.00757576 Amps"}},
    };
    const std::vector<std::string> panels = {"Panel17", "Panel15", "Panel22", "Panel20", "Panel21",
                                             "Panel25", "Panel27", "Panel29", "Panel31"};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tab);
        d->Select("TabControl3", s.tab);
        EXPECT_EQ(info(), s.expected);
        for (int k = 0; k < 9; ++k) EXPECT_EQ(d->Query("visible", panels[k]), k == s.tab ? "true" : "false");
    }
    EXPECT_TRUE(Lines(*d).empty());
}

// The switch itself writes the titles and the current before its run; a failing E-I-R
// step leaves them showing. On R Series the current is the last one computed there, as
// formatted before the decimal comma, and empty before the first R Series run.
TEST(OhmsLawInformation, TheSwitchWritesBeforeItsRun) {
    auto d = OnOhmsLaw(",");
    d->Type("Edit245", "x");
    d->Select("TabControl3", kRSeries);
    EXPECT_EQ(d->Query("caption", "Label320"), "");
    d->Select("TabControl3", kLSeries);
    EXPECT_EQ(d->Query("caption", "Label320"), "N/A");

    Enter(*d, {{"Edit245", "1"}});
    d->Select("TabControl3", kRSeries);
    EXPECT_EQ(d->Query("caption", "Label320"), "0,00757576 Amps");
    d->Select("TabControl3", kCSeries);
    EXPECT_EQ(d->Query("caption", "Label56"), "165,0000 uF");
    d->Type("Edit245", "x");
    d->Select("TabControl3", kTPad);
    EXPECT_EQ(d->Query("caption", "Label56"), "N/A");
    EXPECT_EQ(d->Query("caption", "Label55"), "Total Resistance");
    d->Select("TabControl3", kRSeries);
    EXPECT_EQ(d->Query("caption", "Label320"), "0.00757576 Amps");
    EXPECT_EQ(Lines(*d).size(), 4u);
}

// ---------------------------------------------------------------------------
// The decimal comma

TEST(OhmsLawComma, EveryResultShowsTheComma) {
    auto d = OnOhmsLaw(",");
    EXPECT_EQ(Texts(*d, {"Edit244", "Edit250", "Edit237", "Edit299"}),
              (std::vector<std::string>{"12,0000", "12,0000", "1000,0", "0,1000"}));
    d->Select("RadioGroup13", 1);
    EXPECT_EQ(Texts(*d, {"Edit244", "Edit250"}), (std::vector<std::string>{"0,0833", "0,0833"}));
    d->Select("RadioGroup13", 2);
    EXPECT_EQ(Texts(*d, {"Edit244", "Edit250"}), (std::vector<std::string>{"0,0833", "12,0000"}));
    Enter(*d, {{"Edit245", "2,5"}});
    EXPECT_EQ(d->Query("text", "Edit244"), "0,2083");

    struct Tab {
        int tab;
        std::vector<const char*> controls;
        std::vector<std::string> expected;
    } tabs[] = {
        {kRSeries, {"Label56", "Label320", "Edit262", "Edit301", "Edit263", "Edit302"},
         {"660,000 Ohm's", "0,00757576 Amps", "2,5000", "0,0189", "2,5000", "0,0189"}},
        {kRParallel, {"Label56", "Label320", "Edit319", "Edit327", "Edit320", "Edit328"},
         {"165,0000 Ohm's", "0,03030303 Amps", "0,0152", "0,0758", "0,0152", "0,0758"}},
        {kPiPad, {"Edit283", "Edit284", "Edit285"}, {"292,40 Ohms", "292,40 Ohms", "17,61 Ohms"}},
        {kTPad, {"Edit295", "Edit296", "Edit297"}, {"8,55 Ohms", "8,55 Ohms", "141,93 Ohms"}},
        {kCSeries, {"Label56", "Edit354"}, {"165,0000 uF", "165,0000 uF"}},
        {kCParallel, {"Label56", "Edit364"}, {"660,0000 uF", "660,0000 uF"}},
        {kLSeries, {"Label56", "Edit374"}, {"660,0000 mH", "660,0000 mH"}},
        {kLParallel, {"Label56", "Edit384"}, {"165,0000 mH", "165,0000 mH"}},
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.tab);
        d->Select("TabControl3", t.tab);
        EXPECT_EQ(Texts(*d, t.controls), t.expected);
    }
    d->Select("TabControl3", kLed);
    d->Click("CheckBox6");
    EXPECT_EQ(Texts(*d, {"Edit237", "Edit299"}), (std::vector<std::string>{"10,0", "0,1000"}));
    EXPECT_TRUE(Lines(*d).empty());
}

// With a decimal-comma flag that is neither "0" nor "1" the E-I-R step writes nothing,
// its Information-panel texts included; the selected sub-tab is still solved.
TEST(OhmsLawComma, NeitherFlagSkipsOnlyTheEirStep) {
    auto d = OnOhmsLaw();
    d->Form1().Label165.caption = "Label165";
    d->Form1().Label56.caption = "kept";
    Enter(*d, {{"Edit245", "3"}, {"Edit236", "5"}});
    EXPECT_EQ(Texts(*d, {"Edit244", "Edit250", "Edit237", "Edit299"}),
              (std::vector<std::string>{"12.0000", "12.0000", "300.0", "0.0300"}));
    EXPECT_EQ(d->Query("caption", "Label56"), "kept");
    EXPECT_TRUE(Lines(*d).empty());
}

// ---------------------------------------------------------------------------
// Failures

// A division by zero or a text that is not a number ends the run with the platform's
// error: what was written before keeps its new text, the rest its old one. A failing
// E-I-R step updates no sub-tab result.
TEST(OhmsLawFailures, ErrorsEndTheRunWhereTheyHappen) {
    struct Case {
        const char* what;
        int tab;
        std::vector<std::pair<const char*, std::string>> setup;  // typed, Enter in the last field
        std::string error;
        std::vector<const char*> watched;
        std::vector<std::string> after;  // the watched texts after the failing run
    } cases[] = {
        {"not a number in the E-I-R step", kCSeries, {{"Edit346", "10"}, {"Edit245", "1,5"}},
         "error: '1,5' is not a valid floating point value", {"Edit354", "Label56"}, {"165.0000 uF", "N/A"}},
        {"an LED current of 0", kLed, {{"Edit239", "0"}}, kDivision, {"Edit237", "Edit299"}, {"1000.0", "0.1000"}},
        {"a zero series total", kRSeries, {{"Edit253", "0"}, {"Edit254", "0"}}, kDivision,
         {"Label56", "Label320", "Edit262"}, {"0.000 Ohm's", "0.00757576 Amps", "2.5000"}},
        {"a used parallel resistor of 0", kRParallel, {{"Edit311", "0"}}, kDivision, {"Label56", "Edit319"},
         {"N/A", "0.0152"}},
        {"a series capacitor of 0", kCSeries, {{"Edit347", "0"}}, kDivision, {"Edit354", "Label56"},
         {"165.0000 uF", "N/A"}},
        {"an inductor of 0 in parallel", kLParallel, {{"Edit376", "0"}}, kDivision, {"Edit384"}, {"165.0000 mH"}},
        {"0 dB in the T pad", kTPad, {{"Edit290", "0"}}, kDivision, {"Edit297", "Edit295"},
         {"141.93 Ohms", "8.55 Ohms"}},
        {"0 dB between equal impedances in the PI pad", kPiPad, {{"Edit288", "0"}}, kInvalid, {"Edit283", "Edit285"},
         {"292.40 Ohms", "17.61 Ohms"}},
        {"a Zmin of 0 in the PI pad", kPiPad, {{"Edit282", "0"}}, kDivision, {"Edit283", "Edit285"},
         {"292.40 Ohms", "17.61 Ohms"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = OnOhmsLaw();
        d->Select("TabControl3", c.tab);
        Enter(*d, c.setup);
        EXPECT_EQ(Lines(*d), (std::vector<std::string>{c.error}));
        EXPECT_EQ(Texts(*d, c.watched), c.after);
    }
}

TEST(OhmsLawFailures, SolvingForAmpsOrOhmsDividesByZero) {
    for (int item : {1, 2}) {
        auto d = OnOhmsLaw();
        d->Select("RadioGroup13", item);
        d->Select("TabControl3", kCSeries);
        d->Events().Clear();
        Enter(*d, {{"Edit346", "10"}, {"Edit246", "0"}});
        EXPECT_EQ(Lines(*d), (std::vector<std::string>{kDivision})) << item;
        EXPECT_EQ(Texts(*d, {"Edit244", "Edit354"}), (std::vector<std::string>{"0.0833", "165.0000 uF"}));
    }
}

// A negative impedance: the square root reports its domain error each time and the run
// goes on with what it returns.
TEST(OhmsLawFailures, NegativeImpedanceReportsTheSquareRoot) {
    auto d = OnOhmsLaw();
    d->Select("TabControl3", kPiPad);
    Enter(*d, {{"Edit281", "-50"}});
    EXPECT_EQ(Lines(*d), std::vector<std::string>(3, "message: sqrt: DOMAIN error"));
    for (const char* field : {"Edit283", "Edit284", "Edit285"})
        EXPECT_NE(d->Query("text", field).find("NAN Ohms"), std::string::npos) << field;
}

// ---------------------------------------------------------------------------
// The setup step and the state kept between visits

TEST(OhmsLawSetup, SharedControlsAndKeptState) {
    app::DriverOptions options{InstalledStore({{"Program", "17"}})};
    auto d = Started(options);
    d->Select("RadioGroup5", 1);  // differential vias disable the Information titles
    d->Click("OhmsLaw1");
    EXPECT_EQ(d->Query("index", "TabControl1"), "11");
    EXPECT_EQ(d->Stored("Program"), "11");
    for (const char* shown : {"Label319", "Label320", "RadioGroup5", "GroupBox47"})
        EXPECT_EQ(d->Query("visible", shown), "true") << shown;
    for (const char* hidden : {"Label23", "Label27", "Label349", "Label395", "Label400", "GroupBox1"})
        EXPECT_EQ(d->Query("visible", hidden), "false") << hidden;
    for (const char* on : {"Label55", "Label56", "Button1"}) EXPECT_EQ(d->Query("enabled", on), "true") << on;
    for (const char* off : {"RadioGroup1", "RadioGroup3", "RadioGroup4", "RadioGroup5", "RadioGroup6", "ComboBox1",
                            "Edit7", "Edit66", "Edit1", "Edit2", "Edit136", "Edit227", "UpDown6"})
        EXPECT_EQ(d->Query("enabled", off), "false") << off;
    EXPECT_EQ(d->Query("caption", "Label320"), "N/A");

    // The panel's own state, changed everywhere, survives a visit to another calculator.
    d->Select("RadioGroup13", 2);
    d->Click("CheckBox6");
    d->Select("TabControl3", kRParallel);
    d->Select("RadioGroup23", 2);
    d->Select("TabControl3", kLSeries);
    d->Select("RadioGroup29", 1);
    d->Select("RadioGroup30", 2);
    Enter(*d, {{"Edit366", "5"}, {"Edit245", "7"}});
    const std::vector<const char*> kept = {"Edit245", "Edit244", "Edit239", "Edit366", "Edit374", "Edit373"};
    const std::vector<std::string> before = Texts(*d, kept);
    d->Click("ConductorProperties1");
    EXPECT_EQ(d->Query("visible", "Label319"), "false");
    d->Select("TabControl1", 11);
    EXPECT_EQ(Texts(*d, kept), before);
    EXPECT_EQ(d->Query("index", "TabControl3"), std::to_string(kLSeries));
    EXPECT_EQ(d->Query("visible", "Panel29"), "true");
    EXPECT_EQ(d->Query("index", "RadioGroup13"), "2");
    EXPECT_EQ(d->Query("checked", "CheckBox6"), "true");
    EXPECT_EQ(d->Query("index", "RadioGroup23"), "2");
    EXPECT_EQ(d->Query("index", "RadioGroup29"), "1");
    EXPECT_EQ(d->Query("index", "RadioGroup30"), "2");
    EXPECT_EQ(d->Query("caption", "Label55"), "Total Inductance");
    EXPECT_EQ(d->Query("caption", "Label56"), "665.0000 nH");
}

// ---------------------------------------------------------------------------
// No input ends the program: hostile texts in every field of every sub-tab (all four
// rows shown), each with Enter; afterwards the design texts solve cleanly again.
TEST(OhmsLawRobustness, HostileTextsOnEverySubTab) {
    const std::vector<std::string> texts = {"", "abc", "-", "1e308", "-1e308", "1e-320", "0", "-0", "1,5",
                                            "1.5", "nan", "inf", "  7  ", "-5", "99999999999999999999", "1.2.3"};
    const char* const counts[] = {"RadioGroup16", "RadioGroup23", "RadioGroup25",
                                  "RadioGroup27", "RadioGroup29", "RadioGroup31"};
    for (const char* separator : {".", ","}) {
        for (int tab = kLed; tab <= kLParallel; ++tab) {
            SCOPED_TRACE(std::string(separator) + " " + std::to_string(tab));
            auto d = OnOhmsLaw(separator);
            d->Select("TabControl3", tab);
            for (const char* count : counts) d->Select(count, 2);
            if (tab == kLed) d->Click("CheckBox6");
            std::vector<plat::Edit*> fields;
            std::function<void(plat::Control&)> collect = [&](plat::Control& c) {
                for (plat::Control* child : c.Children()) {
                    if (auto* e = dynamic_cast<plat::Edit*>(child); e && e->Usable() && !e->readOnly) fields.push_back(e);
                    collect(*child);
                }
            };
            collect(*d->Form1().Find("GroupBox47"));
            EXPECT_GE(fields.size(), 3u);
            for (plat::Edit* field : fields) {
                const std::string original = field->Text();
                for (const std::string& text : texts) {
                    d->Type(field->Name(), text);
                    d->Enter(field->Name());
                }
                d->Type(field->Name(), original);
            }
            d->Events().Clear();
            d->Click("Button1");
            EXPECT_TRUE(Lines(*d).empty()) << Lines(*d).front();
        }
    }
}
