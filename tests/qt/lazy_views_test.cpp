// Views made when first shown: a panel's widgets, and the other windows, appear with
// the model's state as it is by then and look exactly as if made at start-up.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/main_window.h"
#include "platform/form.h"
#include "qt_frontend/control_widgets.h"
#include "qt_frontend/pictures.h"
#include "qt_frontend/qt_text.h"
#include "qt_frontend/style_palettes.h"
#include "tests/qt/qt_environment.h"

namespace qtfe::testing {
namespace {

constexpr int kStartTab = 17;  // where a fresh start-up opens

bool IsInside(const plat::Control& c, const plat::Control& panel);

// The first control of `kind` inside `panel`, in the window's order.
plat::Control& FirstInside(const plat::Form& form, const plat::Control& panel, plat::ControlKind kind) {
    for (const auto& c : form.Components()) {
        if (c->Kind() == kind && IsInside(*c, panel)) return *c;
    }
    throw std::invalid_argument("no such control in " + panel.Name());
}

bool IsInside(const plat::Control& c, const plat::Control& panel) {
    for (const plat::Control* up = c.Parent(); up; up = up->Parent())
        if (up == &panel) return true;
    return false;
}

bool HasView(const Program& p, const std::string& formName) {
    for (const auto& view : p.views->Views())
        if (view->Form().Name() == formName) return true;
    return false;
}

void ShowTab(Program& p, int tab) {
    p.views->UserAction([&] { p.model->Form1().TabControl1.UserSelect(tab); });
}

TEST(QtLazyViews, StartUpMakesOnlyWhatTheFirstWindowShows) {
    Program p;
    app::TForm1& form = p.model->Form1();
    ASSERT_EQ(form.TabControl1.TabIndex(), kStartTab);
    WindowView& main = p.View("Form1");
    EXPECT_NE(main.WidgetOf(FirstInside(form, form.Panel(kStartTab), plat::ControlKind::Edit)), nullptr);
    for (int tab = 0; tab < 20; ++tab) {
        if (tab == kStartTab) continue;
        const plat::Control& panel = form.Panel(tab);
        if (&panel == &form.Panel(kStartTab)) continue;
        // Nor the hidden panel itself, though it holds controls.
        EXPECT_EQ(main.WidgetOf(panel), nullptr) << panel.Name() << " of tab " << tab;
        for (const auto& c : form.Components()) {
            if (c->Parent() != &panel) continue;
            EXPECT_EQ(main.WidgetOf(*c), nullptr) << c->Name() << " on tab " << tab;
        }
    }
    // The main window and the splash have been shown; no other window has a view yet.
    EXPECT_TRUE(HasView(p, "Form1"));
    EXPECT_TRUE(HasView(p, "Form4"));
    for (const char* hidden : {"Form2", "Form5", "Form6", "Form8", "Form9"}) EXPECT_FALSE(HasView(p, hidden)) << hidden;
}

// A field a user can type into on a panel other than the start-up's, with a caption.
struct Typable {
    int tab = -1;
    plat::Edit* edit = nullptr;
};
Typable FindTypable(app::TForm1& form) {
    for (int tab = 0; tab < 20; ++tab) {
        if (tab == kStartTab) continue;
        for (const auto& c : form.Components()) {
            auto* edit = dynamic_cast<plat::Edit*>(c.get());
            if (!edit || edit->readOnly || edit->borderless || !IsInside(*edit, form.Panel(tab))) continue;
            bool usable = true;  // once the panel shows
            for (const plat::Control* up = edit; up != &form.Panel(tab); up = up->Parent())
                usable = usable && up->visible && up->enabled;
            if (usable) return {tab, edit};
        }
    }
    return {};
}

TEST(QtLazyViews, APanelFirstShownCarriesTheModelsStateAndKeepsItAcrossSwitches) {
    Program p;
    app::TForm1& form = p.model->Form1();
    const Typable typable = FindTypable(form);
    ASSERT_NE(typable.edit, nullptr);
    const int tab = typable.tab;
    plat::Edit& edit = *typable.edit;
    const plat::Control& panel = form.Panel(tab);
    plat::Control& label = FirstInside(form, panel, plat::ControlKind::Label);
    WindowView& main = p.View("Form1");
    ASSERT_EQ(main.WidgetOf(edit), nullptr);

    // Changed in the model while the panel has never been shown.
    p.views->UserAction([&] {
        edit.SetText("12.5");
        label.font.color = plat::colors::Red;
        label.visible = false;
    });
    ShowTab(p, tab);
    auto* field = dynamic_cast<QLineEdit*>(main.WidgetOf(edit));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "12.5");
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(main.WidgetOf(label), nullptr) << "a hidden caption is made when it shows";

    // Typed by the user, then away and back: the widgets are the same and show the model.
    field->setText("7");
    emit field->textEdited("7");
    EXPECT_EQ(edit.Text(), "7");
    ShowTab(p, kStartTab);
    EXPECT_FALSE(field->isVisible());
    p.views->UserAction([&] { label.visible = true; });
    ShowTab(p, tab);
    EXPECT_EQ(main.WidgetOf(edit), field);
    EXPECT_EQ(field->text(), "7");
    QWidget* caption = main.WidgetOf(label);
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->palette().color(QPalette::Active, QPalette::WindowText),
              ShownColour(plat::colors::Red, ColourUse::Text).value_or(QColor()));
}

