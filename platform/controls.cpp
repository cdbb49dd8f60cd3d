#include "platform/controls.h"

#include <algorithm>
#include <charconv>

#include "platform/exceptions.h"
#include "platform/form.h"
#include "platform/property_values.h"

namespace plat {

namespace {
struct KindName { ControlKind kind; const char* name; };
constexpr KindName kKindNames[] = {
    {ControlKind::Form, "Form"}, {ControlKind::Label, "Label"}, {ControlKind::Edit, "Edit"},
    {ControlKind::Memo, "Memo"}, {ControlKind::RichEdit, "RichEdit"}, {ControlKind::Button, "Button"},
    {ControlKind::BitBtn, "BitBtn"}, {ControlKind::CheckBox, "CheckBox"},
    {ControlKind::RadioGroup, "RadioGroup"}, {ControlKind::GroupBox, "GroupBox"},
    {ControlKind::Panel, "Panel"}, {ControlKind::ComboBox, "ComboBox"},
    {ControlKind::TabControl, "TabControl"}, {ControlKind::TrackBar, "TrackBar"},
    {ControlKind::UpDown, "UpDown"}, {ControlKind::ProgressBar, "ProgressBar"},
    {ControlKind::StatusBar, "StatusBar"}, {ControlKind::Image, "Image"}, {ControlKind::Shape, "Shape"},
    {ControlKind::StaticText, "StaticText"}, {ControlKind::ButtonGroup, "ButtonGroup"},
    {ControlKind::Timer, "Timer"}, {ControlKind::MainMenu, "MainMenu"}, {ControlKind::MenuItem, "MenuItem"},
    {ControlKind::PrinterSetupDialog, "PrinterSetupDialog"},
};
}  // namespace

const char* ControlKindName(ControlKind kind) {
    for (const auto& k : kKindNames)
        if (k.kind == kind) return k.name;
    return "?";
}

bool ControlKindFromName(const std::string& name, ControlKind& kind) {
    for (const auto& k : kKindNames)
        if (name == k.name) {
            kind = k.kind;
            return true;
        }
    return false;
}

// ---- Control -------------------------------------------------------------

Control::Control(ControlKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
Control::~Control() = default;

void Control::AddChild(Control* child) {
    child->parent_ = this;
    child->form_ = form_ ? form_ : dynamic_cast<Form*>(this);
    children_.push_back(child);
}

bool Control::Showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible) return false;
    return true;
}

bool Control::Usable() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible || !c->enabled) return false;
    return true;
}

bool Control::SetProperty(const std::string& key, const Tokens& v) {
    using namespace props;
    if (key == "Bounds") {
        left = Int(v, 0), top = Int(v, 1), width = Int(v, 2), height = Int(v, 3);
    } else if (key == "Visible") {
        visible = Bool(v);
    } else if (key == "Enabled") {
        enabled = Bool(v);
    } else if (key == "Hint") {
        hint = Str(v);
    } else if (key == "Cursor") {
        cursor = Str(v);
    } else if (key == "Caption") {
        caption = Str(v);
    } else if (key == "Color") {
        color = ColorOf(Str(v));
    } else if (key == "Font") {
        // Font = "Verdana" -11 [bold] [italic] [underline] [#rrggbb]
        font.name = Str(v);
        font.height = Int(v, 1);
        for (size_t i = 2; i < v.size(); ++i) {
            if (v[i] == "bold") font.bold = true;
            else if (v[i] == "italic") font.italic = true;
            else if (v[i] == "underline") font.underline = true;
            else font.color = ColorOf(v[i]);
        }
        parentFont = false;
    } else if (key == "FontColor") {
        font.color = ColorOf(Str(v));
    } else if (key == "TabStop") {
        tabStop = Bool(v);
    } else {
        return false;
    }
    return true;
}

void Control::Bind(EventKind kind, std::string handlerName, Handler handler) {
    handlers_[kind] = std::move(handler);
    handlerNames_[kind] = std::move(handlerName);
}

const std::string& Control::HandlerName(EventKind kind) const {
    static const std::string none;
    auto it = handlerNames_.find(kind);
    return it == handlerNames_.end() ? none : it->second;
}

void Control::Fire(EventKind kind, EventArgs& args) {
    auto it = handlers_.find(kind);
    if (it == handlers_.end()) return;
    args.sender = this;
    // Copy: a handler may rebind or the map may be touched re-entrantly.
    Handler h = it->second;
    h(args);
}

void Control::Fire(EventKind kind) {
    EventArgs args;
    Fire(kind, args);
}

void Control::UserClick() {
    if (!Usable()) return;
    Fire(EventKind::Click);
}

