// The keyboard in the real windows: where the Tab key goes on every calculator panel,
// and where the focus goes when another window opens and closes.
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "qt_frontend/control_widgets.h"
#include "qt_frontend/qt_services.h"
#include "qt_frontend/tab_strip.h"
#include "tests/qt/qt_environment.h"

namespace qtfe::testing {
namespace {

bool EnabledChain(const plat::Control& c) {
    for (const plat::Control* p = &c; p; p = p->Parent())
        if (!p->enabled) return false;
    return true;
}

// The focus stops of `parent`'s shown controls in the window's described order: every
// enabled control with a tab stop, a radio group or a button list by each of its buttons.
void Stops(const WindowView& view, const plat::Control& parent, std::vector<QWidget*>& out) {
    for (const plat::Control* c : parent.Children()) {
        if (!c->Showing()) continue;
        QWidget* w = view.WidgetOf(*c);
        if (!w) continue;
        if (auto* group = dynamic_cast<RadioGroupBox*>(w)) {
            if (EnabledChain(*c))
                for (QWidget* b : group->Buttons()) out.push_back(b);
        } else if (auto* list = dynamic_cast<ButtonList*>(w)) {
            if (EnabledChain(*c))
                for (QWidget* b : list->Buttons()) out.push_back(b);
        } else if (EnabledChain(*c) && c->TabStop() && (w->focusPolicy() & Qt::TabFocus)) {
            out.push_back(w);
        }
        Stops(view, *c, out);
    }
}

std::string Describe(const WindowView& view, const QWidget* w) {
    if (!w) return "(nothing)";
    for (const auto& c : view.Form().Components()) {
        if (view.WidgetOf(*c) == w) return c->Name();
        if (view.WidgetOf(*c) == w->parentWidget()) return c->Name() + " button";
    }
    return w->metaObject()->className();
}

// The main window, active, as when the user works in it.
WindowView& ActiveMainWindow(Program& p) {
    WindowView& view = p.View("Form1");
    view.Window().activateWindow();
    QApplication::processEvents();
    return view;
}

void PressTab(QWidget& w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

// Presses Tab from the first of `expected` round to it again: each press lands on the
// next, shown, enabled, in sight, and never on a read-only field. `check` sees each stop's number.
void ExpectTabWalk(const WindowView& view, const std::vector<QWidget*>& expected,
                   const std::function<void(size_t, QWidget*)>& check = {}) {
    ASSERT_FALSE(expected.empty());
    expected.front()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), expected.front());
    for (size_t i = 1; i <= expected.size(); ++i) {
        PressTab(*QApplication::focusWidget());
        QWidget* now = QApplication::focusWidget();
        QWidget* want = expected[i % expected.size()];
        ASSERT_EQ(now, want) << "stop " << i << ": " << Describe(view, now) << " instead of " << Describe(view, want);
        ASSERT_TRUE(now->isVisible() && now->isEnabled()) << Describe(view, now);
        EXPECT_FALSE(now->visibleRegion().isEmpty()) << "stop " << i << ": " << Describe(view, now) << " is out of sight";
        if (auto* edit = qobject_cast<QLineEdit*>(now)) {
            EXPECT_FALSE(edit->isReadOnly()) << Describe(view, now);
        }
        if (check) check(i, now);
    }
}

// On every panel the Tab key, from the panel's first stop, walks the panel's inputs in
// their described order, passing results, unit boxes and hidden or disabled controls,
// and then leaves the panel for the tab strip over it, never for a hidden panel.
TEST(QtKeyboard, TabWalksEachPanelInItsDescribedOrder) {
    Program p;
    app::TForm1& f = p.model->Form1();
    WindowView& view = ActiveMainWindow(p);
    for (int tab = 0; tab < 20; ++tab) {
        SCOPED_TRACE(f.TabControl1.Tabs()[tab]);
        p.views->UserAction([&] { f.TabControl1.UserSelect(tab); });
        std::vector<QWidget*> panelStops, expected;
        Stops(view, f.Panel(tab), panelStops);
        ASSERT_FALSE(panelStops.empty());
        // The whole window's stops, from the panel's first, round to it again.
        Stops(view, f, expected);
        auto first = std::find(expected.begin(), expected.end(), panelStops.front());
        ASSERT_NE(first, expected.end());
        std::rotate(expected.begin(), first, expected.end());
        ExpectTabWalk(view, expected, [&](size_t i, QWidget* now) {
            if (i == panelStops.size()) {
                EXPECT_EQ(now, view.WidgetOf(f.TabControl1)) << Describe(view, now);
            }
        });
    }
}

// The choices that show, hide or disable a panel's inputs: the walk follows what shows.
TEST(QtKeyboard, TabWalksThePanelsInTheirOtherStates) {
    struct Case {
        int tab;
        const char* control;  // a radio group or tab strip of the panel
        int index;            // the item or tab chosen
    } cases[] = {
        {0, "RadioGroup12", 1}, {1, "RadioGroup3", 4},  {2, "RadioGroup8", 1},  {5, "RadioGroup3", 5},
        {10, "RadioGroup9", 9}, {11, "TabControl3", 0}, {11, "TabControl3", 3}, {11, "TabControl3", 8},
        {12, "RadioGroup14", 1}, {17, "RadioGroup5", 1}, {17, "RadioGroup3", 0}, {18, "RadioGroup22", 1},
    };
    Program p;
    app::TForm1& f = p.model->Form1();
    WindowView& view = ActiveMainWindow(p);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.index) + " on tab " + std::to_string(c.tab));
        p.views->UserAction([&] {
            f.TabControl1.UserSelect(c.tab);
            plat::Control* choice = f.Find(c.control);
            if (auto* group = dynamic_cast<plat::RadioGroup*>(choice)) group->UserSelect(c.index);
            else dynamic_cast<plat::TabControl&>(*choice).UserSelect(c.index);
        });
        std::vector<QWidget*> expected;
        Stops(view, f, expected);
        ExpectTabWalk(view, expected);
    }
}

