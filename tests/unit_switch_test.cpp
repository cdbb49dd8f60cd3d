// The unit system switch: the conversions, the order of the converted inputs, and the
// switch as the user drives it from the Options column.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver_fixture.h"
#include "platform/exceptions.h"
#include "settings/kept_texts.h"
#include "shared_inputs/unit_contributions.h"
#include "shared_inputs/unit_conversions.h"

using shared_inputs::ConvertedField;
using shared_inputs::QuantityKind;
using shared_inputs::SystemPanel;
using shared_inputs::UnitBox;
using shared_inputs::UnitContributions;
using shared_inputs::UnitSystem;
using testing_support::InstalledStore;
using testing_support::Started;

namespace {

constexpr UnitSystem kImperial = UnitSystem::Imperial;
constexpr UnitSystem kMetric = UnitSystem::Metric;

// ---------------------------------------------------------------------------
// The one conversion order of the whole program: every converted input, its
// calculator (-1: the Options column), its kind and its special rule.

constexpr int kOptionsColumn = -1;
constexpr int kImpedance = 1, kConductorProperties = 2, kConversion = 3, kCrosstalk = 4, kDifferentialPairs = 5,
              kEmbeddedResistors = 6, kErEffective = 7, kFusing = 8, kPadstack = 12, kPdn = 13, kPlanar = 14,
              kVia = 17;

struct OrderRow {
    const char* field;
    int calculator;
    QuantityKind kind;
    const char* rule;  // as Rule() describes a contribution
};

const std::vector<OrderRow> kImperialOrder = {
    {"Edit3", kVia, QuantityKind::Length, ""},
    {"Edit4", kVia, QuantityKind::Length, ""},
    {"Edit5", kVia, QuantityKind::Length, ""},
    {"Edit6", kVia, QuantityKind::Length, ""},
    {"Edit9", kVia, QuantityKind::Length, ""},
    {"Edit335", kVia, QuantityKind::Length, ""},
    {"Edit15", kConductorProperties, QuantityKind::Length, "while RadioGroup8 on 0"},
    {"Edit136", kOptionsColumn, QuantityKind::FineLength, ""},
    {"Edit138", kOptionsColumn, QuantityKind::FineLength, ""},
    {"Edit18", kConductorProperties, QuantityKind::Length, ""},
    {"Edit21", kDifferentialPairs, QuantityKind::Length, ""},
    {"Edit26", kDifferentialPairs, QuantityKind::Length, ""},
    {"Edit27", kDifferentialPairs, QuantityKind::Length, ""},
    {"Edit32", kDifferentialPairs, QuantityKind::Length, ""},
    {"Edit33", kPadstack, QuantityKind::Length, ""},
    {"Edit398", kDifferentialPairs, QuantityKind::Length, ""},
    {"Edit34", kPadstack, QuantityKind::Length, "N/A kept"},
    {"Edit35", kPadstack, QuantityKind::Length, "N/A kept"},
    {"Edit211", kPadstack, QuantityKind::Length, ""},
    {"Edit213", kPadstack, QuantityKind::Length, ""},
    {"Edit67", kImpedance, QuantityKind::Length, ""},
    {"Edit68", kImpedance, QuantityKind::Length, ""},
    {"Edit74", kImpedance, QuantityKind::Length, ""},
    {"Edit80", kConversion, QuantityKind::Length, ""},
    {"Edit126", kConductorProperties, QuantityKind::Length, ""},
    {"Edit132", kConductorProperties, QuantityKind::Length, ""},
    {"Edit140", kFusing, QuantityKind::Length, ""},
    {"Edit228", kPdn, QuantityKind::Area, ""},
    {"Edit229", kPdn, QuantityKind::Length, ""},
    {"Edit89", kPlanar, QuantityKind::FineLength, "comma as point"},
    {"Edit91", kPlanar, QuantityKind::FineLength, "comma as point"},
    {"Edit92", kPlanar, QuantityKind::FineLength, "comma as point"},
    {"Edit157", kEmbeddedResistors, QuantityKind::Length, ""},
    {"Edit195", kCrosstalk, QuantityKind::Length, ""},
    {"Edit197", kCrosstalk, QuantityKind::Length, ""},
    {"Edit199", kCrosstalk, QuantityKind::Length, ""},
    {"Edit201", kCrosstalk, QuantityKind::Length, ""},
    {"Edit203", kCrosstalk, QuantityKind::Length, ""},
    {"Edit25", kErEffective, QuantityKind::Length, ""},
    {"Edit46", kErEffective, QuantityKind::Length, ""},
    {"Edit158", kEmbeddedResistors, QuantityKind::Length, "while RadioGroup11 on 0 1"},
    {"Edit154", kEmbeddedResistors, QuantityKind::ResistancePerArea,
     "hints: Enter the resistive value of the material per square inch. / "
     "Enter the resistive value of the material per square mm."},
};

// The metric switch differs only in two places: Edit154 right after Edit15, Edit157 after Edit203.
const std::vector<std::string> kMetricOrder = {
    "Edit3",   "Edit4",   "Edit5",   "Edit6",   "Edit9",   "Edit335", "Edit15",  "Edit154", "Edit136",
    "Edit138", "Edit18",  "Edit21",  "Edit26",  "Edit27",  "Edit32",  "Edit33",  "Edit398", "Edit34",
    "Edit35",  "Edit211", "Edit213", "Edit67",  "Edit68",  "Edit74",  "Edit80",  "Edit126", "Edit132",
    "Edit140", "Edit228", "Edit229", "Edit89",  "Edit91",  "Edit92",  "Edit195", "Edit197", "Edit199",
    "Edit201", "Edit203", "Edit157", "Edit25",  "Edit46",  "Edit158",
};

std::string Rule(const ConvertedField& c) {
    std::string rule;
    if (!c.onlyWhile.group.empty()) {
        rule = "while " + c.onlyWhile.group + " on";
        for (int item : c.onlyWhile.items) rule += " " + std::to_string(item);
    }
    if (c.keepsNotApplicable) rule += "N/A kept";
    if (c.commaAsPoint) rule += "comma as point";
    if (!c.imperialHint.empty() || !c.metricHint.empty()) rule += "hints: " + c.imperialHint + " / " + c.metricHint;
    return rule;
}

std::vector<std::string> Names(const std::vector<ConvertedField>& fields) {
    std::vector<std::string> names;
    for (const ConvertedField& c : fields) names.push_back(c.field);
    return names;
}

// ---------------------------------------------------------------------------
// Copper list texts as the user sees them.

const char* const kBasePoint = "0.25oz|0.5oz|1oz|1.5oz|2oz|2.5oz|3oz|4oz|5oz";
const char* const kBaseComma = "0,25oz|0,5oz|1oz|1,5oz|2oz|2,5oz|3oz|4oz|5oz";
const char* const kBaseMetric = "9um|18um|35um|53um|70um|88um|106um|142um|178um";
const char* const kPlatingPoint = "Bare PCB|0.5oz|1oz|1.5oz|2oz|2.5oz|3oz";
const char* const kPlatingComma = "Bare PCB|0,5oz|1oz|1,5oz|2oz|2,5oz|3oz";
const char* const kPlatingMetric = "Bare PCB|18um|35um|53um|70um|88um|106um";

// What a failed switch must leave exactly as it was.
std::vector<std::string> OptionsColumnState(app::Driver& d) {
    std::vector<std::string> state;
    for (const char* edit : {"Edit136", "Edit137", "Edit138", "Edit139"}) state.push_back(d.Query("text", edit));
    for (const char* group : {"RadioGroup1", "RadioGroup4", "RadioGroup5"}) {
        state.push_back(d.Query("items", group));
        state.push_back(d.Query("index", group));
    }
    for (const char* value : {"Units", "Base_Weight", "Plate_Weight"}) state.push_back(d.Stored(value).value_or("-"));
    return state;
}

}  // namespace