void Control::UserKey(int key) {
    if (!Usable()) return;
    if (const auto* edit = dynamic_cast<const Edit*>(this); edit && !edit->AcceptsKey(key)) return;
    EventArgs down;
    down.key = key;
    Fire(EventKind::KeyDown, down);
    if (down.key == 0) return;
    EventArgs press;
    press.key = down.key;
    Fire(EventKind::KeyPress, press);
}

// ---- Label ---------------------------------------------------------------

bool Label::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Alignment") alignment = props::AlignmentOf(props::Str(v));
    else if (key == "WordWrap") wordWrap = props::Bool(v);
    else if (key == "Transparent") transparent = props::Bool(v);
    else return Control::SetProperty(key, v);
    return true;
}

// ---- Edit ----------------------------------------------------------------

bool Edit::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Text") text_ = props::Str(v);
    else if (key == "MaxLength") maxLength = props::Int(v);
    else if (key == "DigitsOnly") digitsOnly = props::Bool(v);
    else if (key == "TabStop") tabStop = props::Bool(v), tabStopGiven_ = true;
    else if (key == "ReadOnly") readOnly = props::Bool(v);
    else if (key == "Borderless") borderless = props::Bool(v);
    else if (key == "Alignment") alignment = props::AlignmentOf(props::Str(v));
    else return Control::SetProperty(key, v);
    return true;
}

void Edit::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    Fire(EventKind::Change);
}

namespace {

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The bytes of the first `characters` UTF-8 characters of `text`; a character is cut
// whole or not at all.
size_t Utf8Prefix(const std::string& text, size_t characters) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation && count++ == characters) return i;
    }
    return text.size();
}

}  // namespace

bool Edit::AcceptsKey(int key) const { return !digitsOnly || key < 32 || key == 127 || IsDigit(key); }

void Edit::UserType(const std::string& text) {
    if (readOnly || !Usable()) return;
    if (digitsOnly && !std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c); })) return;
    std::string typed = text;
    if (maxLength > 0) typed.resize(Utf8Prefix(typed, static_cast<size_t>(maxLength)));
    SetText(typed);
}

// ---- Memo ----------------------------------------------------------------

bool Memo::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Lines") lines = v;
    else if (key == "ReadOnly") readOnly = props::Bool(v);
    else if (key == "WordWrap") wordWrap = props::Bool(v);
    else if (key == "ScrollBars") scrollBars = props::Bool(v);
    else if (key == "Borderless") borderless = props::Bool(v);
    else return Control::SetProperty(key, v);
    return true;
}

std::string Memo::Text() const {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}

void Memo::SetText(const std::string& text) {
    lines.clear();
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    Fire(EventKind::Change);
}

// ---- Button --------------------------------------------------------------

bool Button::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Glyph") glyph = props::Str(v);
    else if (key == "GlyphRight") glyphRight = props::Bool(v);
    else return Control::SetProperty(key, v);
    return true;
}

// ---- CheckBox ------------------------------------------------------------

bool CheckBox::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Checked") checked_ = props::Bool(v);
    else return Control::SetProperty(key, v);
    return true;
}

void CheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    Fire(EventKind::Click);
}

void CheckBox::UserClick() {
    if (!Usable()) return;
    SetChecked(!checked_);
}

// ---- Item lists ----------------------------------------------------------

bool ItemList::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Items") items_ = v;
    else if (key == "ItemIndex") itemIndex_ = props::Int(v);
    else return Control::SetProperty(key, v);
    return true;
}

void ItemList::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
}

static int ClampIndex(int index, size_t count) {
    return (index < -1 || index >= static_cast<int>(count)) ? -1 : index;
}

bool RadioGroup::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Columns") columns = props::Int(v);
    else return ItemList::SetProperty(key, v);
    return true;
}

void RadioGroup::SetItemIndex(int index) {
    index = ClampIndex(index, items_.size());
    if (index == itemIndex_) return;
    StoreIndex(index);
    if (index >= 0) Fire(EventKind::Click);
}

void RadioGroup::UserSelect(int index) {
    if (!Usable() || index < 0 || index >= static_cast<int>(items_.size())) return;
    SetItemIndex(index);
}

bool ComboBox::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "DropDownCount") dropDownCount = props::Int(v);
    else if (key == "Editable") editable_ = props::Bool(v);
    else if (key == "Text") text_ = props::Str(v);
    else if (key == "MaxLength") maxLength = props::Int(v);
    else return ItemList::SetProperty(key, v);
    return true;
}

void ComboBox::SetItemIndex(int index) {
    StoreIndex(ClampIndex(index, items_.size()));
    if (editable_ && itemIndex_ >= 0) text_ = items_[itemIndex_];
}