// Switching calculators from a field of the old panel, by the tab strip or by the menu,
// puts the focus on the new panel's first stop, not on the Options column.
TEST(QtKeyboard, TheFocusFollowsTheSwitchToTheNewPanel) {
    Program p;
    app::TForm1& f = p.model->Form1();
    WindowView& view = ActiveMainWindow(p);
    auto& tabs = p.WidgetAs<TabStrip>("Form1", "TabControl1");
    for (int from = 0; from < 20; ++from) {
        const int to = (from + 1) % 20;
        SCOPED_TRACE(f.TabControl1.Tabs()[to]);
        p.views->UserAction([&] { f.TabControl1.UserSelect(from); });
        std::vector<QWidget*> old, fresh;
        Stops(view, f.Panel(from), old);
        ASSERT_FALSE(old.empty());
        old.back()->setFocus(Qt::TabFocusReason);
        if (from % 2) {
            Click(tabs, tabs.TabRect(to).center());
        } else {  // the calculator's item of the "&Program Function" menu
            p.views->UserAction([&] { f.Find("ProgramFunction1")->Children().at(static_cast<size_t>(to))->UserClick(); });
        }
        QApplication::processEvents();
        ASSERT_EQ(f.TabControl1.TabIndex(), to);
        Stops(view, f.Panel(to), fresh);
        ASSERT_FALSE(fresh.empty());
        EXPECT_EQ(QApplication::focusWidget(), fresh.front()) << Describe(view, QApplication::focusWidget());
    }
}

// The tab strips take the Tab key, and their arrows choose the calculator or the Ohm's
// Law sub-tab, one tab at a time, without wrapping round.
TEST(QtKeyboard, ArrowsOnATabStripChooseTheTab) {
    struct Case {
        const char* strip;
        int from;
        Qt::Key key;
        int to;
    } cases[] = {{"TabControl1", 0, Qt::Key_Right, 1},  {"TabControl1", 5, Qt::Key_Left, 4},
                 {"TabControl1", 19, Qt::Key_Right, 19}, {"TabControl1", 0, Qt::Key_Left, 0},
                 {"TabControl3", 0, Qt::Key_Right, 1},   {"TabControl3", 8, Qt::Key_Down, 8}};
    Program p;
    app::TForm1& f = p.model->Form1();
    ActiveMainWindow(p);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.strip) + " " + std::to_string(c.from));
        auto& model = dynamic_cast<plat::TabControl&>(*f.Find(c.strip));
        p.views->UserAction([&] {
            if (&model != &f.TabControl1) f.TabControl1.UserSelect(11);
            model.UserSelect(c.from);
        });
        QWidget& strip = p.Widget("Form1", c.strip);
        EXPECT_NE(strip.focusPolicy() & Qt::TabFocus, 0);
        strip.setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), &strip);
        QTest::keyClick(&strip, c.key);
        EXPECT_EQ(model.TabIndex(), c.to);
        EXPECT_EQ(QApplication::focusWidget(), &strip) << "the strip keeps the focus";
    }
}