// A unit switch made while panels have never been shown reaches them when they first show:
// converted fields, unit boxes, the wire-gauge caption and the thread chart of the system.
TEST(QtLazyViews, AUnitSwitchReachesPanelsNotYetShown) {
    Program p;
    app::TForm1& form = p.model->Form1();
    WindowView& main = p.View("Form1");
    auto& units = p.WidgetAs<RadioGroupBox>("Form1", "RadioGroup6");
    ASSERT_EQ(form.RadioGroup6.ItemIndex(), 0);
    ASSERT_EQ(main.WidgetOf(form.Get<plat::Edit>("Edit228")), nullptr);
    ASSERT_EQ(main.WidgetOf(form.Get<plat::Label>("Label200")), nullptr);
    units.Buttons()[1]->click();
    ASSERT_EQ(form.RadioGroup6.ItemIndex(), 1);

    ShowTab(p, 13);
    EXPECT_EQ(p.WidgetAs<QLineEdit>("Form1", "Edit228").text(), "41290.3226");
    EXPECT_EQ(p.WidgetAs<QLineEdit>("Form1", "Edit231").text(), "Sq.mm");
    EXPECT_EQ(p.WidgetAs<QLineEdit>("Form1", "Edit232").text(), "mm");
    ShowTab(p, 9);
    EXPECT_EQ(p.WidgetAs<QLabel>("Form1", "Label200").text(), "Ohms per km");
    EXPECT_TRUE(p.Widget("Form1", "GroupBox46").isVisible());
    EXPECT_EQ(main.WidgetOf(form.Get<plat::Control>("GroupBox19")), nullptr) << "a hidden chart is made when it shows";

    // Back to imperial while the chart panel shows, then the other panel again.
    units.Buttons()[0]->click();
    EXPECT_EQ(p.WidgetAs<QLabel>("Form1", "Label200").text(), "Ohms per 1000'");
    EXPECT_TRUE(p.Widget("Form1", "GroupBox19").isVisible());
    EXPECT_FALSE(p.Widget("Form1", "GroupBox46").isVisible());
    ShowTab(p, 13);
    EXPECT_EQ(p.WidgetAs<QLineEdit>("Form1", "Edit228").text(), "64");
    EXPECT_EQ(p.WidgetAs<QLineEdit>("Form1", "Edit231").text(), "Sq.In");
}

// A panel's pictures are drawn when the panel first paints, at their drawn size, once.
TEST(QtLazyViews, PicturesAreDrawnWhenFirstPaintedAndThenKept) {
    QPixmapCache::clear();  // drawn by an earlier test of this process, a picture would be kept already
    Program p;
    app::TForm1& form = p.model->Form1();
    auto pictureShown = [&](int tab) -> const plat::Image* {
        for (const auto& c : form.Components()) {
            auto* image = dynamic_cast<const plat::Image*>(c.get());
            if (image && !image->picture.empty() && IsInside(*image, form.Panel(tab)) && image->Showing()) return image;
        }
        return nullptr;
    };
    FormWindow& window = p.View("Form1").Window();
    window.grab();
    for (int tab = 0; tab < 20; ++tab) {
        if (tab == kStartTab) continue;
        const int before = PictureDraws();
        ShowTab(p, tab);
        const plat::Image* image = pictureShown(tab);
        if (!image) continue;
        SCOPED_TRACE(image->Name());
        EXPECT_EQ(PictureDraws(), before) << "made, not yet painted";
        auto* box = dynamic_cast<PictureBox*>(p.View("Form1").WidgetOf(*image));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Picture(), image->picture);
        EXPECT_EQ(box->size(), QSize(image->width, image->height));
        window.grab();
        const int drawn = PictureDraws();
        EXPECT_GT(drawn, before);
        ShowTab(p, kStartTab);
        ShowTab(p, tab);
        window.grab();
        EXPECT_EQ(PictureDraws(), drawn) << "kept from the first paint";
        return;
    }
    ADD_FAILURE() << "no panel shows a picture";
}

// A menu item's picture becomes its icon, drawn when the icon is first drawn.
TEST(QtLazyViews, MenuIconsAreDrawnWhenFirstShown) {
    Program p;
    QAction* item = nullptr;
    plat::MenuItem* model = nullptr;
    for (const auto& c : p.model->Form1().Components())
        if (c->Kind() == plat::ControlKind::MenuItem && c->Children().empty() && !static_cast<plat::MenuItem&>(*c).IsSeparator()) {
            model = static_cast<plat::MenuItem*>(c.get());
            break;
        }
    ASSERT_NE(model, nullptr);
    const int before = PictureDraws();
    p.views->UserAction([&] { model->picture = "pictures/logo.svg"; });
    for (QAction* top : p.View("Form1").MenuBar()->actions())
        if (top->menu())
            for (QAction* a : top->menu()->actions())
                if (a->text() == ToQt(model->caption)) item = a;
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->icon().isNull());
    EXPECT_EQ(PictureDraws(), before) << "not drawn until shown";
    const QPixmap shown = item->icon().pixmap(16, 16);
    EXPECT_EQ(shown.size(), QSize(16, 16));
    EXPECT_EQ(PictureDraws(), before + 1);
    item->icon().pixmap(16, 16, QIcon::Disabled);
    EXPECT_EQ(PictureDraws(), before + 1) << "kept";
}

