// The keyboard in the real windows: where the Tab key goes on every calculator panel,
// and where the focus goes when another window opens and closes.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "qt_frontend/control_widgets.h"
#include "tests/qt/qt_environment.h"

namespace qtfe::testing {
namespace {

bool EnabledChain(const plat::Control& c) {
    for (const plat::Control* p = &c; p; p = p->Parent())
        if (!p->enabled) return false;
    return true;
}

// The focus stops of `parent`'s shown controls in the window's described order: every
// enabled control with a tab stop, a radio group by each of its buttons.
void Stops(const WindowView& view, const plat::Control& parent, std::vector<QWidget*>& out) {
    for (const plat::Control* c : parent.Children()) {
        if (!c->Showing()) continue;
        QWidget* w = view.WidgetOf(*c);
        if (!w) continue;
        if (auto* group = dynamic_cast<RadioGroupBox*>(w)) {
            if (EnabledChain(*c))
                for (QWidget* b : group->Buttons()) out.push_back(b);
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

void PressTab(QWidget& w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

// On every panel the Tab key, from the panel's first stop, walks the panel's inputs in
// their described order, passing results, unit boxes and hidden or disabled controls,
// and then leaves the panel for the Options column, never for a hidden panel.
TEST(QtKeyboard, TabWalksEachPanelInItsDescribedOrder) {
    Program p;
    app::TForm1& f = p.model->Form1();
    WindowView& view = p.View("Form1");
    view.Window().activateWindow();
    QApplication::processEvents();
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
        expected.front()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), expected.front());
        for (size_t i = 1; i <= expected.size(); ++i) {
            PressTab(*QApplication::focusWidget());
            QWidget* now = QApplication::focusWidget();
            ASSERT_NE(now, nullptr);
            ASSERT_EQ(now, expected[i % expected.size()]) << "stop " << i << ": " << Describe(view, now)
                                                          << " instead of " << Describe(view, expected[i % expected.size()]);
            // Out of the panel: into the Options column, not into a hidden panel.
            if (i == panelStops.size()) {
                EXPECT_TRUE(view.WidgetOf(f.GroupBox2)->isAncestorOf(now)) << Describe(view, now);
            }
            ASSERT_TRUE(now->isVisible() && now->isEnabled()) << Describe(view, now);
            if (auto* edit = qobject_cast<QLineEdit*>(now)) {
                EXPECT_FALSE(edit->isReadOnly()) << Describe(view, now);
            }
        }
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

}  // namespace
}  // namespace qtfe::testing