void ComboBox::UserChoose(int index) {
    if (!Usable() || index < 0 || index >= static_cast<int>(items_.size())) return;
    SetItemIndex(index);
    Fire(EventKind::Change);
}

std::string ComboBox::Text() const {
    if (editable_) return text_;
    return itemIndex_ >= 0 ? items_[itemIndex_] : std::string();
}

void ComboBox::SetText(const std::string& text) {
    if (editable_) text_ = text;
}

void ComboBox::UserType(const std::string& text) {
    if (!editable_ || !Usable()) return;
    text_ = text;
    if (maxLength > 0) text_.resize(Utf8Prefix(text_, static_cast<size_t>(maxLength)));
    const auto found = std::find(items_.begin(), items_.end(), text_);
    StoreIndex(found == items_.end() ? -1 : static_cast<int>(found - items_.begin()));
    Fire(EventKind::Change);
}

bool ButtonGroup::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "ItemHints") itemHints = v;
    else if (key == "ItemClicks") itemClicks = v;
    else if (key == "ButtonHeight") buttonHeight = props::Int(v);
    else return ItemList::SetProperty(key, v);
    return true;
}

void ButtonGroup::UserPress(int index) {
    if (!Usable() || index < 0 || index >= static_cast<int>(items_.size())) return;
    EventArgs args;
    args.key = index;
    const std::string own = index < static_cast<int>(itemClicks.size()) ? itemClicks[index] : std::string();
    if (own.empty()) return Fire(EventKind::Click, args);
    const Handler* handler = OwnerForm() ? OwnerForm()->FindHandler(own) : nullptr;
    if (!handler) return;
    args.sender = this;
    Handler h = *handler;
    h(args);
}

void ButtonGroup::UserMove(int from, int to) {
    const int count = static_cast<int>(items_.size());
    if (!Usable() || from < 0 || to < 0 || from >= count || to >= count || from == to) return;
    auto move = [from, to](std::vector<std::string>& list) {
        if (list.size() < static_cast<size_t>(std::max(from, to)) + 1) list.resize(std::max(from, to) + 1);
        std::string item = std::move(list[from]);
        list.erase(list.begin() + from);
        list.insert(list.begin() + to, std::move(item));
    };
    move(items_);
    move(itemHints);
    move(itemClicks);
}

// ---- TabControl ----------------------------------------------------------

bool TabControl::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Tabs") tabs_ = v;
    else if (key == "TabIndex") tabIndex_ = props::Int(v);
    else if (key == "MultiLine") multiLine = props::Bool(v);
    else if (key == "HotTrack") hotTrack = props::Bool(v);
    else return Control::SetProperty(key, v);
    return true;
}

void TabControl::SetTabIndex(int index) { tabIndex_ = ClampIndex(index, tabs_.size()); }

void TabControl::UserSelect(int index) {
    if (!Usable() || index < 0 || index >= static_cast<int>(tabs_.size()) || index == tabIndex_) return;
    EventArgs changing;
    Fire(EventKind::Changing, changing);
    if (!changing.allow) return;
    tabIndex_ = index;
    Fire(EventKind::Change);
}

// ---- TrackBar, UpDown, ProgressBar ---------------------------------------

bool TrackBar::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Min") min = props::Int(v);
    else if (key == "Max") max = props::Int(v);
    else if (key == "Position") position_ = props::Int(v);
    else return Control::SetProperty(key, v);
    return true;
}

void TrackBar::SetPosition(int position) {
    position = std::clamp(position, min, max);
    if (position == position_) return;
    position_ = position;
    Fire(EventKind::Change);
}

bool UpDown::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Min") min = props::Int(v);
    else if (key == "Max") max = props::Int(v);
    else if (key == "Position") position_ = props::Int(v);
    else if (key == "Increment") increment = props::Int(v);
    else if (key == "Associate") associate = props::Str(v);
    else return Control::SetProperty(key, v);
    return true;
}

void UpDown::WriteAssociate() {
    if (associate.empty() || !OwnerForm()) return;
    if (auto* edit = dynamic_cast<Edit*>(OwnerForm()->Find(associate))) edit->SetText(std::to_string(position_));
}

void UpDown::SetPosition(int position) {
    position_ = std::clamp(position, min, max);
    WriteAssociate();
}

