#include "app/driver.h"

#include <cstdio>
#include <stdexcept>

#include "app/main_window.h"
#include "platform/form.h"
#include "settings/kept_texts.h"

namespace app {

Driver::Driver(DriverOptions options) {
    printer_.log = &log_;
    store_.SetDecimalSeparator(options.decimal);
    if (!options.noStore) {
        store_.CreateKey(settings::kSettingsKey);
        for (const auto& [name, value] : options.store) store_.Write(settings::kSettingsKey, name, value);
    }
    if (!options.storePath.empty()) fileStore_ = std::make_unique<plat::FileBackend>(options.storePath);
    plat::SettingsBackend* settings = fileStore_ ? static_cast<plat::SettingsBackend*>(fileStore_.get()) : &store_;
    model_ = std::make_unique<Model>(plat::Services{.messages = &messages_, .shell = &shell_, .clock = &clock_,
                                                    .pump = &pump_, .printer = &printer_, .styles = &styles_,
                                                    .process = &exit_, .settings = settings});
}

Driver::~Driver() = default;

void Driver::Start() {
    model_->CreateWindows();
    Act([this] { model_->ShowMainWindow(); });
}

TForm1& Driver::Form1() { return model_->Form1(); }

plat::Control& Driver::Find(const std::string& ref) const {
    if (plat::Form* whole = model_->App().FindForm(ref)) return *whole;
    std::string formName = "Form1", name = ref;
    size_t dot = ref.find('.');
    if (dot != std::string::npos) formName = ref.substr(0, dot), name = ref.substr(dot + 1);
    plat::Form* form = model_->App().FindForm(formName);
    plat::Control* c = form ? form->Find(name) : nullptr;
    if (!c) throw std::invalid_argument("no control " + ref);
    return *c;
}

void Driver::Act(const std::function<void()>& action) {
    if (!actionsStopped_) model_->App().Dispatch(action);
}

void Driver::Type(const std::string& ref, const std::string& text) {
    if (auto* combo = dynamic_cast<plat::ComboBox*>(&Find(ref))) {
        Act([&] { combo->UserType(text); });
        return;
    }
    auto& edit = Get<plat::Edit>(ref);
    Act([&] { edit.UserType(text); });
}

void Driver::Enter(const std::string& ref) {
    auto& c = Find(ref);
    Act([&] { c.UserKey(13); });
}

void Driver::Click(const std::string& ref) {
    auto& c = Find(ref);
    // Only what the user can click: a radio group's OnClick, say, runs on a new selection
    // (`select`), never from a click on its frame.
    using Kind = plat::ControlKind;
    switch (c.Kind()) {
        case Kind::Button: case Kind::BitBtn: case Kind::CheckBox: case Kind::Label: case Kind::StaticText:
        case Kind::Image: case Kind::Edit: case Kind::MenuItem: break;
        default: throw std::invalid_argument(ref + " (" + plat::ControlKindName(c.Kind()) + ") cannot be clicked");
    }
    Act([&] { c.UserClick(); });
}

namespace {

// An item the control does not have is the script's mistake, not the user's action.
void CheckItem(const std::string& ref, int index, size_t count) {
    if (index < 0 || static_cast<size_t>(index) >= count)
        throw std::invalid_argument(ref + " has no item " + std::to_string(index));
}

}  // namespace

void Driver::Select(const std::string& ref, int index) {
    auto& c = Find(ref);
    auto* group = dynamic_cast<plat::RadioGroup*>(&c);
    auto* tabs = dynamic_cast<plat::TabControl*>(&c);
    auto* buttons = dynamic_cast<plat::ButtonGroup*>(&c);
    if (!group && !tabs && !buttons) throw std::invalid_argument(ref + " has no items to select");
    CheckItem(ref, index, tabs ? tabs->Tabs().size() : static_cast<plat::ItemList&>(c).Items().size());
    Act([&] {
        if (group) group->UserSelect(index);
        else if (tabs) tabs->UserSelect(index);
        else buttons->UserPress(index);
    });
}

void Driver::Choose(const std::string& ref, int index) {
    auto& combo = Get<plat::ComboBox>(ref);
    CheckItem(ref, index, combo.Items().size());
    Act([&] { combo.UserChoose(index); });
}

void Driver::Track(const std::string& ref, int position) {
    auto& bar = Get<plat::TrackBar>(ref);
    Act([&] {
        if (bar.Usable()) bar.SetPosition(position);
    });
}

void Driver::Spin(const std::string& ref, bool up) {
    auto& spin = Get<plat::UpDown>(ref);
    Act([&] { spin.UserSpin(up); });
}

void Driver::Exit(const std::string& ref) {
    auto& c = Find(ref);
    Act([&] { c.UserExit(); });
}

void Driver::Close(const std::string& formName) {
    plat::Form* form = model_->App().FindForm(formName);
    if (!form) throw std::invalid_argument("no window " + formName);
    if (!form->closeBox || form->borderless) throw std::invalid_argument(formName + " has no close button");
    Act([form] { form->UserClose(); });
}

void Driver::Tick() {
    auto& timer = Form1().Timer1;
    Act([&] { timer.Tick(); });
}

namespace {

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) out += (i ? "|" : "") + items[i];
    return out;
}

