// The control model's event rules: which changes raise which events and in what order,
// which user actions a disabled or hidden control ignores, the dispatch that catches
// what escapes a handler, and showing and closing a window.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/exceptions.h"
#include "platform/form.h"

namespace {

using plat::ControlKind;
using plat::EventArgs;
using plat::EventKind;
using Log = std::vector<std::string>;

class ExceptionBox : public plat::MessageService {
public:
    void ShowMessage(const std::string&, const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    void ShowException(const std::string&, const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

plat::Services WithBox(ExceptionBox& box) {
    plat::Services s;
    s.messages = &box;
    return s;
}

// A shown window whose controls are built from code.
struct Window {
    Window() { form.Show(); }

    template <class T>
    T& Add(ControlKind kind, const std::string& name, plat::Control* parent = nullptr) {
        return dynamic_cast<T&>(form.AddComponent(plat::CreateControl(kind, name), parent));
    }
    // Logs "Name.OnXxx" each time the event runs, then runs `then`.
    void Record(plat::Control& c, EventKind kind, std::function<void(EventArgs&)> then = {}) {
        c.Bind(kind, c.Name() + plat::EventPropertyName(kind), [this, &c, kind, then](EventArgs& args) {
            log.push_back(c.Name() + "." + plat::EventPropertyName(kind));
            if (then) then(args);
        });
    }

    ExceptionBox box;
    plat::Application app{WithBox(box)};
    plat::Form form{app, "TestForm", "TTestForm"};
    Log log;
};

// ---------------------------------------------------------------------------
// Selection and state changes

TEST(RadioGroup, OnClickRunsOnlyWhenTheSelectionChanges) {
    Window w;
    auto& group = w.Add<plat::RadioGroup>(ControlKind::RadioGroup, "Group");
    group.SetItems({"a", "b", "c"});
    std::vector<int> seen;  // the selection each OnClick finds
    group.Bind(EventKind::Click, "GroupClick", [&](EventArgs&) { seen.push_back(group.ItemIndex()); });

    enum How { Code, User, Rebuild };
    struct Step {
        const char* what;
        How how;
        int index;
        int selected;
        std::vector<int> seen;
    };
    const Step steps[] = {
        {"code selects", Code, 1, 1, {1}},
        {"code selects the same item", Code, 1, 1, {1}},
        {"user clicks the selected item", User, 1, 1, {1}},
        {"user clicks another item", User, 2, 2, {1, 2}},
        {"user click past the end", User, 3, 2, {1, 2}},
        {"user click before the start", User, -1, 2, {1, 2}},
        {"code selects past the end", Code, 3, -1, {1, 2}},
        {"code selects below -1", Code, -5, -1, {1, 2}},
        {"code selects again", Code, 0, 0, {1, 2, 0}},
        {"rebuild clears silently", Rebuild, 0, -1, {1, 2, 0}},
        {"code selects the old item after a rebuild", Code, 0, 0, {1, 2, 0, 0}},
        {"rebuild clears silently again", Rebuild, 0, -1, {1, 2, 0, 0}},
        {"user clicks the old item after a rebuild", User, 0, 0, {1, 2, 0, 0, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.how == Code) group.SetItemIndex(s.index);
        else if (s.how == User) group.UserSelect(s.index);
        else group.SetItems({"a", "b", "c"});
        EXPECT_EQ(group.ItemIndex(), s.selected);
        EXPECT_EQ(seen, s.seen);
    }
}

TEST(CheckBox, OnClickRunsWhenTheStateChangesAndAUserClickToggles) {
    Window w;
    auto& box = w.Add<plat::CheckBox>(ControlKind::CheckBox, "Box");
    std::vector<bool> seen;  // the state each OnClick finds
    box.Bind(EventKind::Click, "BoxClick", [&](EventArgs&) { seen.push_back(box.Checked()); });

    enum How { CodeOn, CodeOff, User };
    struct Step {
        const char* what;
        How how;
        bool checked;
        std::vector<bool> seen;
    };
    const Step steps[] = {
        {"code checks", CodeOn, true, {true}},
        {"code checks a checked box", CodeOn, true, {true}},
        {"user unchecks", User, false, {true, false}},
        {"code unchecks an unchecked box", CodeOff, false, {true, false}},
        {"user checks", User, true, {true, false, true}},
        {"code unchecks", CodeOff, false, {true, false, true, false}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.how == User) box.UserClick();
        else box.SetChecked(s.how == CodeOn);
        EXPECT_EQ(box.Checked(), s.checked);
        EXPECT_EQ(seen, s.seen);
    }
}

TEST(Edit, OnChangeRunsWhenTheTextChangesAndTypingObeysTheField) {
    struct Case {
        const char* what;
        bool byUser;
        int maxLength;
        bool readOnly;
        std::string input;
        std::string text;
        bool changes;
        bool digitsOnly = false;
    };
    const Case cases[] = {
        {"code sets another text", false, 0, false, "new", "new", true},
        {"code sets the same text", false, 0, false, "old", "old", false},
        {"code writes a read-only field", false, 0, true, "new", "new", true},
        {"user types", true, 0, false, "new", "new", true},
        {"user types the same text", true, 0, false, "old", "old", false},
        {"user types past the maximum length", true, 4, false, "abcdef", "abcd", true},
        {"user types exactly the maximum length", true, 4, false, "abcd", "abcd", true},
        {"typing cut back to the same text", true, 3, false, "oldest", "old", false},
        {"user types into a read-only field", true, 0, true, "new", "old", false},
        {"the maximum length counts characters", true, 8, false, "1234567\xc3\xa4", "1234567\xc3\xa4", true},
        {"a character past the maximum is cut whole", true, 7, false, "1234567\xc3\xa4x", "1234567", true},
        {"a four-byte character is one", true, 2, false, "\xf0\x9f\x94\xa7\xf0\x9f\x94\xa7z", "\xf0\x9f\x94\xa7\xf0\x9f\x94\xa7",
         true},
        {"a digits-only field takes digits", true, 0, false, "0123", "0123", true, true},
        {"... and the empty text", true, 0, false, "", "", true, true},
        {"... but refuses a text with anything else", true, 0, false, "12a", "old", false, true},
        {"... a sign or a point included", true, 0, false, "-2", "old", false, true},
        {"code writes any text into it", false, 0, false, "2.5", "2.5", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        auto& edit = w.Add<plat::Edit>(ControlKind::Edit, "Edit");
        edit.SetText("old");
        edit.maxLength = c.maxLength;
        edit.readOnly = c.readOnly;
        edit.digitsOnly = c.digitsOnly;
        Log seen;  // the text each OnChange finds
        edit.Bind(EventKind::Change, "EditChange", [&](EventArgs&) { seen.push_back(edit.Text()); });
        if (c.byUser) edit.UserType(c.input);
        else edit.SetText(c.input);
        EXPECT_EQ(edit.Text(), c.text);
        EXPECT_EQ(seen, c.changes ? Log{c.text} : Log{});
    }
}

TEST(ComboBoxAndTabs, CodeRaisesNothingAndAUserChoiceRaisesOnChange) {
    Window w;
    auto& combo = w.Add<plat::ComboBox>(ControlKind::ComboBox, "Combo");
    auto& tabs = w.Add<plat::TabControl>(ControlKind::TabControl, "Tabs");
    combo.SetItems({"a", "b", "c"});
    tabs.SetProperty("Tabs", {"a", "b", "c"});
    Log log;
    combo.Bind(EventKind::Change, "", [&](EventArgs&) { log.push_back("combo change " + combo.Text()); });
    tabs.Bind(EventKind::Changing, "", [&](EventArgs&) { log.push_back("tabs changing from " + std::to_string(tabs.TabIndex())); });
    tabs.Bind(EventKind::Change, "", [&](EventArgs&) { log.push_back("tabs change to " + std::to_string(tabs.TabIndex())); });

    struct Step {
        const char* what;
        std::function<void()> act;
        int comboIndex, tabIndex;
        Log log;
    };
    const Step steps[] = {
        {"code selects", [&] { combo.SetItemIndex(1); tabs.SetTabIndex(1); }, 1, 1, {}},
        {"code selects past the end", [&] { combo.SetItemIndex(3); tabs.SetTabIndex(3); }, -1, -1, {}},
        {"code selects again", [&] { combo.SetItemIndex(0); tabs.SetTabIndex(0); }, 0, 0, {}},
        {"user chooses a combo item", [&] { combo.UserChoose(2); }, 2, 0, {"combo change c"}},
        {"user chooses past the end", [&] { combo.UserChoose(3); }, 2, 0, {}},
        {"user selects the current tab", [&] { tabs.UserSelect(0); }, 2, 0, {}},
        {"user selects past the last tab", [&] { tabs.UserSelect(3); }, 2, 0, {}},
        {"user selects another tab", [&] { tabs.UserSelect(2); }, 2, 2, {"tabs changing from 0", "tabs change to 2"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        log.clear();
        s.act();
        EXPECT_EQ(combo.ItemIndex(), s.comboIndex);
        EXPECT_EQ(tabs.TabIndex(), s.tabIndex);
        EXPECT_EQ(log, s.log);
    }
}

// An editable list keeps a text of its own: a rebuilt list leaves it with no item
// selected; typing selects the item of exactly that text, or none, and raises OnChange. A
// fixed list shows its selected item and ignores typing.
TEST(ComboBox, EditableListKeepsItsOwnText) {
    Window w;
    auto& editable = w.Add<plat::ComboBox>(ControlKind::ComboBox, "Editable");
    auto& fixed = w.Add<plat::ComboBox>(ControlKind::ComboBox, "Fixed");
    editable.SetProperty("Editable", {"true"});
    for (plat::ComboBox* c : {&editable, &fixed}) c->SetItems({"0.75 mm", "0.65 mm"});
    Log log;
    editable.Bind(EventKind::Change, "", [&](EventArgs&) { log.push_back("change " + editable.Text()); });
    fixed.Bind(EventKind::Change, "", [&](EventArgs&) { log.push_back("fixed change"); });

    struct Step {
        const char* what;
        std::function<void()> act;
        std::string editableText, fixedText;
        int editableIndex;
        Log log;
    };
    const Step steps[] = {
        {"code selects", [&] { editable.SetItemIndex(1); fixed.SetItemIndex(1); }, "0.65 mm", "0.65 mm", 1, {}},
        {"code sets the text", [&] { editable.SetText("0.75 mm"); }, "0.75 mm", "0.65 mm", 1, {}},
        {"the list is rebuilt",
         [&] {
             editable.SetItems({"0,75 mm", "0,65 mm"});
             fixed.SetItems({"0,75 mm", "0,65 mm"});
         },
         "0.75 mm", "", -1, {}},
        {"user types an item", [&] { editable.UserType("0,65 mm"); fixed.UserType("0,65 mm"); }, "0,65 mm", "", 1,
         {"change 0,65 mm"}},
        {"user types something else", [&] { editable.UserType("0,7"); }, "0,7", "", -1, {"change 0,7"}},
        {"user chooses", [&] { editable.UserChoose(0); }, "0,75 mm", "", 0, {"change 0,75 mm"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        log.clear();
        s.act();
        EXPECT_EQ(editable.Text(), s.editableText);
        EXPECT_EQ(fixed.Text(), s.fixedText);
        EXPECT_EQ(editable.ItemIndex(), s.editableIndex);
        EXPECT_EQ(log, s.log);
    }
    editable.enabled = false;
    editable.UserType("0,65 mm");
    EXPECT_EQ(editable.Text(), "0,75 mm");
}

TEST(Keys, KeyDownComesFirstAndMayClearOrChangeTheKeyForKeyPress) {
    struct Case {
        const char* what;
        int downSets, pressSets;  // -1: the handler leaves the key alone
        Log log;
    };
    const Case cases[] = {
        {"both see the key", -1, -1, {"down 13", "press 13"}},
        {"key-down clears the key", 0, -1, {"down 13"}},
        {"key-down changes the key", 9, -1, {"down 13", "press 9"}},
        {"key-press swallows the key", -1, 0, {"down 13", "press 13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        auto& edit = w.Add<plat::Edit>(ControlKind::Edit, "Edit");
        Log log;
        edit.Bind(EventKind::KeyDown, "", [&](EventArgs& a) {
            log.push_back("down " + std::to_string(a.key));
            if (c.downSets >= 0) a.key = c.downSets;
        });
        edit.Bind(EventKind::KeyPress, "", [&](EventArgs& a) {
            log.push_back("press " + std::to_string(a.key));
            if (c.pressSets >= 0) a.key = c.pressSets;
        });
        edit.UserKey(13);
        EXPECT_EQ(log, c.log);
    }
}

TEST(Keys, ADigitsOnlyFieldSwallowsEveryCharacterKeyButTheDigits) {
    Window w;
    auto& edit = w.Add<plat::Edit>(ControlKind::Edit, "Edit");
    edit.digitsOnly = true;
    Log log;
    edit.Bind(EventKind::KeyDown, "", [&](EventArgs& a) { log.push_back("down " + std::to_string(a.key)); });
    for (int key : std::initializer_list<int>{'a', '7', '-', '.', ' ', 8, 13, '0', 0xE4}) edit.UserKey(key);
    EXPECT_EQ(log, (Log{"down 55", "down 8", "down 13", "down 48"}));
}

TEST(UpDown, SpinShowsOldTextToOnChangingThenMovesWritesTheFieldAndRunsOnClick) {
    struct Case {
        const char* what;
        int min, max, increment;
        int position;      // set from code first
        std::string typed; // then typed into the field
        bool up;
        int moved;         // the position after the spin
        Log log;
    };
    const Case cases[] = {
        {"up by one", 0, 100, 1, 0, "5", true, 6, {"changing 5", "edit 6", "click 6"}},
        {"down by the increment", 0, 100, 2, 0, "5", false, 3, {"changing 5", "edit 3", "click 3"}},
        {"starts from the typed number, not the position", 0, 100, 1, 40, "7", true, 8,
         {"changing 7", "edit 8", "click 8"}},
        {"clamped at the maximum", 0, 100, 1, 0, "100", true, 100, {"changing 100", "click 100"}},
        {"clamped at the minimum", 0, 100, 5, 0, "2", false, 0, {"changing 2", "edit 0", "click 0"}},
        {"a typed number past the range starts clamped", 0, 100, 1, 0, "250", false, 99,
         {"changing 250", "edit 99", "click 99"}},
        {"text that is no number keeps the position", 0, 100, 1, 7, "abc", true, 8,
         {"changing abc", "edit 8", "click 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        auto& edit = w.Add<plat::Edit>(ControlKind::Edit, "Field");
        auto& spin = w.Add<plat::UpDown>(ControlKind::UpDown, "Spin");
        spin.min = c.min, spin.max = c.max, spin.increment = c.increment;
        spin.associate = "Field";
        spin.SetPosition(c.position);
        EXPECT_EQ(edit.Text(), std::to_string(c.position));
        edit.SetText(c.typed);
        Log log;
        spin.Bind(EventKind::Changing, "", [&](EventArgs&) { log.push_back("changing " + edit.Text()); });
        edit.Bind(EventKind::Change, "", [&](EventArgs&) { log.push_back("edit " + edit.Text()); });
        spin.Bind(EventKind::Click, "", [&](EventArgs&) { log.push_back("click " + edit.Text()); });
        spin.UserSpin(c.up);
        EXPECT_EQ(spin.Position(), c.moved);
        EXPECT_EQ(edit.Text(), std::to_string(c.moved));
        EXPECT_EQ(log, c.log);
    }
}

TEST(Bars, PositionsClampToTheRangeAndTrackBarRaisesOnChangeOnChange) {
    Window w;
    auto& progress = w.Add<plat::ProgressBar>(ControlKind::ProgressBar, "Progress");
    auto& track = w.Add<plat::TrackBar>(ControlKind::TrackBar, "Track");
    progress.min = track.min = 10;
    progress.max = track.max = 20;
    track.SetPosition(15);
    std::vector<int> seen;  // the position each OnChange finds
    track.Bind(EventKind::Change, "", [&](EventArgs&) { seen.push_back(track.Position()); });

    struct Step {
        int set;
        int position;
        std::vector<int> seen;
    };
    const Step steps[] = {
        {17, 17, {17}},
        {17, 17, {17}},
        {99, 20, {17, 20}},
        {25, 20, {17, 20}},
        {-3, 10, {17, 20, 10}},
        {10, 10, {17, 20, 10}},
        {20, 20, {17, 20, 10, 20}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.set);
        progress.SetPosition(s.set);
        track.SetPosition(s.set);
        EXPECT_EQ(progress.Position(), s.position);
        EXPECT_EQ(track.Position(), s.position);
        EXPECT_EQ(seen, s.seen);
    }
}

// ---------------------------------------------------------------------------
// Handlers

TEST(Handlers, RunSynchronouslyThroughAChainOfControls) {
    Window w;
    auto& box = w.Add<plat::CheckBox>(ControlKind::CheckBox, "Box");
    auto& edit = w.Add<plat::Edit>(ControlKind::Edit, "Edit");
    auto& track = w.Add<plat::TrackBar>(ControlKind::TrackBar, "Track");
    Log log;
    box.Bind(EventKind::Click, "", [&](EventArgs&) {
        log.push_back("box begins");
        edit.SetText("on");
        log.push_back("box ends, track at " + std::to_string(track.Position()));
    });
    edit.Bind(EventKind::Change, "", [&](EventArgs&) {
        log.push_back("edit begins with " + edit.Text());
        track.SetPosition(7);
        log.push_back("edit ends");
    });
    track.Bind(EventKind::Change, "", [&](EventArgs&) { log.push_back("track at " + std::to_string(track.Position())); });
    box.UserClick();
    EXPECT_EQ(log, (Log{"box begins", "edit begins with on", "track at 7", "edit ends", "box ends, track at 7"}));
}

TEST(Handlers, MayReenterTheirOwnRoutine) {
    Window w;
    auto& edit = w.Add<plat::Edit>(ControlKind::Edit, "Edit");
    auto& group = w.Add<plat::RadioGroup>(ControlKind::RadioGroup, "Group");
    group.SetItems({"a", "b", "c"});
    Log log;
    edit.Bind(EventKind::Change, "", [&](EventArgs&) {
        log.push_back("edit begins with " + edit.Text());
        if (edit.Text() == "a") edit.SetText("b");
        log.push_back("edit ends with " + edit.Text());
    });
    // Selecting the first item moves the selection on to the last one.
    group.Bind(EventKind::Click, "", [&](EventArgs&) {
        log.push_back("group begins at " + std::to_string(group.ItemIndex()));
        if (group.ItemIndex() == 0) group.SetItemIndex(2);
        log.push_back("group ends at " + std::to_string(group.ItemIndex()));
    });
    edit.SetText("a");
    group.UserSelect(0);
    EXPECT_EQ(edit.Text(), "b");
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(log, (Log{"edit begins with a", "edit begins with b", "edit ends with b", "edit ends with b",
                        "group begins at 0", "group begins at 2", "group ends at 2", "group ends at 2"}));
}

// ---------------------------------------------------------------------------
// What a user cannot reach

// One control of each kind a user acts on, inside the panel "Host"; every event of
// every component counts.
struct Playground : Window {
    Playground() {
        combo.SetItems({"a", "b"});
        group.SetItems({"a", "b"});
        buttons.SetItems({"a", "b"});
        tabs.SetProperty("Tabs", {"a", "b"});
        tabs.SetTabIndex(0);
        spin.associate = "SpinField";
        for (const auto& c : form.Components())
            for (int k = 0; k <= static_cast<int>(EventKind::CloseQuery); ++k)
                c->Bind(static_cast<EventKind>(k), "", [this](EventArgs&) { ++events; });
    }
    plat::Control& host = Add<plat::Control>(ControlKind::Panel, "Host");
    plat::Button& button = Add<plat::Button>(ControlKind::Button, "Button", &host);
    plat::CheckBox& box = Add<plat::CheckBox>(ControlKind::CheckBox, "Box", &host);
    plat::RadioGroup& group = Add<plat::RadioGroup>(ControlKind::RadioGroup, "Group", &host);
    plat::ComboBox& combo = Add<plat::ComboBox>(ControlKind::ComboBox, "Combo", &host);
    plat::TabControl& tabs = Add<plat::TabControl>(ControlKind::TabControl, "Tabs", &host);
    plat::Edit& edit = Add<plat::Edit>(ControlKind::Edit, "Edit", &host);
    plat::UpDown& spin = Add<plat::UpDown>(ControlKind::UpDown, "Spin", &host);
    plat::Edit& spinField = Add<plat::Edit>(ControlKind::Edit, "SpinField", &host);
    plat::ButtonGroup& buttons = Add<plat::ButtonGroup>(ControlKind::ButtonGroup, "Buttons", &host);
    int events = 0;
};

struct UserAction {
    const char* what;
    const char* target;
    std::function<void(Playground&)> user;
    std::function<void(Playground&)> code;  // empty: nothing to set from code
    std::function<std::string(Playground&)> read;
    std::string afterCode;
};

const std::vector<UserAction>& UserActions() {
    static const std::vector<UserAction> actions = {
        {"click a button", "Button", [](Playground& p) { p.button.UserClick(); }, {},
         [](Playground& p) { return p.button.caption; }, ""},
        {"click a check box", "Box", [](Playground& p) { p.box.UserClick(); },
         [](Playground& p) { p.box.SetChecked(true); }, [](Playground& p) { return std::to_string(p.box.Checked()); },
         "1"},
        {"select a radio item", "Group", [](Playground& p) { p.group.UserSelect(1); },
         [](Playground& p) { p.group.SetItemIndex(1); },
         [](Playground& p) { return std::to_string(p.group.ItemIndex()); }, "1"},
        {"choose a combo item", "Combo", [](Playground& p) { p.combo.UserChoose(1); },
         [](Playground& p) { p.combo.SetItemIndex(1); },
         [](Playground& p) { return std::to_string(p.combo.ItemIndex()); }, "1"},
        {"select a tab", "Tabs", [](Playground& p) { p.tabs.UserSelect(1); }, [](Playground& p) { p.tabs.SetTabIndex(1); },
         [](Playground& p) { return std::to_string(p.tabs.TabIndex()); }, "1"},
        {"type into a field", "Edit", [](Playground& p) { p.edit.UserType("typed"); },
         [](Playground& p) { p.edit.SetText("set"); }, [](Playground& p) { return p.edit.Text(); }, "set"},
        {"press Enter in a field", "Edit", [](Playground& p) { p.edit.UserKey(13); }, {},
         [](Playground& p) { return p.edit.Text(); }, ""},
        {"spin an up-down", "Spin", [](Playground& p) { p.spin.UserSpin(true); },
         [](Playground& p) { p.spin.SetPosition(5); }, [](Playground& p) { return p.spinField.Text(); }, "5"},
        {"press a button of a group", "Buttons", [](Playground& p) { p.buttons.UserPress(0); }, {},
         [](Playground& p) { return std::to_string(p.buttons.ItemIndex()); }, ""},
    };
    return actions;
}

TEST(Reach, EveryUserActionRaisesEventsOnAUsableControl) {
    for (const UserAction& a : UserActions()) {
        SCOPED_TRACE(a.what);
        Playground p;
        a.user(p);
        EXPECT_GT(p.events, 0);
    }
}

TEST(Reach, DisabledOrHiddenControlsIgnoreUsersButNotCode) {
    struct State {
        const char* what;
        std::function<void(Playground&, plat::Control& target)> apply;
    };
    const State states[] = {
        {"disabled", [](Playground&, plat::Control& t) { t.enabled = false; }},
        {"hidden", [](Playground&, plat::Control& t) { t.visible = false; }},
        {"in a disabled panel", [](Playground& p, plat::Control&) { p.host.enabled = false; }},
        {"in a hidden panel", [](Playground& p, plat::Control&) { p.host.visible = false; }},
        {"on a disabled window", [](Playground& p, plat::Control&) { p.form.enabled = false; }},
        {"on a hidden window", [](Playground& p, plat::Control&) { p.form.Hide(); }},
    };
    for (const State& s : states)
        for (const UserAction& a : UserActions()) {
            SCOPED_TRACE(std::string(a.what) + ", " + s.what);
            Playground p;
            s.apply(p, *p.form.Find(a.target));
            const std::string before = a.read(p);
            a.user(p);
            EXPECT_EQ(p.events, 0);
            EXPECT_EQ(a.read(p), before);
            if (a.code) {
                a.code(p);
                EXPECT_EQ(a.read(p), a.afterCode);
            }
        }
}

TEST(MenuItem, SeparatorsAndDisabledItemsIgnoreClicks) {
    struct Case {
        const char* what;
        const char* item;
        const char* disabled;  // the component disabled first, "" for none
        bool runs;
        bool hidden = false;   // the window hidden first
    };
    const Case cases[] = {
        {"an enabled item", "Open", "", true},
        {"a separator", "N1", "", false},
        {"a disabled item", "Open", "Open", false},
        {"an item under a disabled parent", "Open", "File", false},
        {"an item under a disabled main menu", "Open", "Menu", false},
        {"an item on a disabled window", "Open", "TestForm", false},
        {"an item on a hidden window", "Open", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        auto& menu = w.Add<plat::MenuItem>(ControlKind::MainMenu, "Menu");
        auto& file = w.Add<plat::MenuItem>(ControlKind::MenuItem, "File", &menu);
        w.Add<plat::MenuItem>(ControlKind::MenuItem, "Open", &file).caption = "&Open...";
        w.Add<plat::MenuItem>(ControlKind::MenuItem, "N1", &file).caption = "-";
        for (const char* name : {"Open", "N1"}) w.Record(*w.form.Find(name), EventKind::Click);
        if (*c.disabled) w.form.Find(c.disabled)->enabled = false;
        if (c.hidden) w.form.Hide();
        w.form.Find(c.item)->UserClick();
        EXPECT_EQ(w.log, c.runs ? Log{std::string(c.item) + ".OnClick"} : Log{});
    }
}

// ---------------------------------------------------------------------------
// Dispatch

TEST(Dispatch, ShowsAnEscapingExceptionOnceKeepsEarlierEffectsAndGoesOn) {
    struct Case {
        const char* what;
        bool nested;  // thrown by a handler that the clicked control's handler set off
        std::function<void()> raise;
        std::string message;
    };
    const Case cases[] = {
        {"a platform exception", false, [] { throw plat::ConvertError("'x' is not a valid integer value"); },
         "'x' is not a valid integer value"},
        {"a floating-point fault", false, [] { throw plat::ZeroDivide(); }, "Floating point division by zero"},
        {"a standard exception", false, [] { throw std::out_of_range("index 9 out of range"); },
         "index 9 out of range"},
        {"from a nested handler", true, [] { throw plat::InvalidOp(); }, "Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        auto& button = w.Add<plat::Button>(ControlKind::Button, "Button");
        auto& edit = w.Add<plat::Edit>(ControlKind::Edit, "Edit");
        auto& box = w.Add<plat::CheckBox>(ControlKind::CheckBox, "Box");
        int clicks = 0;
        w.Record(button, EventKind::Click, [&](EventArgs&) {
            edit.SetText("click " + std::to_string(++clicks));
            if (clicks > 1) return;
            if (c.nested) box.SetChecked(true);
            else c.raise();
        });
        w.Record(edit, EventKind::Change);
        w.Record(box, EventKind::Click, [&](EventArgs&) { c.raise(); });

        EXPECT_FALSE(w.app.Dispatch([&] { button.UserClick(); }));
        EXPECT_EQ(w.box.shown, std::vector<std::string>{c.message});
        EXPECT_EQ(edit.Text(), "click 1");
        EXPECT_EQ(box.Checked(), c.nested);
        Log ran = {"Button.OnClick", "Edit.OnChange"};
        if (c.nested) ran.push_back("Box.OnClick");
        EXPECT_EQ(w.log, ran);

        EXPECT_TRUE(w.app.Dispatch([&] { button.UserClick(); }));
        EXPECT_EQ(edit.Text(), "click 2");
        EXPECT_EQ(w.box.shown.size(), 1u);
    }
}

// Within one event an error text is shown once, however many runs meet it; a different
// text, or the same text in a later event, is shown again.
TEST(Application, AnEventTellsEachErrorOnce) {
    Window w;
    EXPECT_TRUE(w.app.Dispatch([&] {
        for (const char* text : {"'x' is not a valid floating point value", "Floating point division by zero",
                                 "'x' is not a valid floating point value"})
            w.app.ShowException(text);
    }));
    EXPECT_FALSE(w.app.Dispatch([] { throw plat::ZeroDivide(); }));
    EXPECT_EQ(w.box.shown, (std::vector<std::string>{"'x' is not a valid floating point value",
                                                      "Floating point division by zero",
                                                      "Floating point division by zero"}));
}

// ---------------------------------------------------------------------------
// Windows

TEST(Form, ShowRunsOnShowToItsEndOnceWhileVisible) {
    Window w;
    w.form.Hide();
    auto& edit = w.Add<plat::Edit>(ControlKind::Edit, "Edit");
    w.Record(edit, EventKind::Change);
    int runs = 0;
    w.form.Bind(EventKind::Show, "FormShow", [&](EventArgs&) {
        w.log.push_back("show begins");
        if (++runs == 1) w.form.Show();  // already visible: no second run
        edit.SetText(edit.Text() + "x");
        w.log.push_back("show ends");
    });
    w.form.Show();
    EXPECT_TRUE(w.form.visible);
    EXPECT_EQ(w.log, (Log{"show begins", "Edit.OnChange", "show ends"}));
    w.form.Show();
    EXPECT_EQ(edit.Text(), "x");
    w.form.Hide();
    w.form.Show();
    EXPECT_EQ(edit.Text(), "xx");
}

TEST(Form, CloseAsksOnCloseQueryAndHides) {
    struct Case {
        const char* what;
        bool bound, allow;
        bool closed;
    };
    const Case cases[] = {
        {"no OnCloseQuery", false, true, true},
        {"OnCloseQuery allows", true, true, true},
        {"OnCloseQuery refuses", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        int asked = 0;
        if (c.bound)
            w.form.Bind(EventKind::CloseQuery, "FormCloseQuery", [&](EventArgs& a) {
                ++asked;
                a.allow = c.allow;
            });
        EXPECT_EQ(w.form.Close(), c.closed);
        EXPECT_EQ(w.form.visible, !c.closed);
        EXPECT_EQ(asked, c.bound ? 1 : 0);
    }
}

TEST(Form, GetThrowsNamingTheMissingOrMistypedComponent) {
    Window w;
    w.Add<plat::Label>(ControlKind::Label, "Label1");
    EXPECT_EQ(&w.form.Get<plat::Label>("Label1"), w.form.Find("Label1"));
    struct Case {
        const char* what;
        std::function<void()> get;
        std::string names;
    };
    const Case cases[] = {
        {"missing", [&] { w.form.Get<plat::Label>("Label2"); }, "'Label2'"},
        {"another kind", [&] { w.form.Get<plat::Edit>("Label1"); }, "TestForm.Label1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.get();
            ADD_FAILURE() << "no DescriptionError";
        } catch (const plat::DescriptionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
}

}  // namespace
