#include "calc/via_padstack/via_panel.h"

#include "app/model.h"
#include "platform/application.h"
#include "platform/checked_math.h"
#include "platform/text_number.h"

namespace calc::via_padstack {

ViaPanel::ViaPanel(app::TForm1& f)
    : form(f),
      options(f.model.Form6()),
      Label5(f.Get<plat::Label>("Label5")),
      Label6(f.Get<plat::Label>("Label6")),
      Label7(f.Get<plat::Label>("Label7")),
      Label8(f.Get<plat::Label>("Label8")),
      Label11(f.Get<plat::Label>("Label11")),
      Edit3(f.Edit3),
      Edit4(f.Edit4),
      Edit5(f.Edit5),
      Edit6(f.Edit6),
      Edit9(f.Edit9),
      Edit52(f.Get<plat::Edit>("Edit52")),
      Edit53(f.Get<plat::Edit>("Edit53")),
      Edit54(f.Get<plat::Edit>("Edit54")),
      Edit55(f.Get<plat::Edit>("Edit55")),
      Edit56(f.Get<plat::Edit>("Edit56")),
      Label102(f.Get<plat::Label>("Label102")),
      Label105(f.Get<plat::Label>("Label105")),
      Label383(f.Get<plat::Label>("Label383")),
      Edit335(f.Get<plat::Edit>("Edit335")),
      Edit336(f.Get<plat::Edit>("Edit336")),
      Edit206(f.Get<plat::Edit>("Edit206")),
      Edit208(f.Get<plat::Edit>("Edit208")),
      Edit209(f.Get<plat::Edit>("Edit209")),
      Edit210(f.Get<plat::Edit>("Edit210")),
      Edit386(f.Get<plat::Edit>("Edit386")),
      Edit387(f.Get<plat::Edit>("Edit387")),
      Label10(f.Get<plat::Label>("Label10")),
      Label12(f.Get<plat::Label>("Label12")),
      Label13(f.Get<plat::Label>("Label13")),
      Label14(f.Get<plat::Label>("Label14")),
      Label15(f.Get<plat::Label>("Label15")),
      Label16(f.Get<plat::Label>("Label16")),
      Label42(f.Get<plat::Label>("Label42")),
      Label83(f.Get<plat::Label>("Label83")),
      Label84(f.Get<plat::Label>("Label84")),
      Edit8(f.Get<plat::Edit>("Edit8")),
      Edit10(f.Get<plat::Edit>("Edit10")),
      Edit11(f.Get<plat::Edit>("Edit11")),
      Edit12(f.Get<plat::Edit>("Edit12")),
      Edit13(f.Get<plat::Edit>("Edit13")),
      Edit14(f.Get<plat::Edit>("Edit14")),
      Edit42(f.Get<plat::Edit>("Edit42")),
      Edit49(f.Get<plat::Edit>("Edit49")),
      Edit50(f.Get<plat::Edit>("Edit50")),
      Label187(f.Get<plat::Label>("Label187")),
      Label402(f.Get<plat::Label>("Label402")),
      Label159(f.Get<plat::Label>("Label159")),
      Label160(f.Get<plat::Label>("Label160")),
      Label161(f.Get<plat::Label>("Label161")),
      Label164(f.Get<plat::Label>("Label164")),
      Image2(f.Get<plat::Image>("Image2")),
      Image7(f.Get<plat::Image>("Image7")),
      Image20(f.Get<plat::Image>("Image20")),
      Image46(f.Get<plat::Image>("Image46")),
      Image64(f.Get<plat::Image>("Image64")),
      Image65(f.Get<plat::Image>("Image65")),
      CheckBox5(f.Get<plat::CheckBox>("CheckBox5")),
      BitBtn7(f.Get<plat::Button>("BitBtn7")),
      BitBtn9(f.Get<plat::Button>("BitBtn9")),
      BitBtn10(f.Get<plat::Button>("BitBtn10")),
      Label41(f.Get<plat::Label>("Label41")),
      Label106(f.Get<plat::Label>("Label106")),
      Label284(f.Get<plat::Label>("Label284")) {}

double Number(const ViaPanel& p, const plat::Edit& field) {
    return plat::StrToFloat(field.Text(), p.form.DecimalSeparator());
}

std::string Shown(const app::TForm1& form, const char* format, double value) {
    return form.Fixup(plat::Format(format, {value}));
}

std::string InUserDecimals(const app::TForm1& form, const std::string& pointText) {
    return form.DecimalComma() ? plat::ReplaceAll(pointText, ".", ",") : pointText;
}

void Reject(const ViaPanel& p, const std::string& message, plat::Edit& field, const std::string& reset) {
    p.form.App().ShowMessage(message);
    field.SetText(reset);
}

std::string ResetText(const ViaPanel& p, double value) { return plat::FloatToStr(value, p.form.DecimalSeparator()); }

}  // namespace calc::via_padstack