// ---------------------------------------------------------------------------
// Conversions as pure functions

TEST(UnitConversions, KindsFactorsRoundingAndSeparators) {
    struct Case {
        const char* text;
        QuantityKind kind;
        UnitSystem to;
        char separator;
        bool commaAsPoint;
        const char* expected;
    } cases[] = {
        {"10", QuantityKind::Length, kMetric, '.', false, "0.254"},
        {"0.254", QuantityKind::Length, kImperial, '.', false, "10"},
        {"62", QuantityKind::Length, kMetric, '.', false, "1.5748"},
        {"1.5748", QuantityKind::Length, kImperial, '.', false, "62"},
        {"1", QuantityKind::Length, kMetric, '.', false, "0.0254"},
        {"18", QuantityKind::FineLength, kImperial, '.', false, "0.71"},
        {"0.71", QuantityKind::FineLength, kMetric, '.', false, "18.034"},  // drifts: 18 does not survive
        {"64", QuantityKind::Area, kMetric, '.', false, "41290.3226"},
        {"41290.3226", QuantityKind::Area, kImperial, '.', false, "64"},
        {"25", QuantityKind::ResistancePerArea, kMetric, '.', false, "0.03875"},
        {"0.03875", QuantityKind::ResistancePerArea, kImperial, '.', false, "25"},
        {"0", QuantityKind::Length, kMetric, '.', false, "0"},
        // halves go away from zero, on the decimals of each direction
        {"0.25", QuantityKind::Length, kMetric, '.', false, "0.0064"},
        {"-0.25", QuantityKind::Length, kMetric, '.', false, "-0.0064"},
        {"3.175", QuantityKind::FineLength, kImperial, '.', false, "0.13"},
        {"-3.175", QuantityKind::FineLength, kImperial, '.', false, "-0.13"},
        {"0.000127", QuantityKind::Length, kImperial, '.', false, "0.01"},
        {"0.00004", QuantityKind::Length, kMetric, '.', false, "0"},
        // the user's separator both ways
        {"10", QuantityKind::Length, kMetric, ',', false, "0,254"},
        {"0,254", QuantityKind::Length, kImperial, ',', false, "10"},
        {"0,71", QuantityKind::FineLength, kMetric, ',', false, "18,034"},
        // planar-inductor fields read a comma as the point
        {"12,5", QuantityKind::FineLength, kMetric, '.', true, "317.5"},
        {"12.5", QuantityKind::FineLength, kMetric, '.', true, "317.5"},
        // ... and so does a comma locale, which writes its own separator back
        {"12,5", QuantityKind::FineLength, kMetric, ',', true, "317,5"},
        {"12.5", QuantityKind::FineLength, kMetric, ',', true, "317,5"},
        {"100", QuantityKind::FineLength, kImperial, ',', true, "3,94"},
        {"3,94", QuantityKind::FineLength, kMetric, ',', true, "100,076"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.to == kMetric ? " to metric" : " to imperial"));
        EXPECT_EQ(shared_inputs::ConvertFieldText(c.text, c.kind, c.to, c.separator, c.commaAsPoint), c.expected);
    }
}

