// Via Properties: the input checks of a single-via run, their messages and resets in both
// unit systems and decimal conventions, and the run that goes on with the resets.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "via_fixture.h"

using via_testing::Enter;
using via_testing::SingleViaOutputs;
using via_testing::StartedOnVias;

namespace {

constexpr int k2Layer = 0, kMulti = 1, kMicro = 2;

const char* const kHoleOver = "message: Maximum via hole diameter can't be greater than 250mils";
const char* const kPadUnderHole = "message: Minimum via pad diameter can't be less than via hole diameter";
const char* const kOpeningOverHole =
    "message: Minimum reference plane opening diameter can't be less than via hole diameter + 2mils";
const char* const kOpeningOverPad =
    "message: Minimum reference plane opening diameter can't be less than internal pad diameter + 2mils";
const char* const kMetricOpeningOverHole =
    "message: Minimum reference plane opening diameter can't be less than via hole diameter + 0.051mm";
const char* const kMetricOpeningOverPad =
    "message: Minimum reference plane opening diameter can't be less than internal pad diameter + 0.051mm";

struct CheckCase {
    const char* units;
    const char* decimal;
    int layerSet;
    const char* field;
    const char* typed;
    std::vector<std::string> events;
    std::vector<std::pair<const char*, const char*>> texts;  // fields after the run
};

std::string Name(const CheckCase& c) {
    return std::string(*c.units == '0' ? "imperial " : "metric ") + c.decimal + " layer set " +
           std::to_string(c.layerSet) + " " + c.field + " '" + c.typed + "'";
}

}  // namespace

