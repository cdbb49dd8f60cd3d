// The front end on the offscreen platform: the real model behind real widgets.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "platform/exceptions.h"
#include "qt_frontend/control_widgets.h"
#include "qt_frontend/qt_text.h"
#include "qt_frontend/style_palettes.h"
#include "qt_frontend/tab_strip.h"
#include "settings/program_options.h"
#include "tests/qt/qt_environment.h"

namespace qtfe::testing {
namespace {

TEST(QtMainWindow, ComesUpWithTabsMenusAndScreenshot) {
    Program p;
    WindowView& main = p.View("Form1");
    FormWindow& window = main.Window();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Client().size(), QSize(963, 763));
    EXPECT_FALSE(p.View("Form4").Window().isVisible()) << "the splash closes when the start-up ends";
    for (const auto& line : p.log.Lines()) EXPECT_NE(line.rfind("error:", 0), 0u) << line;

    // Every control's widget shows the model's visibility and enabled state.
    for (const auto& component : main.Form().Components()) {
        QWidget* w = main.WidgetOf(*component);
        if (!w) continue;
        bool enabled = true;
        for (const plat::Control* c = component.get(); c; c = c->Parent()) enabled = enabled && c->enabled;
        EXPECT_EQ(w->isVisibleTo(&window.Client()), component->Showing()) << component->Name();
        EXPECT_EQ(w->isEnabled(), enabled) << component->Name();
    }

    // Twenty tabs, each wide enough for its text, all above the calculator panel.
    auto& tabs = p.WidgetAs<TabStrip>("Form1", "TabControl1");
    const auto& model = p.model->Form1().TabControl1;
    ASSERT_EQ(tabs.Tabs().size(), 20);
    EXPECT_EQ(tabs.Current(), model.TabIndex());
    const QFontMetrics fm(tabs.font());
    const int panelTop = p.model->Form1().Panel1.top;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(tabs.Tabs()[i], ToQt(model.Tabs()[i]));
        const QRect r = tabs.TabRect(i);
        EXPECT_GE(r.width(), fm.size(Qt::TextShowMnemonic, tabs.Tabs()[i]).width() + 8) << i;
        EXPECT_TRUE(QRect(0, 0, tabs.width(), panelTop).contains(r)) << i;
    }

    // The menu bar: the top-level items in order, the "|" divider greyed.
    QMenuBar* bar = main.MenuBar();
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (QAction* a : bar->actions()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Program Function", "&Tools", "&EDA Resources", "&Help", "|",
                                   "&Contact Korvel PCB Design, Inc."}));
    EXPECT_FALSE(bar->actions()[5]->isEnabled());
    ASSERT_NE(bar->actions()[0]->menu(), nullptr);
    EXPECT_TRUE(bar->actions()[0]->menu()->actions()[2]->isSeparator());

    QTimer* clock = main.TimerOf(p.model->Form1().Timer1);
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->isActive());
    EXPECT_EQ(clock->interval(), 750);

    const QString dir = QStringLiteral(MARVANE_ARTIFACT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(window.grab().save(dir + "/main_window.png", "PNG"));
}

TEST(QtMainWindow, TabClickSwitchesThePanelThroughTheModel) {
    Program p;
    app::TForm1& form = p.model->Form1();
    auto& tabs = p.WidgetAs<TabStrip>("Form1", "TabControl1");
    const int before = form.TabControl1.TabIndex();
    const int target = before == 9 ? 3 : 9;

    Click(tabs, tabs.TabRect(target).center());
    EXPECT_EQ(form.TabControl1.TabIndex(), target);
    EXPECT_EQ(tabs.Current(), target);
    EXPECT_TRUE(form.Panel(target).visible);
    EXPECT_FALSE(form.Panel(before).visible);
    EXPECT_TRUE(p.Widget("Form1", form.Panel(target).Name()).isVisible());
    EXPECT_FALSE(p.Widget("Form1", form.Panel(before).Name()).isVisible());

    // A handler that refuses the change keeps the strip where the model is.
    form.TabControl1.Bind(plat::EventKind::Changing, "Refuse", [](plat::EventArgs& e) { e.allow = false; });
    Click(tabs, tabs.TabRect(before).center());
    EXPECT_EQ(form.TabControl1.TabIndex(), target);
    EXPECT_EQ(tabs.Current(), target);
}

