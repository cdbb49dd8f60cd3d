// Copper weight and plating of the Options column.
#include "shared_inputs/copper.h"

#include <array>
#include <string>
#include <vector>

#include "app/model.h"
#include "platform/text_number.h"
#include "settings/kept_texts.h"
#include "settings/program_options.h"
#include "shared_inputs/handler_binding.h"
#include "shared_inputs/handlers.h"

namespace shared_inputs {

namespace {

// One item of a copper group: its texts and its thickness in both unit systems.
struct WeightRow {
    const char* point;
    const char* comma;
    const char* metric;
    double mils;
    double mm;
};

constexpr std::array<WeightRow, 9> kBaseWeightTable = {{
    {"0.25oz", "0,25oz", "9um", 0.35, 0.009},
    {"0.5oz", "0,5oz", "18um", 0.7, 0.018},
    {"1oz", "1oz", "35um", 1.4, 0.035},
    {"1.5oz", "1,5oz", "53um", 2.1, 0.053},
    {"2oz", "2oz", "70um", 2.8, 0.07},
    {"2.5oz", "2,5oz", "88um", 3.5, 0.088},
    {"3oz", "3oz", "106um", 4.2, 0.106},
    {"4oz", "4oz", "142um", 5.6, 0.142},
    {"5oz", "5oz", "178um", 7.0, 0.178},
}};

constexpr std::array<WeightRow, 7> kPlateWeightTable = {{
    {"Bare PCB", "Bare PCB", "Bare PCB", 0, 0},
    {"0.5oz", "0,5oz", "18um", 0.7, 0.018},
    {"1oz", "1oz", "35um", 1.4, 0.035},
    {"1.5oz", "1,5oz", "53um", 2.1, 0.053},
    {"2oz", "2oz", "70um", 2.8, 0.07},
    {"2.5oz", "2,5oz", "88um", 3.5, 0.088},
    {"3oz", "3oz", "106um", 4.2, 0.106},
}};

// The three item lists of a table: point, comma, metric.
template <size_t N>
struct ItemLists {
    explicit ItemLists(const std::array<WeightRow, N>& table) {
        for (const WeightRow& row : table) {
            point.emplace_back(row.point);
            comma.emplace_back(row.comma);
            metric.emplace_back(row.metric);
        }
    }
    const std::vector<std::string>& For(bool isMetric, bool decimalComma) const {
        return isMetric ? metric : decimalComma ? comma : point;
    }
    std::vector<std::string> point, comma, metric;
};

template <size_t N>
double Thickness(const std::array<WeightRow, N>& table, int item, UnitSystem branch, double previous) {
    if (item < 0 || item >= static_cast<int>(N)) return previous;
    return branch == UnitSystem::Metric ? table[item].mm : table[item].mils;
}

// Typed thicknesses are mils as they stand, or micrometres in the metric branch.
double TypedThickness(const std::string& text, char separator, UnitSystem branch) {
    const double value = plat::StrToFloat(text, separator);
    return branch == UnitSystem::Metric ? value / 1000 : value;
}

void RadioGroup4Click(app::TForm1& f) {
    settings::SettingsWrite(f.App(), "Base_Weight", std::to_string(f.RadioGroup4.ItemIndex()),
                            f.model.kept.baseWeight);
    f.Button1Click();
}

void RadioGroup1Click(app::TForm1& f) {
    settings::SettingsWrite(f.App(), "Plate_Weight", std::to_string(f.RadioGroup1.ItemIndex()),
                            f.model.kept.plateWeight);
    f.Button1Click();
}

}  // namespace

const std::vector<std::string>& BaseCopperItems(bool metric, bool decimalComma) {
    static const ItemLists<kBaseWeightTable.size()> lists(kBaseWeightTable);
    return lists.For(metric, decimalComma);
}

const std::vector<std::string>& PlatingItems(bool metric, bool decimalComma) {
    static const ItemLists<kPlateWeightTable.size()> lists(kPlateWeightTable);
    return lists.For(metric, decimalComma);
}

CopperThickness CopperThicknessFrom(const CopperChoice& choice, UnitSystem branch,
                                    const CopperThickness& previous) {
    CopperThickness t;
    if (choice.manual) {
        t.base = TypedThickness(choice.baseText, choice.decimalSeparator, branch);
        t.plating = TypedThickness(choice.platingText, choice.decimalSeparator, branch);
    } else {
        t.base = Thickness(kBaseWeightTable, choice.baseItem, branch, previous.base);
        t.plating = Thickness(kPlateWeightTable, choice.platingItem, branch, previous.plating);
    }
    t.total = t.plating + t.base;
    return t;
}

CopperThickness CopperThicknessStep(const app::TForm1& f, UnitSystem branch, const CopperThickness& previous) {
    CopperChoice choice;
    choice.manual = f.model.Form6().CheckBox1.Checked();
    choice.baseItem = f.RadioGroup4.ItemIndex();
    choice.platingItem = f.RadioGroup1.ItemIndex();
    choice.baseText = f.Edit136.Text();
    choice.platingText = f.Edit138.Text();
    choice.decimalSeparator = f.DecimalSeparator();
    return CopperThicknessFrom(choice, branch, previous);
}

std::string TotalCopperText(double total, UnitSystem branch, bool decimalComma, int metricWidth) {
    const std::string text = branch == UnitSystem::Metric ? plat::Format("%*.0f um", {metricWidth, total * 1000})
                                                          : plat::Format("%.2f mils", {total});
    return plat::CommaFixup(text, decimalComma);
}

void RegisterCopperHandlers(app::TForm1& f) {
    On(f, "RadioGroup4Click", RadioGroup4Click);
    On(f, "RadioGroup1Click", RadioGroup1Click);
}

}  // namespace shared_inputs
