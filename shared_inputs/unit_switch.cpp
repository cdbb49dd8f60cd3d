// The unit system switch: every calculator's unit texts, converted inputs and the shared
// copper lists follow RadioGroup6.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/model.h"
#include "platform/application.h"
#include "platform/exceptions.h"
#include "platform/settings_store.h"
#include "platform/text_number.h"
#include "settings/kept_texts.h"
#include "shared_inputs/copper.h"
#include "shared_inputs/handler_binding.h"
#include "shared_inputs/handlers.h"
#include "shared_inputs/unit_contributions.h"
#include "shared_inputs/unit_conversions.h"

namespace shared_inputs {

namespace {

constexpr int kViaTab = 17;
// The design selections of the base-copper and plating lists.
constexpr int kDesignBaseItem = 1;
constexpr int kDesignPlatingItem = 2;

const std::vector<std::string> kPlaneImperial = {"1oz", "2oz"};
const std::vector<std::string> kPlaneMetric = {"35um", "70um"};
const std::vector<std::string> kViaProperty = {"Via Properties", "Via Stub Length"};

// Set while the switch puts RadioGroup6 back, so that the click this raises is no switch.
thread_local bool restoringSelection = false;

// The hand-entered copper thicknesses of the Options column (rows 8 and 9 of the order).
void AddOptionsColumnContributions(UnitContributions& units) {
    units.Add(UnitBox{.control = "Edit137", .imperial = "mils", .metric = "um"});
    units.Add(UnitBox{.control = "Edit139", .imperial = "mils", .metric = "um"});
    units.Add(ConvertedField{.field = "Edit136", .kind = QuantityKind::FineLength, .place = 80});
    units.Add(ConvertedField{.field = "Edit138", .kind = QuantityKind::FineLength, .place = 90});
}

bool Met(const app::TForm1& f, const OnlyWhile& condition) {
    if (condition.group.empty()) return true;
    const auto* group = dynamic_cast<const plat::RadioGroup*>(f.Find(condition.group));
    return group && std::find(condition.items.begin(), condition.items.end(), group->ItemIndex()) !=
                        condition.items.end();
}

// A stored copper selection; one past the end of the list is its last item. A text that
// is no index, or one below 0 (a first start, a damaged store), gives the list's current
// selection, or its design item.
int CopperSelection(const std::string& stored, const plat::RadioGroup& group, int count, int designItem) {
    auto isItem = [count](int i) { return i >= 0 && i < count; };
    try {
        if (int i = plat::StrToInt(stored); i >= 0) return std::min(i, count - 1);
    } catch (const plat::ConvertError&) {
    }
    return isItem(group.ItemIndex()) ? group.ItemIndex() : designItem;
}

struct NewText {
    plat::Edit* field;
    std::string text;
    std::optional<std::string> hint;
};

// Everything a switch will write, read and checked before anything changes.
struct SwitchPlan {
    UnitSystem to;
    std::vector<NewText> texts;
    int platingItem, baseItem;
};

// Throws plat::ConvertError for the first field that is not a number.
SwitchPlan Plan(app::TForm1& f, UnitSystem to, const std::vector<ConvertedField>& fields) {
    SwitchPlan plan{to, {}, 0, 0};
    const char separator = f.DecimalSeparator();
    for (const ConvertedField& c : fields) {
        auto* field = dynamic_cast<plat::Edit*>(f.Find(c.field));
        if (!field || !Met(f, c.onlyWhile)) continue;
        const std::string& hint = to == UnitSystem::Imperial ? c.imperialHint : c.metricHint;
        NewText t{field, field->Text(), hint.empty() ? std::nullopt : std::optional(hint)};
        if (!(c.keepsNotApplicable && t.text == "N/A"))
            t.text = ConvertFieldText(t.text, c.kind, to, separator, c.commaAsPoint);
        plan.texts.push_back(std::move(t));
    }
    const settings::KeptTexts& kept = f.model.kept;
    const bool metric = to == UnitSystem::Metric;
    const auto plating = static_cast<int>(PlatingItems(metric, f.DecimalComma()).size());
    const auto base = static_cast<int>(BaseCopperItems(metric, f.DecimalComma()).size());
    plan.platingItem = CopperSelection(kept.plateWeight, f.RadioGroup1, plating, kDesignPlatingItem);
    plan.baseItem = CopperSelection(kept.baseWeight, f.RadioGroup4, base, kDesignBaseItem);
    return plan;
}

void Relabel(app::TForm1& f, UnitSystem to) {
    const UnitContributions& units = f.unitContributions;
    for (const SystemPanel& p : units.Panels())
        if (plat::Control* c = f.Find(p.control)) c->visible = p.shownIn == to;
    for (const UnitBox& box : units.UnitBoxes()) {
        plat::Control* c = f.Find(box.control);
        if (!c || !Met(f, box.onlyWhile)) continue;
        const std::string& text = to == UnitSystem::Imperial ? box.imperial : box.metric;
        if (auto* edit = dynamic_cast<plat::Edit*>(c)) edit->SetText(text);
        else c->caption = text;
        if (box.left >= 0) c->left = box.left;
        if (box.width >= 0) c->width = box.width;
    }
}

// Plating, base copper, plane thickness. Each selection after a rebuild is a change, so
// each runs its group's click handler.
void RebuildLists(app::TForm1& f, const SwitchPlan& plan) {
    const bool metric = plan.to == UnitSystem::Metric;
    const bool comma = f.DecimalComma();
    f.RadioGroup1.SetItems(PlatingItems(metric, comma));
    f.RadioGroup1.SetItemIndex(plan.platingItem);
    f.RadioGroup4.SetItems(BaseCopperItems(metric, comma));
    f.RadioGroup4.SetItemIndex(plan.baseItem);

    plat::RadioGroup& plane = f.RadioGroup5;
    if (f.TabControl1.TabIndex() == kViaTab && plane.ItemIndex() == 0) {
        plane.SetItems(kViaProperty);
        plane.SetItemIndex(0);
    }
    if (f.TabControl1.TabIndex() == kViaTab && plane.ItemIndex() == 1) {
        plane.SetItems(kViaProperty);
        plane.SetItemIndex(1);
    }
    if (f.TabControl1.TabIndex() != kViaTab) {
        plane.SetItems(metric ? kPlaneMetric : kPlaneImperial);
        plane.SetItemIndex(0);
    }
}

void Apply(app::TForm1& f, const SwitchPlan& plan) {
    Relabel(f, plan.to);
    for (const NewText& t : plan.texts) {
        t.field->SetText(t.text);
        if (t.hint) t.field->hint = *t.hint;
    }
    for (const auto& convert : f.unitContributions.keptLengths) convert(plan.to);
    RebuildLists(f, plan);
    if (f.unitContributions.swapCurrentWidthLabels) f.unitContributions.swapCurrentWidthLabels();
    settings::SettingsWrite(f.App(), "Units", plan.to == UnitSystem::Imperial ? "0" : "1", f.model.kept.units);
    f.Button1Click();
}

void ReadStoredCopperSelections(app::TForm1& f) {
    plat::RegistryAccess reg(*f.App().Svc().settings);
    if (reg.OpenKeyReadOnly(settings::kSettingsKey)) {
        f.model.kept.baseWeight = reg.ReadString("Base_Weight");
        f.model.kept.plateWeight = reg.ReadString("Plate_Weight");
    }
    reg.CloseKey();
}

// The unit switch. Every field is read and checked before anything changes: a field
// that is not a number shows its conversion error, leaves all as it was and puts the
// selector back on the system the fields are still in.
void RadioGroup6Click(app::TForm1& f) {
    if (restoringSelection) return;
    ReadStoredCopperSelections(f);
    const int item = f.RadioGroup6.ItemIndex();
    if (item != 0 && item != 1) return;
    const UnitSystem to = item == 0 ? UnitSystem::Imperial : UnitSystem::Metric;

    std::optional<SwitchPlan> plan;
    try {
        plan = Plan(f, to, f.unitContributions.FieldsInOrder(to));
    } catch (const plat::ConvertError& e) {
        f.App().ShowException(e.message());
        restoringSelection = true;
        f.RadioGroup6.SetItemIndex(1 - item);
        restoringSelection = false;
        return;
    }
    Apply(f, *plan);
}

}  // namespace

void RegisterUnitSwitch(app::TForm1& f) {
    AddOptionsColumnContributions(f.unitContributions);
    On(f, "RadioGroup6Click", RadioGroup6Click);
}

}  // namespace shared_inputs