// The other windows: the Tab key walks their controls in their described order.
TEST(QtKeyboard, TabWalksTheOtherWindowsInTheirDescribedOrder) {
    Program p;
    for (const char* name : {"Form2", "Form5", "Form6", "Form8", "Form9"}) {
        SCOPED_TRACE(name);
        WindowView& view = p.View(name);
        p.views->UserAction([&] { view.Form().Show(); });
        view.Window().activateWindow();
        QApplication::processEvents();
        std::vector<QWidget*> expected;
        Stops(view, view.Form(), expected);
        ExpectTabWalk(view, expected);
        p.views->UserAction([&] { view.Form().Close(); });
    }
}

// A window opened from the menu takes the focus on its first control; closed by its
// button or its title bar, it gives the focus back to the field the user was in.
TEST(QtKeyboard, AWindowTakesTheFocusAndGivesItBackWhenItCloses) {
    struct Case {
        const char* item;     // the main menu's item that opens the window
        const char* form;
        const char* first;    // the control that takes the focus
        const char* closeBy;  // a button of the window, or nullptr for the title bar
    } cases[] = {
        {"CopperWeight1", "Form6", "RadioGroup1", "Button1"}, {"CopperWeight1", "Form6", "RadioGroup1", nullptr},
        {"About1", "Form2", "Button3", "Button1"},            {"About1", "Form2", "Button3", nullptr},
        {"References1", "Form5", "Memo1", nullptr},           {"Resources2", "Form9", "ButtonGroup2", nullptr},
        {"ReinstallRegistryKeys1", "Form8", "RichEdit1", "Button2"},
    };
    Program p;
    app::TForm1& f = p.model->Form1();
    WindowView& main = p.View("Form1");
    main.Window().activateWindow();
    QApplication::processEvents();
    p.views->UserAction([&] { f.TabControl1.UserSelect(0); });
    QWidget& field = p.Widget("Form1", "Edit19");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.closeBy ? " closed by its button" : " closed by its title bar"));
        field.setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), &field);
        p.views->UserAction([&] { f.Find(c.item)->UserClick(); });
        QApplication::processEvents();
        WindowView& opened = p.View(c.form);
        EXPECT_EQ(QApplication::activeWindow(), &opened.Window());
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == &p.Widget(c.form, c.first) || (focus && p.Widget(c.form, c.first).isAncestorOf(focus)))
            << Describe(opened, focus);
        if (c.closeBy) {
            p.views->UserAction([&] { opened.Form().Find(c.closeBy)->UserClick(); });
        } else {
            QCloseEvent close;
            QApplication::sendEvent(&opened.Window(), &close);
        }
        QApplication::processEvents();
        ASSERT_FALSE(opened.Window().isVisible());
        EXPECT_EQ(QApplication::activeWindow(), &main.Window());
        EXPECT_EQ(QApplication::focusWidget(), &field) << Describe(main, QApplication::focusWidget());
    }
}