void UpDown::UserSpin(bool up) {
    if (!Usable()) return;
    // The arrows start from the number the field shows, as typed.
    if (!associate.empty() && OwnerForm()) {
        if (auto* edit = dynamic_cast<Edit*>(OwnerForm()->Find(associate))) {
            const std::string& t = edit->Text();
            int typed = 0;
            auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), typed);
            if (ec == std::errc() && end == t.data() + t.size()) position_ = std::clamp(typed, min, max);
        }
    }
    EventArgs changing;
    Fire(EventKind::Changing, changing);
    if (!changing.allow) return;
    position_ = std::clamp(position_ + (up ? increment : -increment), min, max);
    WriteAssociate();
    EventArgs click;
    click.key = up ? 1 : 0;
    Fire(EventKind::Click, click);
}

bool ProgressBar::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Min") min = props::Int(v);
    else if (key == "Max") max = props::Int(v);
    else if (key == "Position") position_ = props::Int(v);
    else return Control::SetProperty(key, v);
    return true;
}

// ---- StatusBar, Image, Shape, Timer, MenuItem ----------------------------

bool StatusBar::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Panels") {
        // Panels = 650 left 50 right : width and alignment pairs
        panels.clear();
        for (size_t i = 0; i < v.size(); i += 2) {
            StatusPanel p;
            p.width = props::Int(v, i);
            if (i + 1 < v.size()) p.alignment = props::AlignmentOf(v[i + 1]);
            panels.push_back(p);
        }
    } else if (key == "AutoHint") {
        autoHint = props::Bool(v);
    } else {
        return Control::SetProperty(key, v);
    }
    return true;
}

bool Image::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Picture") picture = props::Str(v);
    else if (key == "Stretch") stretch = props::Bool(v);
    else return Control::SetProperty(key, v);
    return true;
}

bool Shape::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Brush") brushColor = props::ColorOf(props::Str(v));
    else if (key == "Shape") shapeType = props::Str(v);
    else return Control::SetProperty(key, v);
    return true;
}

bool Timer::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Interval") interval = props::Int(v);
    else return Control::SetProperty(key, v);
    return true;
}

void Timer::Tick() {
    if (enabled) Fire(EventKind::Timer);
}

bool MenuItem::SetProperty(const std::string& key, const Tokens& v) {
    if (key == "Picture") picture = props::Str(v);
    else return Control::SetProperty(key, v);
    return true;
}

void MenuItem::UserClick() {
    if (IsSeparator()) return;
    for (const Control* c = this; c; c = c->Parent())
        if (!c->enabled || (!c->visible && c->Kind() == ControlKind::MenuItem)) return;
    Form* f = OwnerForm();
    if (f && !f->Usable()) return;  // a hidden window's menu cannot be reached
    Fire(EventKind::Click);
}

// ---- Factory -------------------------------------------------------------

std::unique_ptr<Control> CreateControl(ControlKind kind, const std::string& name) {
    switch (kind) {
        case ControlKind::Label: return std::make_unique<Label>(name);
        case ControlKind::StaticText: return std::make_unique<Label>(name, ControlKind::StaticText);
        case ControlKind::Edit: return std::make_unique<Edit>(name);
        case ControlKind::Memo: return std::make_unique<Memo>(name);
        case ControlKind::RichEdit: return std::make_unique<Memo>(name, ControlKind::RichEdit);
        case ControlKind::Button: return std::make_unique<Button>(name);
        case ControlKind::BitBtn: return std::make_unique<Button>(name, ControlKind::BitBtn);
        case ControlKind::CheckBox: return std::make_unique<CheckBox>(name);
        case ControlKind::RadioGroup: return std::make_unique<RadioGroup>(name);
        case ControlKind::ComboBox: return std::make_unique<ComboBox>(name);
        case ControlKind::TabControl: return std::make_unique<TabControl>(name);
        case ControlKind::TrackBar: return std::make_unique<TrackBar>(name);
        case ControlKind::UpDown: return std::make_unique<UpDown>(name);
        case ControlKind::ProgressBar: return std::make_unique<ProgressBar>(name);
        case ControlKind::StatusBar: return std::make_unique<StatusBar>(name);
        case ControlKind::Image: return std::make_unique<Image>(name);
        case ControlKind::Shape: return std::make_unique<Shape>(name);
        case ControlKind::ButtonGroup: return std::make_unique<ButtonGroup>(name);
        case ControlKind::Timer: return std::make_unique<Timer>(name);
        case ControlKind::MenuItem: return std::make_unique<MenuItem>(name);
        case ControlKind::MainMenu: return std::make_unique<MenuItem>(name, ControlKind::MainMenu);
        case ControlKind::GroupBox:
        case ControlKind::Panel:
        case ControlKind::PrinterSetupDialog: return std::make_unique<Container>(kind, name);
        case ControlKind::Form: break;
    }
    throw DescriptionError(std::string("cannot create a ") + ControlKindName(kind));
}

}  // namespace plat