TEST(UnitConversions, TextThatIsNotANumberIsAConversionError) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        char separator;
        bool commaAsPoint;
        std::string message;
    } cases[] = {
        {"abc", '.', false, "'abc' is not a valid floating point value"},
        {"", '.', false, "'' is not a valid floating point value"},
        {"1,5", '.', false, "'1,5' is not a valid floating point value"},
        {"1.5", ',', false, "'1.5' is not a valid floating point value"},
        {"1,5,5", ',', true, "'1,5,5' is not a valid floating point value"},
        // a typed NUL: the message quotes the whole text
        {"12\0 34"s, '.', false, "'12\0 34' is not a valid floating point value"s},
        // a value that overflows in the other system
        {"1e308", '.', false, "'1e308' is not a valid floating point value"},
        {"-1e308", '.', true, "'-1e308' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            shared_inputs::ConvertFieldText(c.text, QuantityKind::Length, kMetric, c.separator, c.commaAsPoint);
            ADD_FAILURE() << "no error";
        } catch (const plat::ConvertError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

TEST(UnitConversions, EachDirectionKeepsItsDecimals) {
    struct Case {
        QuantityKind kind;
        int imperial, metric;
    } cases[] = {{QuantityKind::Length, 2, 4},
                 {QuantityKind::FineLength, 2, 4},
                 {QuantityKind::Area, 2, 4},
                 {QuantityKind::ResistancePerArea, 2, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(shared_inputs::ConvertedDecimals(c.kind, kImperial), c.imperial);
        EXPECT_EQ(shared_inputs::ConvertedDecimals(c.kind, kMetric), c.metric);
    }
    // Each kind keeps its own constant: 1/0.00155 is not 645.16.
    EXPECT_DOUBLE_EQ(shared_inputs::ConvertQuantity(1000, QuantityKind::Area, kImperial), 1.55);
    EXPECT_DOUBLE_EQ(shared_inputs::ConvertQuantity(1, QuantityKind::ResistancePerArea, kImperial), 645.16);
}

// ---------------------------------------------------------------------------
// The registry of contributions

TEST(UnitContributions, OrdersByPlaceWithTheMetricPlaceWhereGiven) {
    UnitContributions units;
    units.Add(ConvertedField{.field = "C", .place = 30});
    units.Add(ConvertedField{.field = "A", .place = 10});
    units.Add(ConvertedField{.field = "D", .place = 40, .metricPlace = 15});
    units.Add(ConvertedField{.field = "B", .place = 20});
    EXPECT_EQ(Names(units.FieldsInOrder(kImperial)), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(Names(units.FieldsInOrder(kMetric)), (std::vector<std::string>{"A", "D", "B", "C"}));
}

TEST(UnitContributions, RejectsAFieldTwiceOrAPlaceTaken) {
    UnitContributions units;
    units.Add(ConvertedField{.field = "A", .place = 10});
    units.Add(ConvertedField{.field = "B", .place = 20, .metricPlace = 5});
    EXPECT_THROW(units.Add(ConvertedField{.field = "A", .place = 30}), std::invalid_argument);
    EXPECT_THROW(units.Add(ConvertedField{.field = "C", .place = 10}), std::invalid_argument);
    EXPECT_THROW(units.Add(ConvertedField{.field = "C", .place = 5}), std::invalid_argument);  // B's metric place
    EXPECT_THROW(units.Add(ConvertedField{.field = "C", .place = 30, .metricPlace = 10}),
                 std::invalid_argument);  // A's metric place
    units.Add(ConvertedField{.field = "C", .place = 30, .metricPlace = 25});
    EXPECT_EQ(units.FieldsInOrder(kImperial).size(), 3u);
}

// The switch converts exactly the whole list, in each direction's order, each field with
// its kind and rule.
TEST(UnitContributions, RegisteredFieldsAreTheWholeConversionList) {
    auto d = Started();
    const app::TForm1& f = d->Form1();
    std::vector<std::string> imperialOrder;
    for (const OrderRow& row : kImperialOrder) imperialOrder.push_back(row.field);
    EXPECT_EQ(Names(f.unitContributions.FieldsInOrder(kImperial)), imperialOrder);
    EXPECT_EQ(Names(f.unitContributions.FieldsInOrder(kMetric)), kMetricOrder);
    for (const ConvertedField& c : f.unitContributions.FieldsInOrder(kImperial)) {
        auto row = std::find_if(kImperialOrder.begin(), kImperialOrder.end(),
                                [&](const OrderRow& r) { return c.field == r.field; });
        ASSERT_NE(row, kImperialOrder.end()) << c.field;
        EXPECT_EQ(c.kind, row->kind) << c.field;
        EXPECT_EQ(Rule(c), row->rule) << c.field;
    }
}

// ---------------------------------------------------------------------------
// The switch on the whole program

TEST(UnitSwitch, OptionsColumnFollowsTheUnitSystemBothWays) {
    struct Case {
        const char* separator;
        const char *base, *plating, *manualBase, *manualPlating, *metricBase, *metricPlating;
    } cases[] = {
        {".", kBasePoint, kPlatingPoint, "0.7", "1.4", "17.78", "35.56"},
        {",", kBaseComma, kPlatingComma, "0,7", "1,4", "17,78", "35,56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separator);
        app::DriverOptions options{InstalledStore({{"Program", "0"}})};
        options.decimal = c.separator;
        auto d = Started(options);
        app::TForm1& f = d->Form1();
        // Stored selections other than those shown: the switch restores the stored ones.
        d->Store().Write(settings::kSettingsKey, "Base_Weight", "4");
        d->Store().Write(settings::kSettingsKey, "Plate_Weight", "1");
        f.RadioGroup5.SetItemIndex(1);
        std::vector<std::string> unitsSeenBySolve;
        f.calculators[0].solve = [&] { unitsSeenBySolve.push_back(d->Stored("Units").value_or("-")); };

        d->Select("RadioGroup6", 1);
        EXPECT_EQ(d->Query("items", "RadioGroup4"), kBaseMetric);
        EXPECT_EQ(d->Query("index", "RadioGroup4"), "4");
        EXPECT_EQ(d->Query("items", "RadioGroup1"), kPlatingMetric);
        EXPECT_EQ(d->Query("index", "RadioGroup1"), "1");
        EXPECT_EQ(d->Query("items", "RadioGroup5"), "35um|70um");
        EXPECT_EQ(d->Query("index", "RadioGroup5"), "0");
        EXPECT_EQ(d->Query("text", "Edit137"), "um");
        EXPECT_EQ(d->Query("text", "Edit139"), "um");
        EXPECT_EQ(d->Query("text", "Edit136"), c.metricBase);
        EXPECT_EQ(d->Query("text", "Edit138"), c.metricPlating);
        EXPECT_EQ(d->Stored("Units"), "1");
        EXPECT_EQ(d->Stored("Base_Weight"), "4");
        EXPECT_EQ(d->Stored("Plate_Weight"), "1");
        // plating, base copper and plane thickness solve on selection; only the last Solve sees it all
        EXPECT_EQ(unitsSeenBySolve, (std::vector<std::string>{"0", "0", "0", "1"}));

        f.RadioGroup5.SetItemIndex(1);
        unitsSeenBySolve.clear();
        d->Select("RadioGroup6", 0);
        EXPECT_EQ(d->Query("items", "RadioGroup4"), c.base);
        EXPECT_EQ(d->Query("index", "RadioGroup4"), "4");
        EXPECT_EQ(d->Query("items", "RadioGroup1"), c.plating);
        EXPECT_EQ(d->Query("index", "RadioGroup1"), "1");
        EXPECT_EQ(d->Query("items", "RadioGroup5"), "1oz|2oz");
        EXPECT_EQ(d->Query("index", "RadioGroup5"), "0");
        EXPECT_EQ(d->Query("text", "Edit137"), "mils");
        EXPECT_EQ(d->Query("text", "Edit139"), "mils");
        EXPECT_EQ(d->Query("text", "Edit136"), c.manualBase);
        EXPECT_EQ(d->Query("text", "Edit138"), c.manualPlating);
        EXPECT_EQ(d->Stored("Units"), "0");
        EXPECT_EQ(unitsSeenBySolve, (std::vector<std::string>{"1", "1", "1", "0"}));
        EXPECT_TRUE(d->Events().Lines().empty());
    }
}

TEST(UnitSwitch, ViaTabKeepsThePropertySelectionUnderItsNewCaption) {
    for (int item : {0, 1}) {
        SCOPED_TRACE(item);
        auto d = Started();  // on Via Properties
        d->Form1().RadioGroup5.SetItemIndex(item);
        d->Select("RadioGroup6", 1);
        EXPECT_EQ(d->Query("items", "RadioGroup5"), "Via Properties|Via Stub Length");
        EXPECT_EQ(d->Query("index", "RadioGroup5"), std::to_string(item));
        EXPECT_EQ(d->Stored("Units"), "1");
    }
}

// A field that is not a number stops the switch before anything changes, even the fields
// before it in the order; the selector goes back to the system the fields are in.
TEST(UnitSwitch, AFieldThatIsNotANumberChangesNothing) {
    struct Case {
        const char* units;
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"0", "Edit138", "abc", "'abc' is not a valid floating point value"},
        {"1", "Edit138", "", "'' is not a valid floating point value"},
        {"0", "Edit136", "1,5", "'1,5' is not a valid floating point value"},
        // a number the other system cannot hold is refused the same way
        {"0", "Edit3", "1e308", "'1e308' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        auto d = Started({InstalledStore({{"Units", c.units}, {"Program", "0"}})});
        app::TForm1& f = d->Form1();
        f.Get<plat::Edit>(c.field).SetText(c.text);
        const std::vector<std::string> before = OptionsColumnState(*d);
        const int from = c.units[0] - '0';
        testing_support::SolveCounter counter(f);

        d->Select("RadioGroup6", 1 - from);
        EXPECT_EQ(d->Events().Lines(), (std::vector<std::string>{std::string("error: ") + c.message}));
        EXPECT_EQ(d->Query("index", "RadioGroup6"), std::to_string(from));
        EXPECT_EQ(OptionsColumnState(*d), before);
        EXPECT_EQ(counter.Total(), 0);

        // Mended, the next switch runs in full.
        f.Get<plat::Edit>(c.field).SetText("1");
        d->Select("RadioGroup6", 1 - from);
        EXPECT_EQ(d->Stored("Units"), std::to_string(1 - from));
        EXPECT_EQ(counter.Total(), 4);
        EXPECT_EQ(d->Events().Lines().size(), 1u);
    }
}

// A stored copper selection past the end of its list selects the last item; one that is
// no index or below 0 (a first start, a damaged store) gives way to the list's current
// selection, or its design item.
TEST(UnitSwitch, StoredCopperSelectionOutsideItsList) {
    constexpr int kLeave = -2;
    struct Case {
        std::optional<std::string> storedBase, storedPlating;  // nullopt: not in the store
        int currentBase, currentPlating;
        int base, plating;
    } cases[] = {
        {std::nullopt, std::nullopt, kLeave, kLeave, 1, 2},
        {"", "", 5, 3, 5, 3},
        {"x", "1.5", 5, 3, 5, 3},
        {"9", "7", 5, 3, 8, 6},
        {"100", "2147483647", -1, -1, 8, 6},
        {"-1", "-1", -1, -1, 1, 2},
        {"8", "6", 5, 3, 8, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedBase.value_or("missing") + " " + c.storedPlating.value_or("missing"));
        auto store = InstalledStore({{"Program", "0"}});
        store.erase("Base_Weight");
        store.erase("Plate_Weight");
        auto d = Started({store});
        app::TForm1& f = d->Form1();
        if (c.currentBase != kLeave) f.RadioGroup4.SetItemIndex(c.currentBase);
        if (c.currentPlating != kLeave) f.RadioGroup1.SetItemIndex(c.currentPlating);
        if (c.storedBase) d->Store().Write(settings::kSettingsKey, "Base_Weight", *c.storedBase);
        if (c.storedPlating) d->Store().Write(settings::kSettingsKey, "Plate_Weight", *c.storedPlating);

        d->Select("RadioGroup6", 1);
        EXPECT_TRUE(d->Events().Lines().empty());
        EXPECT_EQ(d->Query("items", "RadioGroup4"), kBaseMetric);
        EXPECT_EQ(d->Query("index", "RadioGroup4"), std::to_string(c.base));
        EXPECT_EQ(d->Query("index", "RadioGroup1"), std::to_string(c.plating));
        EXPECT_EQ(d->Stored("Base_Weight"), std::to_string(c.base));
        EXPECT_EQ(d->Stored("Plate_Weight"), std::to_string(c.plating));
        EXPECT_EQ(d->Stored("Units"), "1");
    }
}

// The switch walks whatever the modules contribute: conditions, "N/A", planar commas,
// hints, unit boxes that move, system panels and the width-label hook, in each
// direction's order.
TEST(UnitSwitch, WalksTheContributionsInTheOrderOfEachDirection) {
    auto d = Started({InstalledStore({{"Program", "0"}})});
    app::TForm1& f = d->Form1();
    std::vector<std::string> log;

    UnitContributions units;
    units.Add(ConvertedField{.field = "Edit3", .place = 10});
    units.Add(ConvertedField{.field = "Edit4", .place = 20, .keepsNotApplicable = true});
    units.Add(ConvertedField{.field = "Edit5", .place = 30, .onlyWhile = {"RadioGroup5", {1}}});
    units.Add(ConvertedField{.field = "Edit6", .kind = QuantityKind::FineLength, .place = 40, .commaAsPoint = true});
    units.Add(ConvertedField{.field = "Edit9",
                             .kind = QuantityKind::ResistancePerArea,
                             .place = 50,
                             .metricPlace = 5,
                             .imperialHint = "per square inch",
                             .metricHint = "per square mm"});
    units.Add(UnitBox{.control = "Edit137", .imperial = "mils", .metric = "um"});
    units.Add(UnitBox{.control = "Label349", .imperial = "mils", .metric = "mm", .onlyWhile = {"RadioGroup5", {0}},
                      .left = 140, .width = 37});
    units.Add(UnitBox{.control = "Label349", .imperial = "Ohms", .metric = "Ohms", .onlyWhile = {"RadioGroup5", {1}},
                      .left = 124, .width = 53});
    units.Add(SystemPanel{"Label395", kImperial});
    units.Add(SystemPanel{"Label396", kMetric});
    units.swapCurrentWidthLabels = [&] {
        log.push_back("relabel, base copper " + d->Query("items", "RadioGroup4") + ", units " + *d->Stored("Units"));
    };
    f.unitContributions = units;

    for (const char* name : {"Edit3", "Edit4", "Edit5", "Edit6", "Edit9"}) {
        plat::Edit& edit = f.Get<plat::Edit>(name);
        edit.Bind(plat::EventKind::Change, "", [&log, &edit](plat::EventArgs&) {
            log.push_back(edit.Name() + " " + edit.Text());
        });
    }
    f.Edit3.SetText("10");
    f.Edit4.SetText("N/A");
    f.Edit5.SetText("40");
    f.Edit6.SetText("12,5");
    f.Edit9.SetText("25");
    log.clear();

    d->Select("RadioGroup6", 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Edit9 0.03875", "Edit3 0.254", "Edit6 317.5",
                                             "relabel, base copper " + std::string(kBaseMetric) + ", units 0"}));
    EXPECT_EQ(d->Query("text", "Edit4"), "N/A");
    EXPECT_EQ(d->Query("text", "Edit5"), "40");
    EXPECT_EQ(d->Query("hint", "Edit9"), "per square mm");
    EXPECT_EQ(d->Query("text", "Edit137"), "um");
    EXPECT_EQ(d->Query("caption", "Label349"), "mm");
    EXPECT_EQ(f.Get<plat::Label>("Label349").left, 140);
    EXPECT_EQ(d->Query("visible", "Label395"), "false");
    EXPECT_EQ(d->Query("visible", "Label396"), "true");

    f.RadioGroup5.SetItemIndex(1);  // the conditions are read before the switch resets it
    log.clear();
    d->Select("RadioGroup6", 0);
    EXPECT_EQ(log, (std::vector<std::string>{"Edit3 10", "Edit5 1574.8", "Edit6 12.5", "Edit9 25",
                                             "relabel, base copper " + std::string(kBasePoint) + ", units 1"}));
    EXPECT_EQ(d->Query("hint", "Edit9"), "per square inch");
    EXPECT_EQ(d->Query("caption", "Label349"), "Ohms");
    EXPECT_EQ(f.Get<plat::Label>("Label349").width, 53);
    EXPECT_EQ(d->Query("visible", "Label395"), "true");
    EXPECT_EQ(d->Query("visible", "Label396"), "false");
    EXPECT_TRUE(d->Events().Lines().empty());
}

// An input the switch does not convert may still fail each Solve the switch runs. Each
// such run ends alone and the error is told once; the switch itself finishes, so no field,
// list or stored value is left in the old system. Both switches that solve from inside a
// list's handler.
TEST(UnitSwitch, ASolveThatFailsInsideASwitchEndsOnlyThatRun) {
    struct Case {
        int tab;
        const char* field;  // holds a text that is not a number
        const char* group;  // the selector clicked
        int item;
    } cases[] = {
        {1, "Edit226", "RadioGroup6", 1},  // the frequency: no unit, not converted
        {2, "Edit1", "RadioGroup6", 1},    // the shared temperature rise
        {1, "Edit67", "RadioGroup3", 5},   // "Coplanar Wave" forces both copper lists
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.group);
        auto d = testing_support::StartedOn(c.tab);
        d->Select("RadioGroup4", 4);
        d->Type(c.field, "abc");
        d->Events().Clear();

        d->Select(c.group, c.item);
        EXPECT_EQ(d->Events().Lines(), std::vector<std::string>{"error: 'abc' is not a valid floating point value"});
        EXPECT_EQ(d->Query("index", c.group), std::to_string(c.item));
        if (std::string(c.group) == "RadioGroup6") {
            EXPECT_EQ(d->Stored("Units"), "1");
            EXPECT_EQ(d->Query("items", "RadioGroup4"), kBaseMetric);
            EXPECT_EQ(d->Query("index", "RadioGroup4"), "4");
            EXPECT_EQ(d->Query("items", "RadioGroup5"), "35um|70um");
            EXPECT_EQ(d->Query("text", c.tab == 1 ? "Edit71" : "Edit58"), "mm");
            EXPECT_EQ(d->Query("text", c.tab == 1 ? "Edit67" : "Edit18"), c.tab == 1 ? "0.127" : "25.4");
        } else {
            EXPECT_EQ(d->Query("index", "RadioGroup4"), "1");
            EXPECT_EQ(d->Stored("Base_Weight"), "1");
            EXPECT_EQ(d->Query("enabled", "RadioGroup4"), "false");
            EXPECT_EQ(d->Query("enabled", "RadioGroup1"), "false");
            EXPECT_EQ(d->Query("visible", "Image19"), "true");
            EXPECT_EQ(d->Query("caption", "Label104"), "Conductor Gap (G)");
        }
    }
}
