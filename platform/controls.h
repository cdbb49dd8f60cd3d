#pragma once
// The headless control model. Passive properties are plain members; properties whose
// change raises an event have setters that apply the platform's event rules.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"

namespace plat {

class Form;

enum class ControlKind {
    Form, Label, Edit, Memo, RichEdit, Button, BitBtn, CheckBox, RadioGroup, GroupBox, Panel,
    ComboBox, TabControl, TrackBar, UpDown, ProgressBar, StatusBar, Image, Shape, StaticText,
    ButtonGroup, Timer, MainMenu, MenuItem, PrinterSetupDialog,
};

const char* ControlKindName(ControlKind kind);
bool ControlKindFromName(const std::string& name, ControlKind& kind);

enum class Alignment { Left, Center, Right };

using Color = std::uint32_t;  // 0xRRGGBB
namespace colors {
constexpr Color Black = 0x000000;
constexpr Color Navy = 0x000080;
constexpr Color Red = 0xFF0000;
constexpr Color White = 0xFFFFFF;
constexpr Color Default = 0xFF000000;  // the control's normal colour, not set
}  // namespace colors

struct Font {
    std::string name = "Verdana";
    int height = -11;  // negative: pixel height of the characters
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = colors::Default;
};

// Property values as written in a window description, strings already unquoted.
using Tokens = std::vector<std::string>;

class Control {
public:
    Control(ControlKind kind, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    Control* Parent() const { return parent_; }
    Form* OwnerForm() const { return form_; }
    const std::vector<Control*>& Children() const { return children_; }
    void AddChild(Control* child);
    void SetOwnerForm(Form* form) { form_ = form; }

    // Visible and enabled including every parent (what the user can reach).
    bool Showing() const;
    bool Usable() const;

    // Sets one property from a window description; false when unknown here.
    virtual bool SetProperty(const std::string& key, const Tokens& value);

    void Bind(EventKind kind, std::string handlerName, Handler handler);
    bool HasHandler(EventKind kind) const { return handlers_.count(kind) != 0; }
    const std::string& HandlerName(EventKind kind) const;
    const std::map<EventKind, std::string>& Bindings() const { return handlerNames_; }
    // Runs the bound handler, if any, synchronously.
    void Fire(EventKind kind, EventArgs& args);
    void Fire(EventKind kind);

    // The user's actions that every control shares.
    virtual void UserClick();
    // Key-down first, then key-press with the same key unless key-down cleared it.
    void UserKey(int key);
    void UserExit() {
        if (Usable()) Fire(EventKind::Exit);
    }

    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool enabled = true;
    std::string hint;
    std::string cursor;  // "" default, "hand" for links
    std::string caption;
    Font font;
    bool parentFont = true;
    Color color = colors::Default;  // background
    bool tabStop = true;            // false: the Tab key passes the control by

    // Whether the Tab key stops at the control; a click still focuses it.
    virtual bool TabStop() const { return tabStop; }

    // The change mark: whether what the control shows may differ from what a view last
    // showed of it. Set by any change of a shown property (found by comparing a digest
    // of them, platform/change_marks.cpp, which lists them per kind: a new shown
    // property goes there too) or by MarkChanged; cleared by the view that shows it.
    bool Changed() const;
    void MarkChanged() { marked_ = true; }
    void ClearChanged();

private:
    bool marked_ = true;
    std::uint64_t shownDigest_ = 0;
    ControlKind kind_;
    std::string name_;
    Control* parent_ = nullptr;
    Form* form_ = nullptr;
    std::vector<Control*> children_;
    std::map<EventKind, Handler> handlers_;
    std::map<EventKind, std::string> handlerNames_;
};

class Label : public Control {
public:
    explicit Label(std::string name, ControlKind kind = ControlKind::Label) : Control(kind, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    Alignment alignment = Alignment::Left;
    bool wordWrap = false;
    bool transparent = true;
};

class Edit : public Control {
public:
    explicit Edit(std::string name) : Control(ControlKind::Edit, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    const std::string& Text() const { return text_; }
    // From code: runs OnChange when the text changes.
    void SetText(const std::string& text);
    // As a user typing over the whole text: nothing on a read-only or disabled field;
    // cut to the maximum length in characters; refused whole when it has a character
    // the field does not take.
    void UserType(const std::string& text);
    // False for a key the field swallows: on a digits-only field every character key
    // but the digits (editing keys such as Backspace and Enter pass).
    bool AcceptsKey(int key) const;
    // Read-only fields (results, unit boxes) are no tab stops unless the description
    // says otherwise.
    bool TabStop() const override { return tabStopGiven_ ? tabStop : !readOnly; }
    int maxLength = 0;  // characters; 0: no limit
    bool digitsOnly = false;
    bool readOnly = false;
    bool borderless = false;
    Alignment alignment = Alignment::Left;

private:
    bool tabStopGiven_ = false;
    std::string text_;
};

class Memo : public Control {
public:
    explicit Memo(std::string name, ControlKind kind = ControlKind::Memo) : Control(kind, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    std::string Text() const;  // lines joined by "\n"
    void SetText(const std::string& text);
    std::vector<std::string> lines;
    bool readOnly = false;
    bool wordWrap = true;
    bool scrollBars = false;
    bool borderless = false;
};

class Button : public Control {
public:
    explicit Button(std::string name, ControlKind kind = ControlKind::Button) : Control(kind, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    std::string glyph;  // picture resource of a bitmap button
    bool glyphRight = false;  // the picture after the caption rather than before it
};

class CheckBox : public Control {
public:
    explicit CheckBox(std::string name) : Control(ControlKind::CheckBox, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    bool Checked() const { return checked_; }
    // From code or user: runs OnClick when the state changes.
    void SetChecked(bool checked);
    void UserClick() override;

private:
    bool checked_ = false;
};

// A control with a list of items and a selected index (-1: none).
class ItemList : public Control {
public:
    using Control::Control;
    bool SetProperty(const std::string& key, const Tokens& value) override;
    const std::vector<std::string>& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // Rebuilding the list clears the selection and raises nothing.
    void SetItems(std::vector<std::string> items);

protected:
    void StoreIndex(int index) { itemIndex_ = index; }
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

class RadioGroup : public ItemList {
public:
    explicit RadioGroup(std::string name) : ItemList(ControlKind::RadioGroup, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    // From code or a user's click: runs OnClick only when the selection changes.
    void SetItemIndex(int index);
    void UserSelect(int index);
    int columns = 1;
};

// A drop-down list. An editable one keeps a text of its own: choosing an item copies the
// item into it, and rebuilding the list leaves it as it is (no item selected then).
class ComboBox : public ItemList {
public:
    explicit ComboBox(std::string name) : ItemList(ControlKind::ComboBox, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    // From code: no event.
    void SetItemIndex(int index);
    // A user's choice from the drop-down list: OnChange.
    void UserChoose(int index);
    // The text shown: an editable list's own text, otherwise the selected item's.
    std::string Text() const;
    // From code, editable lists only: no event.
    void SetText(const std::string& text);
    // A user typing over an editable list's text: the item of that exact text becomes the
    // selection (none when no item reads so), then OnChange. Nothing on a fixed list.
    void UserType(const std::string& text);
    bool Editable() const { return editable_; }
    int dropDownCount = 8;
    int maxLength = 0;  // characters of the typed text; 0: no limit

private:
    bool editable_ = false;
    std::string text_;
};

class TabControl : public Control {
public:
    explicit TabControl(std::string name) : Control(ControlKind::TabControl, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    const std::vector<std::string>& Tabs() const { return tabs_; }
    int TabIndex() const { return tabIndex_; }
    // From code: no event.
    void SetTabIndex(int index);
    // A user's click on a tab: OnChange only when another tab is chosen.
    void UserSelect(int index);
    bool multiLine = false;
    bool hotTrack = false;

private:
    std::vector<std::string> tabs_;
    int tabIndex_ = -1;
};

class TrackBar : public Control {
public:
    explicit TrackBar(std::string name) : Control(ControlKind::TrackBar, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    int Position() const { return position_; }
    // Clamped to the range; runs OnChange when the position changes.
    void SetPosition(int position);
    int min = 0, max = 10;

private:
    int position_ = 0;
};

class UpDown : public Control {
public:
    explicit UpDown(std::string name) : Control(ControlKind::UpDown, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    int Position() const { return position_; }
    void SetPosition(int position);  // clamped; writes the associated field
    // A click on an arrow: OnChanging (old text), move, write the field, OnClick.
    void UserSpin(bool up);
    int min = 0, max = 100, increment = 1;
    std::string associate;  // name of the attached edit

private:
    void WriteAssociate();
    int position_ = 0;
};

class ProgressBar : public Control {
public:
    explicit ProgressBar(std::string name) : Control(ControlKind::ProgressBar, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    int Position() const { return position_; }
    void SetPosition(int position) { position_ = position < min ? min : (position > max ? max : position); }
    int min = 0, max = 100;

private:
    int position_ = 0;
};

struct StatusPanel {
    int width = 50;
    Alignment alignment = Alignment::Left;
    std::string text;
    bool bevel = false;
};

class StatusBar : public Control {
public:
    explicit StatusBar(std::string name) : Control(ControlKind::StatusBar, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    std::vector<StatusPanel> panels;
    bool autoHint = false;
};

class Image : public Control {
public:
    explicit Image(std::string name) : Control(ControlKind::Image, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    std::string picture;  // resource name
    bool stretch = false;
};

class Shape : public Control {
public:
    explicit Shape(std::string name) : Control(ControlKind::Shape, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    Color brushColor = colors::White;
    std::string shapeType = "rectangle";
};

class ButtonGroup : public ItemList {
public:
    explicit ButtonGroup(std::string name) : ItemList(ControlKind::ButtonGroup, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    // A click on button `index`: its own handler (named in `itemClicks`) when it has
    // one, else OnClick; args.key = index either way. A button without either does nothing.
    void UserPress(int index);
    // The user drags button `from` to the place of button `to`; caption, hint and
    // handler move together.
    void UserMove(int from, int to);
    std::vector<std::string> itemHints;
    std::vector<std::string> itemClicks;
    int buttonHeight = 0;  // 0: the buttons share the height
};

class Timer : public Control {
public:
    explicit Timer(std::string name) : Control(ControlKind::Timer, std::move(name)) { visible = false; }
    bool SetProperty(const std::string& key, const Tokens& value) override;
    void Tick();  // OnTimer when enabled
    int interval = 1000;
};

class MenuItem : public Control {
public:
    explicit MenuItem(std::string name, ControlKind kind = ControlKind::MenuItem) : Control(kind, std::move(name)) {}
    bool SetProperty(const std::string& key, const Tokens& value) override;
    bool IsSeparator() const { return caption == "-"; }
    void UserClick() override;
    std::string picture;
};

// Controls with no state of their own beyond the common one.
class Container : public Control {
public:
    using Control::Control;
};

std::unique_ptr<Control> CreateControl(ControlKind kind, const std::string& name);

// Shows or hides, enables or disables several controls at once.
inline void SetVisible(bool visible, std::initializer_list<Control*> controls) {
    for (Control* c : controls) c->visible = visible;
}
inline void SetEnabled(bool enabled, std::initializer_list<Control*> controls) {
    for (Control* c : controls) c->enabled = enabled;
}

}  // namespace plat
