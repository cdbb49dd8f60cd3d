// The substrate material list of the Options column and its two hand-typed fields.
#include <string>

#include "platform/application.h"
#include "shared_inputs/handler_binding.h"
#include "shared_inputs/handlers.h"
#include "shared_inputs/substrate_table.h"

namespace shared_inputs {

namespace {

constexpr int kErEffectiveTab = 7;

// The decimal-comma flag when it is one of its two values.
enum class Flag { Point, Comma, Neither };

Flag DecimalFlag(const app::TForm1& f) {
    if (f.Label165.caption == "0") return Flag::Point;
    if (f.Label165.caption == "1") return Flag::Comma;
    return Flag::Neither;
}

std::string ErText(const SubstrateMaterial& m, Flag flag) {
    return std::string(flag == Flag::Comma ? m.erComma : m.erPoint);
}

void Apply(app::TForm1& f, const SubstrateMaterial& m, Flag flag) {
    f.Edit7.SetText(ErText(m, flag));
    f.Edit66.SetText(std::string(m.tg));
    f.MaterialModifier = m.materialModifier;
}

// Fills Er, Tg and the modifier from the chosen row ("Custom" keeps them), then solves.
// With a flag of neither value nothing happens at all.
void ComboBox1Change(app::TForm1& f) {
    const Flag flag = DecimalFlag(f);
    if (flag == Flag::Neither) return;
    const auto& table = SubstrateMaterialTable();
    const int row = f.ComboBox1.ItemIndex();
    if (row >= 0 && row < kCustomRow) Apply(f, table[row], flag);
    if (row == kAirRow && f.ProgramIndex == kErEffectiveTab) {
        f.App().ShowMessage("Air cannot be selected for this calculator");
        f.ComboBox1.SetItemIndex(kFr4StdRow);  // raises no change, so this does not run again
        Apply(f, table[kFr4StdRow], flag);
    }
    f.Button1Click();
}

// The user is about to type an Er: the list shows "Custom", Tg and the modifier stay.
void Edit7Click(app::TForm1& f) {
    f.Edit7.SetText("");
    f.ComboBox1.SetItemIndex(kCustomRow);
}

// The user is about to type a Tg; Kapton's values are not applied.
void Edit66Click(app::TForm1& f) {
    f.Edit66.SetText("");
    f.ComboBox1.SetItemIndex(kKaptonRow);
}

// An Er left empty falls back to FR-4 STD's; Tg and the modifier stay, no Solve.
void Edit7Exit(app::TForm1& f) {
    const Flag flag = DecimalFlag(f);
    if (flag == Flag::Neither || !f.Edit7.Text().empty()) return;
    f.ComboBox1.SetItemIndex(kFr4StdRow);
    f.Edit7.SetText(ErText(SubstrateMaterialTable()[kFr4StdRow], flag));
}

// A Tg left empty falls back to FR-4 STD's; Er and the modifier stay, no Solve.
void Edit66Exit(app::TForm1& f) {
    if (!f.Edit66.Text().empty()) return;
    f.ComboBox1.SetItemIndex(kFr4StdRow);
    f.Edit66.SetText(std::string(SubstrateMaterialTable()[kFr4StdRow].tg));
}

}  // namespace

void RegisterSubstrateHandlers(app::TForm1& f) {
    On(f, "ComboBox1Change", ComboBox1Change);
    On(f, "Edit7Click", Edit7Click);
    On(f, "Edit7Exit", Edit7Exit);
    On(f, "Edit66Click", Edit66Click);
    On(f, "Edit66Exit", Edit66Exit);
}

}  // namespace shared_inputs