TEST(QtMainWindow, UserInputReachesTheModel) {
    Program p;
    app::TForm1& form = p.model->Form1();

    auto& edit = p.WidgetAs<QLineEdit>("Form1", "Edit1");
    edit.setText("20");  // the cursor at the end, as after a click into the field
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(&edit, &key);
    EXPECT_EQ(form.Edit1.Text(), "205");

    form.Edit1.SetText("20");
    p.views->RefreshAll();
    auto& arrows = p.WidgetAs<UpDownArrows>("Form1", "UpDown1");
    arrows.Up().click();
    EXPECT_EQ(form.Edit1.Text(), "21");
    EXPECT_EQ(edit.text(), "21");

    auto& units = p.WidgetAs<RadioGroupBox>("Form1", "RadioGroup6");
    ASSERT_EQ(units.Buttons().size(), 2u);
    units.Buttons()[1]->click();
    EXPECT_EQ(form.RadioGroup6.ItemIndex(), 1);
    EXPECT_TRUE(units.Buttons()[1]->isChecked());
    EXPECT_FALSE(units.Buttons()[0]->isChecked());

    // An error in a handler goes to the exception box and the program goes on.
    plat::Control& follow = *form.Find("Label51");
    follow.Bind(plat::EventKind::Click, "Boom", [](plat::EventArgs&) { throw plat::Exception("boom"); });
    auto& label = p.WidgetAs<QLabel>("Form1", "Label51");
    Click(label, label.rect().center());
    EXPECT_TRUE(p.Logged("error: boom"));
    EXPECT_TRUE(p.View("Form1").Window().isVisible());
}

// What the user reads in each field, list and check box, to see that Enter changed nothing.
std::vector<std::string> Inputs(const plat::Form& form) {
    std::vector<std::string> seen;
    for (const auto& c : form.Components()) {
        if (const auto* e = dynamic_cast<const plat::Edit*>(c.get())) seen.push_back(c->Name() + "=" + e->Text());
        if (const auto* b = dynamic_cast<const plat::CheckBox*>(c.get()))
            seen.push_back(c->Name() + (b->Checked() ? " on" : " off"));
        if (const auto* l = dynamic_cast<const plat::ComboBox*>(c.get()))
            seen.push_back(c->Name() + "=" + l->Text());
    }
    return seen;
}

// Enter pressed in the real widgets: a field of the table solves once; a field, list or
// check box whose Enter is only swallowed does nothing at all (no tick, no choice, no
// list item taken from the typed text).
TEST(QtMainWindow, EnterSolvesOnceOrDoesNothingInTheWidgets) {
    struct Case {
        int tab;
        const char* control;
        int solves;
    } cases[] = {{17, "Edit3", 1}, {10, "Edit79", 1}, {11, "Edit236", 1}, {0, "Edit22", 0}, {2, "CheckBox1", 0},
                 {17, "ComboBox1", 0}, {9, "ComboBox3", 0}, {12, "ComboBox4", 0}, {5, "ComboBox5", 0}};
    Program p;
    app::TForm1& form = p.model->Form1();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        p.views->UserAction([&] {
            form.RunSetupStep(c.tab);
            // The ball list shows with the pad type "BGA Land Size", the voltage field above 500 V.
            if (c.tab == 12) dynamic_cast<plat::RadioGroup&>(*form.Find("RadioGroup14")).SetItemIndex(1);
            if (c.tab == 10) dynamic_cast<plat::RadioGroup&>(*form.Find("RadioGroup9")).SetItemIndex(9);
        });
        int solves = 0;
        auto solve = form.calculators[c.tab].solve;
        form.calculators[c.tab].solve = [&] {
            ++solves;
            solve();
        };
        QWidget* target = &p.Widget("Form1", c.control);
        ASSERT_TRUE(target->isVisible() && target->isEnabled());
        if (auto* list = qobject_cast<QComboBox*>(target); list && list->isEditable()) target = list->lineEdit();
        target->setFocus();
        const std::vector<std::string> before = Inputs(form);
        p.log.Clear();
        for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, "\r");
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, "\r");
            QApplication::sendEvent(target, &release);
        }
        QApplication::processEvents();
        form.calculators[c.tab].solve = solve;
        EXPECT_EQ(solves, 2 * c.solves);
        if (c.solves == 0) {
            const std::vector<std::string> after = Inputs(form);
            ASSERT_EQ(after.size(), before.size());
            for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]);
        }
        EXPECT_TRUE(p.log.Lines().empty());
    }
}