std::string ColorText(plat::Color c) {
    if (c == plat::colors::Default) return "default";
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

}  // namespace

std::string Driver::Query(const std::string& what, const std::string& ref) const {
    const plat::Control& c = Find(ref);
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    if (what == "text") {
        if (auto* e = dynamic_cast<const plat::Edit*>(&c)) return e->Text();
        if (auto* m = dynamic_cast<const plat::Memo*>(&c)) return m->Text();
        if (auto* cb = dynamic_cast<const plat::ComboBox*>(&c)) return cb->Text();
        if (auto* sb = dynamic_cast<const plat::StatusBar*>(&c)) {
            std::vector<std::string> texts;
            for (const auto& p : sb->panels) texts.push_back(p.text);
            return Join(texts);
        }
        return c.caption;
    }
    if (what == "caption") return c.caption;
    if (what == "items") {
        if (auto* l = dynamic_cast<const plat::ItemList*>(&c)) return Join(l->Items());
        if (auto* t = dynamic_cast<const plat::TabControl*>(&c)) return Join(t->Tabs());
        if (c.Kind() == plat::ControlKind::MainMenu || c.Kind() == plat::ControlKind::MenuItem) {
            std::vector<std::string> captions;  // a menu's items
            for (const plat::Control* child : c.Children()) captions.push_back(child->caption);
            return Join(captions);
        }
    }
    if (what == "index") {
        if (auto* l = dynamic_cast<const plat::ItemList*>(&c)) return std::to_string(l->ItemIndex());
        if (auto* t = dynamic_cast<const plat::TabControl*>(&c)) return std::to_string(t->TabIndex());
    }
    if (what == "checked") {
        if (auto* cb = dynamic_cast<const plat::CheckBox*>(&c)) return flag(cb->Checked());
    }
    if (what == "position") {
        if (auto* p = dynamic_cast<const plat::ProgressBar*>(&c)) return std::to_string(p->Position());
        if (auto* t = dynamic_cast<const plat::TrackBar*>(&c)) return std::to_string(t->Position());
        if (auto* u = dynamic_cast<const plat::UpDown*>(&c)) return std::to_string(u->Position());
    }
    if (what == "visible") return flag(c.visible);
    if (what == "enabled") return flag(c.enabled);
    if (what == "hint") return c.hint;
    if (what == "color") {
        if (auto* s = dynamic_cast<const plat::Shape*>(&c)) return ColorText(s->brushColor);
        return ColorText(c.font.color);
    }
    throw std::invalid_argument("cannot read " + what + " of " + ref);
}

std::optional<std::string> Driver::Stored(const std::string& name) const {
    if (fileStore_) return fileStore_->Read(settings::kSettingsKey, name);
    return store_.Read(settings::kSettingsKey, name);
}

}  // namespace app
