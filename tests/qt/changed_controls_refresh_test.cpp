// After a user's action the front end updates the widgets of the controls that
// changed, and only those; what the user changed in a widget shows the model again.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "qt_frontend/control_widgets.h"
#include "qt_frontend/qt_text.h"
#include "qt_frontend/style_palettes.h"
#include "tests/qt/qt_environment.h"

namespace qtfe::testing {
namespace {

TEST(QtChangedControls, OnlyChangedControlsAreUpdated) {
    Program p;
    app::TForm1& form = p.model->Form1();
    auto& temperatureRise = p.WidgetAs<QLineEdit>("Form1", "Edit1");
    auto& ambient = p.WidgetAs<QLineEdit>("Form1", "Edit2");
    // Widgets altered behind the model's back: a refresh with no change in the model
    // leaves them, a change of one control updates that control's widget alone.
    temperatureRise.setText("stale");
    ambient.setText("stale");
    p.views->RefreshAll();
    EXPECT_EQ(temperatureRise.text(), "stale");
    EXPECT_EQ(ambient.text(), "stale");
    p.views->UserAction([&] { form.Edit1.SetText("30"); });
    EXPECT_EQ(temperatureRise.text(), "30");
    EXPECT_EQ(ambient.text(), "stale");
}

TEST(QtChangedControls, AWidgetTheUserChangedShowsTheModelEvenWhenTheModelRefused) {
    Program p;
    app::TForm1& form = p.model->Form1();
    auto& units = p.WidgetAs<RadioGroupBox>("Form1", "RadioGroup6");
    const int selected = form.RadioGroup6.ItemIndex();
    ASSERT_GE(selected, 0);
    // A click on the selected item changes nothing in the model; the button Qt
    // unticked is ticked again.
    units.Buttons()[selected]->click();
    EXPECT_EQ(form.RadioGroup6.ItemIndex(), selected);
    EXPECT_TRUE(units.Buttons()[selected]->isChecked());

    // A unit switch refused for a field that is not a number puts the selector back; the
    // button the user ticked is unticked again and the unit boxes keep their texts.
    p.views->UserAction([&] { form.Edit136.SetText("abc"); });
    const QString unitBox = p.WidgetAs<QLineEdit>("Form1", "Edit137").text();
    units.Buttons()[1 - selected]->click();
    EXPECT_TRUE(p.Logged("error: 'abc' is not a valid floating point value"));
    EXPECT_EQ(form.RadioGroup6.ItemIndex(), selected);
    EXPECT_TRUE(units.Buttons()[selected]->isChecked());
    EXPECT_FALSE(units.Buttons()[1 - selected]->isChecked());
    EXPECT_EQ(p.WidgetAs<QLineEdit>("Form1", "Edit137").text(), unitBox);

    // A field that ignores typing (read-only in the model) keeps the model's text.
    auto& field = p.WidgetAs<QLineEdit>("Form1", "Edit1");
    const std::string kept = form.Edit1.Text();
    p.views->UserAction([&] { form.Edit1.readOnly = true; });
    field.setText("99");
    emit field.textEdited("99");
    EXPECT_EQ(form.Edit1.Text(), kept);
    EXPECT_EQ(FromQt(field.text()), kept);
}

// A style chosen while a panel is hidden restyles the panel when it shows again.
TEST(QtChangedControls, AStyleChosenWhileAPanelIsHiddenReachesItWhenItShows) {
    Program p;
    app::TForm1& form = p.model->Form1();
    const int start = form.TabControl1.TabIndex();
    const int other = start == 2 ? 3 : 2;
    p.views->UserAction([&] { form.TabControl1.UserSelect(other); });
    p.views->UserAction([&] { form.TabControl1.UserSelect(start); });
    const std::string before = CurrentStyle();
    const std::string next = before == "Windows10" ? "Slate" : "Windows10";
    ASSERT_TRUE(ApplyStyle(next));
    p.views->RefreshAll();
    p.views->UserAction([&] { form.TabControl1.UserSelect(other); });
    const plat::Control& panel = form.Panel(other);
    QWidget* panelWidget = p.View("Form1").WidgetOf(panel);
    ASSERT_NE(panelWidget, nullptr);
    int checked = 0;
    for (const auto& c : form.Components()) {
        if (c->Parent() != &panel || c->Kind() != plat::ControlKind::Label || !c->visible) continue;
        QWidget* w = p.View("Form1").WidgetOf(*c);
        ASSERT_NE(w, nullptr);
        const QColor expected = ShownColour(c->font.color, ColourUse::Text)
                                    .value_or(QApplication::palette(w).color(QPalette::Active, QPalette::WindowText));
        EXPECT_EQ(w->palette().color(QPalette::Active, QPalette::WindowText), expected) << c->Name();
        ++checked;
    }
    EXPECT_GT(checked, 0);
    ApplyStyle(before);
}

}  // namespace
}  // namespace qtfe::testing
