// Padstack Calculator solve: thru-hole pads and their thermal reliefs, conductors between
// pads and between lands, corner-to-corner drills; their input checks, nested runs and
// warnings, in both unit systems and both decimal conventions.
#include <gtest/gtest.h>

#include "padstack_fixture.h"

using namespace padstack_testing;

namespace {

const Texts kThruHoleOutputs = {"Edit36", "Edit37", "Edit38", "Edit39", "Edit40", "Label55", "Label56"};

}  // namespace

TEST(PadstackThruHole, PlatedDefaultsInBothSystemsAndDecimalMarks) {
    struct Case {
        const char* units;
        const char* decimal;
        const char* hole;
        Texts outputs;
    } cases[] = {
        {"0", ".", "32", {"56.00 mils", "56.00 mils", "80.00 mils", "56.00 mils", "10 mils",
         "Pad Diameter", "56.00 mils"}},
        {"0", ",", "32", {"56,00 mils", "56,00 mils", "80,00 mils", "56,00 mils", "10 mils",
         "Pad Diameter", "56,00 mils"}},
        {"1", ".", "0.8128", {"1.4224 mm", "1.4224 mm", "2.0320 mm", "1.4224 mm", "0.254 mm",
         "Pad Diameter", "1.4224 mm"}},
        {"1", ",", "0,8128", {"1,4224 mm", "1,4224 mm", "2,0320 mm", "1,4224 mm", "0,254 mm",
         "Pad Diameter", "1,4224 mm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + c.decimal);
        auto d = OnPadstack(c.units, c.decimal);
        EXPECT_EQ(d->Query("text", "Edit33"), c.hole);
        EXPECT_EQ(Read(*d, kThruHoleOutputs), c.outputs);
        EXPECT_TRUE(Shown(*d).empty());
    }
}

// Each band includes its upper bound.
TEST(PadstackThruHole, SpokeWidthAtTheBandEdges) {
    struct Case {
        const char* units;
        const char* decimal;
        const char* hole;
        const char* spoke;
    } cases[] = {
        {"0", ".", "14", "6 mils"},         {"0", ".", "14.01", "8 mils"},   {"0", ".", "22", "8 mils"},
        {"0", ".", "22.01", "10 mils"},     {"0", ".", "45", "10 mils"},     {"0", ".", "45.01", "15 mils"},
        {"0", ".", "65", "15 mils"},        {"0", ".", "65.01", "20 mils"},  {"0", ".", "124", "20 mils"},
        {"0", ",", "124,5", "25 mils"},     {"1", ".", "0.3556", "0.1524 mm"}, {"1", ".", "0.3557", "0.2032 mm"},
        {"1", ".", "1.143", "0.254 mm"},    {"1", ".", "1.651", "0.381 mm"}, {"1", ".", "3.1496", "0.508 mm"},
        {"1", ".", "3.15", "0.635 mm"},     {"1", ",", "0,5588", "0,2032 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hole);
        auto d = OnPadstack(c.units, c.decimal);
        Enter(*d, {{"Edit33", c.hole}});
        EXPECT_EQ(d->Query("text", "Edit40"), c.spoke);
    }
}

// A refused hole shows its message, takes its reset, and the run shows the pads of the
// reset hole. The metric checks speak the user's decimals; a flag of neither value ("?")
// refuses nothing. A hole exactly on a bound passes.
TEST(PadstackThruHole, HoleChecksByStyleSystemAndFlag) {
    struct Case {
        const char* units;
        const char* decimal;
        bool nonPlated;
        const char* hole;
        Texts messages;
        const char* shownHole;
        const char* externalPad;
    } cases[] = {
        {"0", ".", false, "0.5", Messages({"Hole diameter can't be less than 1mil."}), "1", "25.00 mils"},
        {"0", ",", false, "251",
         Messages({"Hole diameter can't be greater than 250mils. Holes larger the 250mils usually need to be routed out."}),
         "250", "274,00 mils"},
        {"0", ".", true, "0.5", Messages({"Hole diameter can't be less than 1mil..."}), "1", "1.00 mils"},
        {"0", ".", true, "300",
         Messages({"Hole diameter can't be greater than 250mils. Holes larger the 250mils need to be routed out"}),
         "250", "250.00 mils"},
        {"0", ".", false, "1", {}, "1", "25.00 mils"},
        {"0", ".", true, "250", {}, "250", "250.00 mils"},
        {"1", ".", false, "0.02", Messages({"Hole diameter can't be less than 0.0254mm"}), "0.0254", "0.6350 mm"},
        {"1", ",", false, "7",
         Messages({"Hole diameter can't be greater than 6,35mm. Holes larger the 6,35mm usually need to be routed out"}),
         "6,35", "6,9596 mm"},
        {"1", ".", false, "6.35", {}, "6.35", "6.9596 mm"},
        {"1", ",", true, "0,01", Messages({"Drill diameter can't be less than 0,0254mm"}), "0,0254", "0,0254 mm"},
        {"1", ".", true, "6.5",
         Messages({"Drill diameter can't be greater than 6.35mm. Holes larger the 6.35mm need to be routed out"}),
         "6.35", "6.3500 mm"},
        {"1", "?", false, "7", {}, "7", "7.6096 mm"},
        {"1", "?", true, "0.01", {}, "0.01", "0.0100 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + c.decimal + (c.nonPlated ? " non-plated " : " plated ") + c.hole);
        const bool neither = c.decimal[0] == '?';  // a flag of neither value
        auto d = OnPadstack(c.units, neither ? "." : c.decimal);
        if (neither) d->Form1().Label165.caption = "?";
        if (c.nonPlated) d->Select("RadioGroup7", 1);
        d->Events().Clear();
        Enter(*d, {{"Edit33", c.hole}});
        EXPECT_EQ(Shown(*d), c.messages);
        EXPECT_EQ(d->Query("text", "Edit33"), c.shownHole);
        EXPECT_EQ(d->Query("text", "Edit36"), c.externalPad);
    }
}

TEST(PadstackThruHole, RingAndIsolationChecksRefuseOnlyNegatives) {
    struct Case {
        const char* ring;
        const char* isolation;
        Texts messages;
        Texts fields;   // Edit34, Edit35 afterwards
        Texts outputs;  // Edit36, Edit38
    } cases[] = {
        {"-1", "12", Messages({"Annular ring should be greater than zero for plated holes."}), {"0", "12"},
         {"32.00 mils", "56.00 mils"}},
        {"12", "-2", Messages({"Isolation width should be greater than zero for plated holes with thermal reliefs."}),
         {"12", "0"}, {"56.00 mils", "56.00 mils"}},
        {"0", "0", {}, {"0", "0"}, {"32.00 mils", "32.00 mils"}},
        // The nested run of the ring check refuses the isolation width; the calling run
        // reads it again and does not refuse it twice.
        {"-1", "-1",
         Messages({"Annular ring should be greater than zero for plated holes.",
                   "Isolation width should be greater than zero for plated holes with thermal reliefs."}),
         {"0", "0"}, {"32.00 mils", "32.00 mils"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ring) + " " + c.isolation);
        auto d = OnPadstack();
        Enter(*d, {{"Edit34", c.ring}, {"Edit35", c.isolation}});
        EXPECT_EQ(Shown(*d), c.messages);
        EXPECT_EQ(Read(*d, {"Edit34", "Edit35"}), c.fields);
        EXPECT_EQ(Read(*d, {"Edit36", "Edit38"}), c.outputs);
    }
}

// Imperial internal pads use the ring and isolation of the last plated run; metric ones
// are the hole plus 1.27 mm.
TEST(PadstackThruHole, NonPlatedPads) {
    struct Case {
        const char* units;
        const char* hole;
        Texts outputs;  // Edit36, Edit37, Edit38, Label56
    } cases[] = {
        {"0", "106", {"106.00 mils", "130.00 mils", "142.00 mils", "106.00 mils"}},
        {"1", "2.6924", {"2.6924 mm", "3.9624 mm", "3.9624 mm", "2.6924 mm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        auto d = OnPadstack(c.units);
        d->Select("RadioGroup7", 1);
        Enter(*d, {{"Edit33", c.hole}});
        EXPECT_EQ(Read(*d, {"Edit36", "Edit37", "Edit38", "Label56"}), c.outputs);
        EXPECT_EQ(Read(*d, {"Edit34", "Edit35", "Label69"}), (Texts{"N/A", "N/A", "Pad Diameter"}));
        for (const char* ref : {"Edit34", "Edit35"}) EXPECT_EQ(d->Query("enabled", ref), "false") << ref;
        for (const char* ref : {"Edit39", "Edit40", "Label64", "Label65"})
            EXPECT_EQ(d->Query("visible", ref), "false") << ref;
        EXPECT_TRUE(Shown(*d).empty());
    }
}

TEST(PadstackBetweenPads, DefaultsOfBothTypes) {
    struct Case {
        int type;
        const char* units;
        const char* decimal;
        Texts outputs;  // Label56, Edit36, Edit37
    } cases[] = {
        {2, "0", ".", {"46.00 mils", "64.00 mils", "16.00 mils"}},
        {2, "1", ".", {"1.1684 mm", "1.626 mm", "0.4064 mm"}},
        {2, "1", ",", {"1,1684 mm", "1,626 mm", "0,4064 mm"}},
        {4, "0", ",", {"46,00 mils", "50,00 mils", "9,00 mils"}},
        {4, "1", ".", {"1.1684 mm", "1.2700 mm", "0.2286 mm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + c.units + c.decimal);
        auto d = OnPadstack(c.units, c.decimal);
        d->Select("RadioGroup14", c.type);
        EXPECT_EQ(Read(*d, {"Label56", "Edit36", "Edit37"}), c.outputs);
        EXPECT_EQ(d->Query("caption", "Label55"), "Pad Diameter");
        EXPECT_EQ(d->Query("color", "Edit36"), kNavy);
        EXPECT_EQ(d->Query("visible", "Memo3"), "false");
        EXPECT_TRUE(Shown(*d).empty());
    }
}

// After a check's nested run the calling run reads the fields again: no message repeats
// for a value already reset, and the warning agrees with the results on screen.
TEST(PadstackBetweenPads, ChecksNestedRunsAndTheWarning) {
    const char* kDistance = "Distance between pads cannont be less than the hole diameter + annular ring x2.";
    const char* kWidth = "Conductor width should be greater than zero.";
    const char* kSpacing = "Spacing constraint should be at least zero.";
    struct Case {
        int type;
        std::vector<std::pair<const char*, std::string>> inputs;
        Texts messages;
        Texts fields;   // Edit33, Edit34, Edit35
        Texts outputs;  // Edit36, Edit37
        bool warning;
    } cases[] = {
        {2, {{"Edit33", "40"}}, Messages({kDistance}), {"46", "12", "12"}, {"10.00 mils", "-11.00 mils"}, true},
        {2, {{"Edit33", "60"}, {"Edit34", "-20"}}, Messages({kWidth}), {"60", "0", "12"}, {"36.00 mils", "2.00 mils"},
         true},
        {2, {{"Edit33", "40"}, {"Edit34", "0"}, {"Edit35", "0"}}, Messages({kDistance}), {"46", "0", "0"},
         {"46.00 mils", "7.00 mils"}, false},
        {2, {{"Edit34", "-1"}, {"Edit35", "-1"}}, Messages({kWidth, kSpacing}), {"100", "0", "0"},
         {"100.00 mils", "34.00 mils"}, false},
        {4, {{"Edit35", "-1"}}, Messages({kSpacing}), {"100", "10", "0"}, {"80.00 mils", "24.00 mils"}, false},
        {2, {{"Edit33", "46"}}, {}, {"46", "12", "12"}, {"10.00 mils", "-11.00 mils"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.front().second);
        auto d = OnPadstack();
        d->Select("RadioGroup14", c.type);
        Enter(*d, c.inputs);
        EXPECT_EQ(Shown(*d), c.messages);
        EXPECT_EQ(Read(*d, {"Edit33", "Edit34", "Edit35"}), c.fields);
        EXPECT_EQ(Read(*d, {"Edit36", "Edit37"}), c.outputs);
        for (const char* ref : {"Edit36", "Edit37"}) EXPECT_EQ(d->Query("color", ref), c.warning ? kRed : kNavy);
        EXPECT_EQ(d->Query("visible", "Memo3"), c.warning ? "true" : "false");
    }
}

// The reset of the distance reads back as the very number compared, so the nested run
// passes the check that wrote it (a 15-digit text would read back smaller and nest again).
TEST(PadstackBetweenPads, DistanceResetReadsBackAsTheNumberCompared) {
    struct Case {
        const char* units;
        const char* decimal;
        std::vector<std::pair<const char*, std::string>> inputs;
        const char* reset;
    } cases[] = {
        {"1", ".", {{"Edit211", "0.45"}, {"Edit213", "0.2"}, {"Edit33", "0.5"}}, "0.8500000000000001"},
        {"1", ",", {{"Edit211", "0,45"}, {"Edit213", "0,2"}, {"Edit33", "0,5"}}, "0,8500000000000001"},
        {"0", ".", {{"Edit211", "32.1"}, {"Edit213", "0.1"}, {"Edit33", "10"}}, "32.300000000000004"},
        {"0", ".", {{"Edit211", "32.5"}, {"Edit213", "7.25"}, {"Edit33", "10"}}, "47"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reset);
        auto d = OnPadstack(c.units, c.decimal);
        d->Select("RadioGroup14", 2);
        Enter(*d, c.inputs);
        EXPECT_EQ(Shown(*d),
                  Messages({"Distance between pads cannont be less than the hole diameter + annular ring x2."}));
        EXPECT_EQ(d->Query("text", "Edit33"), c.reset);
        d->Enter("Edit33");  // the reset itself passes
        EXPECT_EQ(Shown(*d).size(), 1u);
    }
}

TEST(PadstackBetweenLands, DefaultsAndTheWarning) {
    struct Case {
        int type;
        const char* units;
        const char* decimal;
        std::vector<std::pair<const char*, std::string>> inputs;
        Texts outputs;  // Edit36, Label56
        bool warning;
    } cases[] = {
        {3, "0", ".", {}, {"15.000 mils", "13.00 mils"}, false},
        {5, "0", ",", {}, {"4,500 mils", "13,00 mils"}, false},
        {3, "1", ".", {}, {"0.2452 mm", "0.4500 mm"}, false},
        {5, "1", ",", {}, {"0,0464 mm", "0,4500 mm"}, false},
        {3, "0", ".", {{"Edit33", "20"}}, {"-5.000 mils", "13.00 mils"}, true},
        {5, "0", ".", {{"Edit33", "31"}}, {"0.000 mils", "13.00 mils"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + c.units + c.decimal);
        auto d = OnPadstack(c.units, c.decimal);
        d->Select("RadioGroup14", c.type);
        if (!c.inputs.empty()) Enter(*d, c.inputs);
        EXPECT_EQ(Read(*d, {"Edit36", "Label56"}), c.outputs);
        EXPECT_EQ(d->Query("caption", "Label55"), "Land Diameter");
        EXPECT_EQ(d->Query("color", "Edit36"), c.warning ? kRed : kNavy);
        EXPECT_EQ(d->Query("visible", "Memo5"), c.warning ? "true" : "false");
        EXPECT_TRUE(Shown(*d).empty());
    }
}

// The numbers a run reads stay in the calculator, so a nested run's corrections hold for
// the rest of the calling run: no check repeats one already made.
TEST(PadstackBetweenLands, ChecksWorkOnTheKeptNumbers) {
    const char* kDistance = "Distance between lands cannont be less than the land diameter.";
    const char* kLand = "Land diameter should be greater than zero.";
    const char* kSpacing = "Spacing constraint should be at least zero.";
    struct Case {
        std::vector<std::pair<const char*, std::string>> inputs;
        Texts messages;
        Texts fields;  // Edit33, Edit34, Edit35
        const char* width;
    } cases[] = {
        {{{"Edit33", "10"}}, Messages({kDistance}), {"13", "13", "6"}, "-12.000 mils"},
        {{{"Edit34", "-1"}}, Messages({kLand}), {"40", "0", "6"}, "28.000 mils"},
        {{{"Edit35", "-1"}}, Messages({kSpacing}), {"40", "13", "0"}, "27.000 mils"},
        {{{"Edit33", "12.75"}}, Messages({kDistance}), {"13", "13", "6"}, "-12.000 mils"},
        {{{"Edit33", "-5"}, {"Edit34", "-3"}}, Messages({kDistance, kLand, kDistance}), {"0", "0", "6"},
         "-12.000 mils"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs.front().second);
        auto d = OnPadstack();
        d->Select("RadioGroup14", 3);
        Enter(*d, c.inputs);
        EXPECT_EQ(Shown(*d), c.messages);
        EXPECT_EQ(Read(*d, {"Edit33", "Edit34", "Edit35"}), c.fields);
        EXPECT_EQ(d->Query("text", "Edit36"), c.width);
    }
}

TEST(PadstackCornerToCorner, DistanceAndDrillsHalvesToEven) {
    struct Case {
        const char* units;
        const char* decimal;
        std::vector<std::pair<const char*, std::string>> inputs;
        Texts outputs;  // Edit36, Edit37, Edit38
    } cases[] = {
        {"0", ".", {}, {"141.42 mils", "143.00 mils", "152.00 mils"}},
        {"1", ".", {}, {"3.592 mm", "3.643 mm", "3.872 mm"}},
        {"1", ",", {}, {"3,592 mm", "3,643 mm", "3,872 mm"}},
        {"0", ".", {{"Edit33", "0"}, {"Edit34", "10.5"}}, {"10.50 mils", "12.00 mils", "22.00 mils"}},
        {"0", ".", {{"Edit33", "0"}, {"Edit34", "11.5"}}, {"11.50 mils", "14.00 mils", "22.00 mils"}},
        {"1", ".", {{"Edit33", "0"}, {"Edit34", "0.0017"}}, {"0.002 mm", "0.052 mm", "0.281 mm"}},
        // The whole number nearest to 1000 x the sum as computed: 343.5 and 171.5 are exact
        // halves (to even), 501.49999999999994 is not, though the sum reads 0.5015.
        {"1", ".", {{"Edit33", "0"}, {"Edit34", "0.0641"}}, {"0.064 mm", "0.115 mm", "0.344 mm"}},
        {"1", ".", {{"Edit33", "0"}, {"Edit34", "0.1207"}}, {"0.121 mm", "0.172 mm", "0.400 mm"}},
        {"1", ".", {{"Edit33", "0"}, {"Edit34", "0.2221"}}, {"0.222 mm", "0.273 mm", "0.501 mm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + c.decimal);
        auto d = OnPadstack(c.units, c.decimal);
        d->Select("RadioGroup14", 6);
        if (!c.inputs.empty()) Enter(*d, c.inputs);
        EXPECT_EQ(Read(*d, {"Edit36", "Edit37", "Edit38"}), c.outputs);
        EXPECT_EQ(Read(*d, {"Label55", "Label56"}), (Texts{"Formula", "Pythagorean"}));
        EXPECT_TRUE(Shown(*d).empty());
    }
}

TEST(PadstackCornerToCorner, NegativeSidesAreRefused) {
    auto d = OnPadstack();
    d->Select("RadioGroup14", 6);
    Enter(*d, {{"Edit33", "-3"}, {"Edit34", "-4"}});
    EXPECT_EQ(Shown(*d), Messages({"Side a should be greater than zero.", "Side b should be greater than zero."}));
    EXPECT_EQ(Read(*d, {"Edit33", "Edit34", "Edit36"}), (Texts{"0", "0", "0.00 mils"}));
}

// A field that is not a number ends the run with the platform's conversion error; the
// results written before stay.
TEST(PadstackSolve, TextThatIsNoNumberStopsTheRun) {
    auto d = OnPadstack();
    d->Select("RadioGroup14", 2);
    Enter(*d, {{"Edit211", "abc"}});
    EXPECT_EQ(Shown(*d), (Texts{"error: 'abc' is not a valid floating point value"}));
    EXPECT_EQ(d->Query("text", "Edit36"), "64.00 mils");
}