// An arrow held down repeats; a message box that one of its Solve runs shows takes the
// mouse, so the arrow is let go and the box is never followed by another on top of it.
TEST(QtMainWindow, AHeldArrowStopsAtTheFirstMessageBox) {
    struct Case {
        const char* spin;
        const char* field;
        const char* start;
        bool up;
        const char* end;  // where the check puts the field back
    } cases[] = {{"UpDown1", "Edit1", "199", true, "200"}, {"UpDown2", "Edit2", "-79", false, "-80"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spin);
        Program p;
        app::TForm1& form = p.model->Form1();
        auto& field = dynamic_cast<plat::Edit&>(*form.Find(c.field));
        p.views->UserAction([&] { field.SetText(c.start); });
        auto& window = p.View("Form1").Window();
        window.activateWindow();
        int open = 0, deepest = 0, boxes = 0;
        QEventLoop held;
        p.log.onLine = [&](const std::string& line) {
            if (line.rfind("message:", 0) != 0) return;
            ++boxes;
            deepest = std::max(deepest, ++open);
            if (open < 3) {  // a modal box, as the desktop shows it, up for a while
                QDialog box(&window);
                box.setModal(true);
                box.show();
                QEventLoop wait;
                QTimer::singleShot(400, &wait, &QEventLoop::quit);
                wait.exec();
            }
            QTimer::singleShot(500, &held, &QEventLoop::quit);  // time for more repeats, if any
            --open;
        };
        auto& arrows = p.WidgetAs<UpDownArrows>("Form1", c.spin);
        QToolButton& arrow = c.up ? arrows.Up() : arrows.Down();
        ASSERT_TRUE(arrow.isEnabled());
        const QPointF at(arrow.rect().center());
        QMouseEvent press(QEvent::MouseButtonPress, at, arrow.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&arrow, &press);
        QTimer::singleShot(5000, &held, &QEventLoop::quit);
        held.exec();
        QMouseEvent release(QEvent::MouseButtonRelease, at, arrow.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&arrow, &release);
        p.log.onLine = nullptr;

        EXPECT_EQ(deepest, 1);
        EXPECT_EQ(boxes, 1);  // the arrow was let go: no run after the box went past the limit again
        EXPECT_FALSE(arrow.isDown());
        EXPECT_EQ(field.Text(), c.end);
    }
}

TEST(QtMainWindow, KeysFocusAndHintsReachTheModel) {
    Program p;
    app::TForm1& form = p.model->Form1();
    std::vector<int> pressed;
    int exits = 0;
    form.Edit7.Bind(plat::EventKind::KeyPress, "Record", [&](plat::EventArgs& e) { pressed.push_back(e.key); });
    form.Edit7.Bind(plat::EventKind::Exit, "Count", [&](plat::EventArgs&) { ++exits; });
    auto& edit = p.WidgetAs<QLineEdit>("Form1", "Edit7");

    for (auto [key, text] : {std::pair{Qt::Key_Return, "\r"}, std::pair{Qt::Key_Escape, "\x1b"}, std::pair{Qt::Key_A, "a"},
                             std::pair{Qt::Key_Left, ""}}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&edit, &event);
    }
    EXPECT_EQ(pressed, (std::vector<int>{13, 27, 'a'}));

    // Leaving for another control is an exit; the window losing the focus is not.
    for (auto [reason, counted] : {std::pair{Qt::TabFocusReason, 1}, std::pair{Qt::MouseFocusReason, 2},
                                   std::pair{Qt::ActiveWindowFocusReason, 2}, std::pair{Qt::PopupFocusReason, 2}}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(&edit, &out);
        EXPECT_EQ(exits, counted) << reason;
    }

    // The status bar shows the hint of the control under the mouse, or of its parent.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&edit, &enter);
    EXPECT_EQ(form.StatusBar1.panels.at(0).text, form.Edit7.hint);
    EXPECT_EQ(edit.toolTip(), ToQt(form.Edit7.hint));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&edit, &leave);
    EXPECT_EQ(form.StatusBar1.panels.at(0).text, form.GroupBox9.hint);
}