TEST(QtLazyViews, AWindowFirstShownGetsItsViewThen) {
    Program p;
    ASSERT_FALSE(HasView(p, "Form6"));
    plat::Form& options = *p.model->App().Forms()[4];
    ASSERT_EQ(options.Name(), "Form6");
    p.views->UserAction([&] { options.Show(); });
    ASSERT_TRUE(HasView(p, "Form6"));
    EXPECT_TRUE(p.View("Form6").Window().isVisible());
    EXPECT_NE(p.View("Form6").WidgetOf(*options.Find("CheckBox1")), nullptr);
}

// What a window shows of each control: place, stacking, enabled state, font, colours
// and texts, one line per shown control.
std::vector<std::string> Shown(WindowView& view) {
    std::vector<std::string> lines;
    QWidget& client = view.Window().Client();
    for (const auto& c : view.Form().Components()) {
        QWidget* w = view.WidgetOf(*c);
        if (!w || !w->isVisibleTo(&client)) continue;
        const QPalette& pal = w->palette();
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text() + QString::number(label->pixmap().width());
        else if (auto* edit = qobject_cast<QLineEdit*>(w)) text = edit->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
        // Where it stacks among its shown siblings.
        int below = 0;
        for (QObject* sibling : w->parentWidget()->children()) {
            if (sibling == w) break;
            if (sibling->isWidgetType() && static_cast<QWidget*>(sibling)->isVisibleTo(&client)) ++below;
        }
        text += QString(" stacked %1").arg(below);
        lines.push_back(c->Name() + ' ' + FromQt(QString("%1,%2 %3x%4 %5 %6 %7 %8 %9 ")
                                                     .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                                                     .arg(w->isEnabled()).arg(w->font().key())
                                                     .arg(pal.color(w->foregroundRole()).name())
                                                     .arg(pal.color(w->backgroundRole()).name())
                                                     .arg(w->autoFillBackground()) +
                                                 text));
    }
    return lines;
}

// The window's focus chain from its client area, by control name. The parts a widget
// makes for itself (a group's radio buttons) are left out: made with the widget's items,
// they join the chain whenever the items come.
std::vector<std::string> FocusChain(WindowView& view) {
    std::map<const QWidget*, std::string> names;
    for (const auto& c : view.Form().Components())
        if (QWidget* w = view.WidgetOf(*c)) names[w] = c->Name();
    std::vector<std::string> chain;
    QWidget* start = &view.Window().Client();
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(start)) continue;
        auto named = names.find(w);
        if (named != names.end()) chain.push_back(named->second);
    }
    return chain;
}

// Each panel shown for the first time, then the same with every widget of every window
// made before the start-up: the same widgets in the same places, states and tab order.
TEST(QtLazyViews, PanelsShownLazilyShowWhatWidgetsMadeAtStartUpShow) {
    auto shots = [](bool buildFirst) {
        Program p(buildFirst);
        // The Options column's hidden groups shown after start-up: their fields come
        // in the column's order, not after everything made before them.
        plat::Control& options = *p.model->Form1().Find("GroupBox2");
        p.views->UserAction([&] {
            for (plat::Control* group : options.Children()) group->visible = true;
        });
        std::vector<std::vector<std::string>> shown;
        for (int tab = 0; tab < 20; ++tab) {
            ShowTab(p, tab);
            shown.push_back(Shown(p.View("Form1")));
            // and then every hidden control of the panel shown as well
            p.views->UserAction([&] {
                for (const auto& c : p.model->Form1().Components())
                    if (IsInside(*c, p.model->Form1().Panel(tab))) c->visible = true;
            });
            for (const std::string& line : Shown(p.View("Form1"))) shown.back().push_back("all shown: " + line);
            for (const std::string& name : FocusChain(p.View("Form1"))) shown.back().push_back("focus " + name);
        }
        return shown;
    };
    const auto lazy = shots(false);
    const auto eager = shots(true);
    for (int tab = 0; tab < 20; ++tab) {
        // The first line that differs, to read the fault by.
        size_t line = 0;
        while (line < lazy[tab].size() && line < eager[tab].size() && lazy[tab][line] == eager[tab][line]) ++line;
        EXPECT_EQ(line, lazy[tab].size()) << "tab " << tab;
        EXPECT_EQ(line, eager[tab].size()) << "tab " << tab;
        if (line < lazy[tab].size() && line < eager[tab].size())
            ADD_FAILURE() << "tab " << tab << ": " << lazy[tab][line] << "\n   made first: " << eager[tab][line];
    }
}

}  // namespace
}  // namespace qtfe::testing