TEST(ViaInputChecks, MessagesAndResets) {
    const CheckCase cases[] = {
        // imperial
        {"0", ".", kMulti, "Edit3", "", {"message: Via hole diameter can't be empty, using default of 10mils"},
         {{"Edit3", "10"}}},
        // the pad and opening checks compare with the hole as read, not as reset; the opening
        // is held against the pad as its own checks left it
        {"0", ".", kMulti, "Edit3", "250.001", {kHoleOver, kPadUnderHole, kOpeningOverHole, kOpeningOverPad},
         {{"Edit3", "250"}, {"Edit4", "250.001"}, {"Edit5", "252.001"}}},
        {"0", ".", k2Layer, "Edit3", "250", {}, {{"Edit3", "250"}}},
        {"0", ".", k2Layer, "Edit3", "0.999", {"message: Minimum via hole diameter can't be less than 1mil"},
         {{"Edit3", "1"}}},
        {"0", ".", k2Layer, "Edit3", "1", {}, {{"Edit3", "1"}}},
        {"0", ".", kMulti, "Edit4", "500.5",
         {"message: Maximum via pad diameter can't be greater than 500mils", kOpeningOverPad},
         {{"Edit4", "500"}, {"Edit5", "502"}}},
        {"0", ".", kMulti, "Edit4", "5", {kPadUnderHole}, {{"Edit4", "10"}}},
        {"0", ".", kMicro, "Edit4", "4", {kPadUnderHole}, {{"Edit4", "5"}}},
        {"0", ".", k2Layer, "Edit4", "5", {}, {{"Edit4", "5"}}},
        {"0", ".", kMulti, "Edit4", "10", {"message: The PTH via pad diameter should be larger than via hole diameter"},
         {{"Edit4", "10"}}},
        {"0", ".", kMulti, "Edit5", "1000.5",
         {"message: Maximum reference plane opening diameter can't be greater than 1000mils"}, {{"Edit5", "1000"}}},
        {"0", ".", kMulti, "Edit5", "11.5", {kOpeningOverHole, kOpeningOverPad}, {{"Edit5", "22"}}},
        {"0", ".", kMulti, "Edit5", "21", {kOpeningOverPad}, {{"Edit5", "22"}}},
        {"0", ".", k2Layer, "Edit5", "5", {}, {{"Edit5", "5"}}},
        {"0", ".", kMulti, "Edit6", "1000.5", {"message: Maximum via length can't be greater than 1000mils"},
         {{"Edit6", "1000"}}},
        {"0", ".", kMicro, "Edit6", "0.5", {"message: Minimum via length can't be less than 1mil"}, {{"Edit6", "1"}}},
        {"0", ".", kMulti, "Edit9", "3.5", {"message: Maximum plating thickness can't be greater than 3mils"},
         {{"Edit9", "3"}}},
        {"0", ".", kMulti, "Edit9", "0.05", {"message: Minimum plating thickness can't be less than 0.1mils"},
         {{"Edit9", "0.1"}}},
        {"0", ".", kMulti, "Edit7", "351", {"message: Maximum dielectric constant value can't be greater than 350"},
         {{"Edit7", "350"}}},
        {"0", ".", kMulti, "Edit7", "0.5", {"message: Minimum dielectric constant value can't be less than 1"},
         {{"Edit7", "1"}}},
        {"0", ".", kMulti, "Edit3", "abc", {"error: 'abc' is not a valid floating point value"}, {{"Edit3", "abc"}}},
        // imperial, decimal comma
        {"0", ",", kMulti, "Edit3", "", {"message: Via hole diameter can't be empty, using default of 10mils"},
         {{"Edit3", "10"}}},
        {"0", ",", kMulti, "Edit3", "250,5", {kHoleOver, kPadUnderHole, kOpeningOverHole, kOpeningOverPad},
         {{"Edit3", "250"}, {"Edit4", "250,5"}, {"Edit5", "252,5"}}},
        {"0", ",", kMulti, "Edit9", "0,05", {"message: Minimum plating thickness can't be less than 0,1mils"},
         {{"Edit9", "0,1"}}},
        // metric
        {"1", ".", kMulti, "Edit3", "", {"message: Via hole diameter can't be empty, using default of 0.254mm"},
         {{"Edit3", "0.254"}}},
        {"1", ".", kMulti, "Edit3", "9.8426",
         {"message: Maximum via hole diameter can't be greater than 9.8425mm", kPadUnderHole, kMetricOpeningOverHole,
          kMetricOpeningOverPad},
         {{"Edit3", "9.8425"}, {"Edit4", "9.8426"}, {"Edit5", "9.8936"}}},
        {"1", ".", kMulti, "Edit3", "0.0393", {"message: Minimum via hole diameter can't be less than 0.0394mm"},
         {{"Edit3", "0.0394"}}},
        {"1", ".", kMulti, "Edit4", "19.686",
         {"message: Maximum via pad diameter can't be greater than 19.685mm", kMetricOpeningOverPad},
         {{"Edit4", "19.685"}, {"Edit5", "19.736"}}},
        {"1", ".", kMulti, "Edit5", "39.371",
         {"message: Maximum reference plane opening diameter can't be greater than 39.37mm"}, {{"Edit5", "39.37"}}},
        {"1", ".", kMulti, "Edit5", "0.3", {kMetricOpeningOverHole, kMetricOpeningOverPad}, {{"Edit5", "0.559"}}},
        {"1", ".", kMulti, "Edit5", "0.5", {kMetricOpeningOverPad}, {{"Edit5", "0.559"}}},
        {"1", ".", kMulti, "Edit6", "25.41", {"message: Maximum via length can't be greater than 25.4mm"},
         {{"Edit6", "25.4"}}},
        {"1", ".", kMulti, "Edit6", "0.0393", {"message: Minimum via length can't be less than 0.0394mm"},
         {{"Edit6", "0.0394"}}},
        {"1", ".", kMulti, "Edit9", "0.1183", {"message: Maximum plating thickness can't be greater than 0.1182mm"},
         {{"Edit9", "0.1182"}}},
        {"1", ".", kMulti, "Edit9", "0.002", {"message: Minimum plating thickness can't be less than 0.0025mm"},
         {{"Edit9", "0.0025"}}},
        // metric, decimal comma: the messages with a number carry the comma, and so do the resets
        {"1", ",", kMulti, "Edit3", "", {"message: Via hole diameter can't be empty, using default of 0,254mm"},
         {{"Edit3", "0,254"}}},
        {"1", ",", kMulti, "Edit5", "0,3",
         {"message: Minimum reference plane opening diameter can't be less than via hole diameter + 0,051mm",
          "message: Minimum reference plane opening diameter can't be less than internal pad diameter + 0,051mm"},
         {{"Edit5", "0,559"}}},
        {"1", ",", kMulti, "Edit9", "0,2", {"message: Maximum plating thickness can't be greater than 0,1182mm"},
         {{"Edit9", "0,1182"}}},
        {"1", ",", kMulti, "Edit9", "0,002", {"message: Minimum plating thickness can't be less than 0,0025mm"},
         {{"Edit9", "0,0025"}}},
        {"1", ",", kMulti, "Edit4", "0,1", {kPadUnderHole}, {{"Edit4", "0,254"}}},
        {"1", ",", kMulti, "Edit7", "351", {"message: Maximum dielectric constant value can't be greater than 350"},
         {{"Edit7", "350"}}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(Name(c));
        auto d = StartedOnVias({{"Units", c.units}}, c.decimal);
        d->Select("RadioGroup3", c.layerSet);
        d->Events().Clear();
        auto& field = d->Get<plat::Edit>(c.field);
        if (field.Showing()) {
            Enter(*d, c.field, c.typed);
        } else {  // the layer set hides it; its text is still checked
            field.SetText(c.typed);
            d->Click("Button1");
        }
        EXPECT_EQ(d->Events().Lines(), c.events);
        for (const auto& [field, text] : c.texts) EXPECT_EQ(d->Query("text", field), text) << field;
    }
}

// The checks compare the numbers as read (the opening: with the pad as reset); the calculation
// reads the texts again after them, so it computes with the resets: hole 250, pad 300 and
// opening 302.
TEST(ViaInputChecks, TheRunComputesWithTheResets) {
    auto d = StartedOnVias({{"IPC_Version", "1"}});
    d->Events().Clear();
    Enter(*d, "Edit3", "300");
    EXPECT_EQ(d->Events().Lines(),
              (std::vector<std::string>{kHoleOver, kPadUnderHole, kOpeningOverHole, kOpeningOverPad}));
    EXPECT_EQ(via_testing::Texts(*d, {"Edit3", "Edit4", "Edit5"}), (std::vector<std::string>{"250", "300", "302"}));
    EXPECT_EQ(SingleViaOutputs(*d),
              (std::vector<std::string>{"788.54 Sq.mils", "11.2944 Amps", "0.25:1", "60.3198 pF", "0.3124 nH",
                                        "151.0077 ps", "1159.349 MHz", "2.276 Ohms", "0.00007 Ohms", "0.00855 Watts",
                                        "9.3217 dBm", "7.9 °C/W", "0.8 °C/W per via", "0.7574 mV"}));

    // A pad below the hole is reset to the hole: from the next run on it equals the hole.
    d->Events().Clear();
    Enter(*d, "Edit4", "200");
    EXPECT_EQ(d->Events().Lines(), (std::vector<std::string>{kPadUnderHole}));
    d->Events().Clear();
    d->Click("Button1");
    EXPECT_EQ(d->Events().Lines(),
              (std::vector<std::string>{"message: The PTH via pad diameter should be larger than via hole diameter"}));
}

// A pad raised to the hole is what the plane opening is held against, so the opening ends
// wider than it and the run writes every result. Only an opening cut back to its greatest
// width can still end as wide as a pad raised to a hole typed that wide: no capacitance then.
TEST(ViaInputChecks, OpeningEndsWiderThanTheCheckedPad) {
    struct Case {
        const char *units, *decimal;
        std::vector<std::string> typed;  // hole, pad, opening
        std::vector<std::string> events;
        std::vector<std::string> checked;  // hole, pad, opening after the checks
        std::vector<std::string> outputs;
    } cases[] = {
        {"0", ".", {"10", "8", "9"}, {kPadUnderHole, kOpeningOverHole, kOpeningOverPad}, {"10", "10", "12"},
         {"34.56 Sq.mils", "1.1698 Amps", "6.20:1", "2.0107 pF", "1.3262 nH", "56.8034 ps", "3082.045 MHz",
          "25.683 Ohms", "0.00153 Ohms", "0.00209 Watts", "3.2095 dBm", "179.3 °C/W", "17.9 °C/W per via",
          "1.7899 mV"}},
        {"1", ".", {"0.254", "0.203", "0.25"}, {kPadUnderHole, kMetricOpeningOverHole, kMetricOpeningOverPad},
         {"0.254", "0.254", "0.305"},
         {"0.0223 Sq.mm", "1.1698 Amps", "6.20:1", "2.0030 pF", "1.3265 nH", "56.7000 ps", "3087.667 MHz",
          "25.734 Ohms", "0.00153 Ohms", "0.00209 Watts", "3.2107 dBm", "179.3 °C/W", "17.9 °C/W per via",
          "1.7904 mV"}},
        {"0", ".", {"1000", "20", "1002.5"},
         {kHoleOver, kPadUnderHole,
          "message: Maximum reference plane opening diameter can't be greater than 1000mils"},
         {"250", "1000", "1000"},
         {"788.54 Sq.mils", "11.2944 Amps", "0.25:1", "N/A", "0.3124 nH", "N/A", "N/A", "N/A", "0.00007 Ohms",
          "0.00855 Watts", "9.3217 dBm", "7.9 °C/W", "0.8 °C/W per via", "0.7574 mV"}},
        {"1", ",", {"39,37", "1", "39,5"},
         {"message: Maximum via hole diameter can't be greater than 9,8425mm", kPadUnderHole,
          "message: Maximum reference plane opening diameter can't be greater than 39,37mm"},
         {"9,8425", "39,37", "39,37"},
         {"0,7874 Sq.mm", "15,5026 Amps", "0,16:1", "N/A", "0,1745 nH", "N/A", "N/A", "N/A", "0,00004 Ohms",
          "0,01042 Watts", "10,1767 dBm", "5,1 °C/W", "0,5 °C/W per via", "0,6718 mV"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + c.typed[0] + " " + c.typed[1] + " " + c.typed[2]);
        auto d = StartedOnVias({{"IPC_Version", "1"}, {"Units", c.units}}, c.decimal);
        d->Type("Edit3", c.typed[0]);
        d->Type("Edit4", c.typed[1]);
        d->Type("Edit5", c.typed[2]);
        d->Events().Clear();
        d->Click("Button1");
        EXPECT_EQ(d->Events().Lines(), c.events);
        EXPECT_EQ(via_testing::Texts(*d, {"Edit3", "Edit4", "Edit5"}), c.checked);
        EXPECT_EQ(SingleViaOutputs(*d), c.outputs);
    }
}