TEST(QtMainWindow, WindowsTakeInputOnTheirOwn) {
    Program p;
    plat::Form& options = p.View("Form6").Form();
    p.views->UserAction([&] {
        p.model->Form1().enabled = false;
        options.Show();
    });
    EXPECT_FALSE(p.View("Form1").Window().isEnabled());
    EXPECT_TRUE(p.View("Form6").Window().isVisible());
    EXPECT_TRUE(p.View("Form6").Window().isEnabled());
    EXPECT_TRUE(p.Widget("Form6", "CheckBox1").isEnabled());

    // The title bar's close asks the model, which hides the window.
    QCloseEvent close;
    QApplication::sendEvent(&p.View("Form6").Window(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(options.visible);
    EXPECT_FALSE(p.View("Form6").Window().isVisible());
}

// The Tab key stops at inputs only: results, unit boxes and controls described without a
// tab stop take focus from a click alone.
TEST(QtMainWindow, TabKeyPassesResultsUnitBoxesAndControlsWithoutTabStop) {
    Program p;
    app::TForm1& f = p.model->Form1();
    const std::pair<int, std::vector<std::pair<const char*, bool>>> tabs[] = {
        {18, {{"Edit103", true}, {"Edit104", false}, {"Edit137", false}}},
        {5, {{"Edit21", true}, {"Edit62", false}, {"TrackBar1", false}}},
    };
    for (const auto& [tab, controls] : tabs) {
        p.views->UserAction([&] { f.TabControl1.UserSelect(tab); });
        for (const auto& [control, stops] : controls) {
            const Qt::FocusPolicy policy = p.Widget("Form1", control).focusPolicy();
            EXPECT_EQ((policy & Qt::TabFocus) != 0, stops) << control;
            EXPECT_NE(policy & Qt::ClickFocus, 0) << control;
        }
    }
}

// A button described with its picture after the caption draws it there.
TEST(QtMainWindow, GlyphAfterTheCaptionWhereDescribed) {
    Program p;
    p.views->UserAction([&] { p.model->Form1().TabControl1.UserSelect(3); });
    EXPECT_EQ(p.Widget("Form1", "BitBtn4").layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(p.Widget("Form1", "Button1").layoutDirection(), Qt::LeftToRight);
}

TEST(QtFrontEndText, CaptionsLoseTheirAcceleratorMarks) {
    const std::pair<const char*, const char*> cases[] = {
        {"&File", "File"}, {"Bandwidth && Max", "Bandwidth & Max"}, {"a&&&b", "a&b"}, {"end&", "end"}, {"", ""}};
    for (const auto& [caption, shown] : cases) EXPECT_EQ(PlainCaption(caption), QString(shown)) << caption;
}

TEST(QtFrontEndStyles, EveryStyleTheProgramOffersApplies) {
    for (const std::string& name : settings::StyleNames()) EXPECT_TRUE(ApplyStyle(name)) << name;
    EXPECT_FALSE(ApplyStyle("No Such Style"));
}

}  // namespace
}  // namespace qtfe::testing

namespace qtfe::testing {
namespace {

// A field's length limit holds the user's typing only: a longer value the program writes
// into it (here the plane area converted to square mm) is shown whole.
TEST(QtMainWindow, ALongerTextTheProgramWritesIsShownWhole) {
    Program p;
    app::TForm1& form = p.model->Form1();
    p.views->UserAction([&] {
        form.TabControl1.UserSelect(13);
        form.RadioGroup6.UserSelect(1);
    });
    auto& area = p.WidgetAs<QLineEdit>("Form1", "Edit228");
    ASSERT_EQ(form.Get<plat::Edit>("Edit228").Text(), "41290.3226");
    EXPECT_EQ(area.text(), "41290.3226");

    // Typing stays within the limit once the text is the user's again.
    p.views->UserAction([&] { form.Get<plat::Edit>("Edit228").SetText("1"); });
    area.setCursorPosition(1);
    for (int i = 0; i < 12; ++i) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
        QApplication::sendEvent(&area, &key);
    }
    EXPECT_EQ(form.Get<plat::Edit>("Edit228").Text(), "11111111");
}

// A click into a field runs the field's click handler: the differential pair's target
// field empties and its protocol list shows "Custom"; the field still takes the press
// and the typing that follows.
TEST(QtMainWindow, AClickIntoAFieldRunsItsClickHandler) {
    Program p;
    app::TForm1& form = p.model->Form1();
    p.views->UserAction([&] { form.TabControl1.UserSelect(5); });
    auto& target = p.WidgetAs<QLineEdit>("Form1", "Edit151");
    ASSERT_EQ(target.text(), "100");
    Click(target, target.rect().center());
    EXPECT_EQ(form.Get<plat::Edit>("Edit151").Text(), "");
    EXPECT_EQ(form.Get<plat::ComboBox>("ComboBox5").ItemIndex(), 17);
    EXPECT_EQ(target.text(), "");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, "9");
    QApplication::sendEvent(&target, &key);
    EXPECT_EQ(form.Get<plat::Edit>("Edit151").Text(), "9");
}

// The status bar's hint panel ends at 650 pixels; the clock panel fills the rest and
// shows the whole material-temperature warning. Neither panel has a bevel.
TEST(QtMainWindow, StatusBarHintPanelAndWholeWarning) {
    Program p;
    app::TForm1& form = p.model->Form1();
    p.views->UserAction([&] {
        form.Edit1.SetText("100");
        form.Edit2.SetText("31");
        form.Button1Click();
        form.Timer1.Tick();
    });
    ASSERT_EQ(form.StatusBar1.panels.at(1).text, "WARNING! Material temperature exceeded!");
    QList<QLabel*> labels = p.Widget("Form1", "StatusBar1").findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    EXPECT_EQ(labels[0]->width(), 650);
    for (QLabel* panel : labels) EXPECT_EQ(panel->frameShape(), QFrame::NoFrame) << "no bevel";
    QLabel& clock = *labels[1];
    EXPECT_EQ(clock.x() + clock.width(), p.Widget("Form1", "StatusBar1").width());
    EXPECT_LE(clock.fontMetrics().horizontalAdvance(clock.text()), clock.contentsRect().width());
    EXPECT_EQ(clock.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_TRUE(p.View("Form1").Window().grab().save(QStringLiteral(MARVANE_ARTIFACT_DIR) + "/status_warning.png", "PNG"));
}

// The temperature labels read whole at the ends of their ranges.
TEST(QtMainWindow, TemperatureLabelsShowWholeAtTheirLimits) {
    Program p;
    app::TForm1& form = p.model->Form1();
    for (auto [rise, ambient] : {std::pair{"200", "-80"}, std::pair{"200", "200"}, std::pair{"1", "-80"}}) {
        p.views->UserAction([&] {
            form.Edit1.SetText(rise);
            form.Edit2.SetText(ambient);
            form.Button1Click();
        });
        for (const char* name : {"Label2", "Label4", "Label27", "Label28"}) {
            auto& label = p.WidgetAs<QLabel>("Form1", name);
            SCOPED_TRACE(std::string(name) + " " + label.text().toStdString());
            EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());
        }
    }
    EXPECT_TRUE(p.View("Form1").Window().grab().save(QStringLiteral(MARVANE_ARTIFACT_DIR) + "/temperature_limits.png", "PNG"));
}

}  // namespace
}  // namespace qtfe::testing
