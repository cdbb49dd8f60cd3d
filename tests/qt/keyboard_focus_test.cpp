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

}  // namespace
}  // namespace qtfe::testing