// Enter on a focused button presses it, as Space does: "Solve!", a window's "Close" and
// the EDA Resources' link buttons.
TEST(QtKeyboard, EnterPressesTheFocusedButton) {
    Program p;
    app::TForm1& f = p.model->Form1();
    int solves = 0;
    auto solve = f.calculators[0].solve;
    f.calculators[0].solve = [&] { ++solves, solve(); };
    p.views->UserAction([&] { f.TabControl1.UserSelect(0); });
    solves = 0;
    struct Case {
        const char* form;
        std::function<QWidget*()> button;
        std::function<bool()> pressed;
    } cases[] = {
        {"Form1", [&] { return &p.Widget("Form1", "Button1"); }, [&] { return solves == 1; }},
        {"Form6", [&] { return &p.Widget("Form6", "Button1"); }, [&] { return !p.View("Form6").Window().isVisible(); }},
        {"Form9", [&] { return p.WidgetAs<ButtonList>("Form9", "ButtonGroup2").Buttons().at(0); },
         [&] { return p.log.Lines().size() == 1 && p.log.Lines()[0].rfind("open: ", 0) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        WindowView& view = p.View(c.form);
        p.views->UserAction([&] { view.Form().Show(); });
        view.Window().activateWindow();
        QApplication::processEvents();
        QWidget* button = c.button();
        button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), button);
        p.log.Clear();
        QTest::keyClick(button, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(c.pressed());
    }
    f.calculators[0].solve = solve;
}

// The message boxes answer to the keyboard: Enter takes the default button, Escape the
// box's way out (OK of a notice, No of the print question); the focus then goes back to
// the field the user was in.
TEST(QtKeyboard, MessageBoxesAnswerToEnterAndEscape) {
    Program p;
    p.View("Form1").Window().activateWindow();
    QApplication::processEvents();
    p.views->UserAction([&] { p.model->Form1().TabControl1.UserSelect(0); });
    QWidget& field = p.Widget("Form1", "Edit19");
    QtMessages messages;
    struct Case {
        bool question;
        Qt::Key key;
        bool answer;  // the print question's answer
    } cases[] = {{false, Qt::Key_Return, false}, {false, Qt::Key_Escape, false}, {true, Qt::Key_Return, true},
                 {true, Qt::Key_Enter, true},    {true, Qt::Key_Escape, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.question ? "question, key " : "notice, key ") + std::to_string(c.key));
        int pressed = 0;
        QTimer poll;
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible() || pressed) return;
            // The box takes the focus a little after it shows; the key goes where the user's would.
            QWidget* target = QApplication::focusWidget();
            if (!target || !box->isAncestorOf(target)) return;
            ++pressed;
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.key == Qt::Key_Escape ? "\x1b" : "\r");
            QApplication::sendEvent(target, &press);
        });
        // A box the keys failed to close is closed after a while, and the case fails.
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->done(-1), pressed = -100;
        });
        field.setFocus(Qt::MouseFocusReason);
        poll.start();
        rescue.start(2000);
        bool answer = false;
        if (c.question) answer = messages.AskYesNo("Print...", "Print form data?");
        else messages.ShowMessage("Korvel PCB Design Marvane", "A notice.");
        poll.stop();
        EXPECT_EQ(pressed, 1) << "the box did not close on the key";
        EXPECT_EQ(answer, c.answer);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), &field);
    }
}

// The marked letters: Alt and a menu title's letter open its menu, an item's letter then
// runs the item; Alt and a button's letter press the button.
TEST(QtKeyboard, MenuLettersOpenTheMenusAndRunTheirItems) {
    struct Case {
        Qt::Key title, item;
        const char* form;  // the window the item shows, or nullptr
        int tab;           // else the calculator it switches to
    } cases[] = {
        {Qt::Key_P, Qt::Key_X, nullptr, 19}, {Qt::Key_P, Qt::Key_B, nullptr, 0}, {Qt::Key_P, Qt::Key_T, nullptr, 16},
        {Qt::Key_T, Qt::Key_P, "Form6", 0},  {Qt::Key_H, Qt::Key_A, "Form2", 0},  {Qt::Key_E, Qt::Key_R, "Form9", 0},
    };
    Program p;
    app::TForm1& f = p.model->Form1();
    WindowView& main = p.View("Form1");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.title) + " " + std::to_string(c.item));
        p.views->UserAction([&] { f.TabControl1.UserSelect(c.tab == 0 ? 5 : 0); });
        main.Window().activateWindow();
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &main.Window();
        QTest::keyClick(focus, c.title, Qt::AltModifier);
        QApplication::processEvents();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu opened";
        QTest::keyClick(menu, c.item);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        if (c.form) {
            WindowView& opened = p.View(c.form);
            EXPECT_TRUE(opened.Window().isVisible());
            QCloseEvent close;
            QApplication::sendEvent(&opened.Window(), &close);
            QApplication::processEvents();
        } else {
            EXPECT_EQ(f.TabControl1.TabIndex(), c.tab);
        }
    }
    // A button's marked letter: "&Help" of Program Options opens the help page.
    WindowView& options = p.View("Form6");
    p.views->UserAction([&] { options.Form().Show(); });
    options.Window().activateWindow();
    QApplication::processEvents();
    p.log.Clear();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    ASSERT_TRUE(options.Window().isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    QTest::qWait(300);  // a button pressed by its letter shows itself down for a moment
    ASSERT_EQ(p.log.Lines().size(), 1u);
    EXPECT_EQ(p.log.Lines()[0].rfind("open: ", 0), 0u);
}

}  // namespace
}  // namespace qtfe::testing
