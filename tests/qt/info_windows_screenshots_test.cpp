// Screenshots of the About, references, installer and EDA resources windows and of the
// main window's footer, in the default style and a light one; the EDA lists' scroll
// bars in every style; and the EDA buttons' drag through the real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWindow>
#include <algorithm>

#include "app/main_window.h"
#include "qt_frontend/control_widgets.h"
#include "qt_frontend/style_palettes.h"
#include "settings/program_options.h"
#include "tests/qt/qt_environment.h"

namespace qtfe::testing {
namespace {

void ChooseStyle(Program& p, const char* style) {
    const auto& names = settings::StyleNames();
    const int index = static_cast<int>(std::find(names.begin(), names.end(), style) - names.begin());
    ASSERT_LT(index, static_cast<int>(names.size()));
    settings::TForm6& options = p.model->Form6();
    p.views->UserAction([&] { options.Show(); });
    p.views->UserAction([&] { options.cbxVclStyles.UserChoose(index); });
    p.views->UserAction([&] { options.Hide(); });
}

TEST(QtInfoWindows, WindowsAndFooterRenderCleanly) {
    Program p;
    const QString dir = QStringLiteral(MARVANE_ARTIFACT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    for (const char* style : {"Charcoal HiRes", "Windows10"}) {
        ChooseStyle(p, style);
        const QString suffix = QString(style).remove(' ').toLower();
        for (const char* form : {"Form2", "Form5", "Form8", "Form9"}) {
            SCOPED_TRACE(form);
            plat::Form& f = *p.model->App().FindForm(form);
            p.views->UserAction([&] { f.Show(); });
            FormWindow& window = p.View(form).Window();
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(window.Client().size(), QSize(f.clientWidth, f.clientHeight));
            EXPECT_TRUE(window.grab().save(QString("%1/%2_%3.png").arg(dir, form, suffix), "PNG"));
            p.views->UserAction([&] { f.Hide(); });
        }
        // The footer: logo, the error link and the five pictures side by side.
        p.views->UserAction([&] { p.model->Form1().Label301.visible = true; });
        QWidget& client = p.View("Form1").Window().Client();
        QWidget& logo = p.Widget("Form1", "Image6");
        const QRect footer(logo.mapTo(&client, QPoint(0, 0)) - QPoint(10, 8), QSize(600, 95));
        EXPECT_TRUE(client.grab(footer).save(QString("%1/footer_%2.png").arg(dir, suffix), "PNG"));
    }
    // The link pictures do not overlap.
    std::vector<QRect> icons;
    for (const char* name : {"Image43", "Image77", "Image44", "Image55", "Image57"})
        icons.push_back(p.Widget("Form1", name).geometry());
    for (size_t i = 1; i < icons.size(); ++i) EXPECT_FALSE(icons[i].intersects(icons[i - 1]));
    for (const auto& line : p.log.Lines()) EXPECT_NE(line.rfind("error:", 0), 0u) << line;
}

// What the style is told when it draws `bar` (QScrollBar keeps its own to itself).
QStyleOptionSlider OptionOf(const QScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    return option;
}

// The thumb of each list stands out from its track (3:1, what a control's parts need),
// measured on the scroll bars as drawn at the top of the lists, in every style; the
// window saved in each for a person to look at.
TEST(QtInfoWindows, EdaListsShowWhereTheyAreScrolledInEveryStyle) {
    Program p;
    const QString dir = QStringLiteral(MARVANE_ARTIFACT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    plat::Form& f = *p.model->App().FindForm("Form9");
    for (const std::string& style : settings::StyleNames()) {
        SCOPED_TRACE(style);
        ChooseStyle(p, style.c_str());
        p.views->UserAction([&] { f.Show(); });
        FormWindow& window = p.View("Form9").Window();
        // The lists show their scroll bars in the layout the event loop makes before the
        // window's first paint; a grab does not wait for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        int measured = 0;
        for (QScrollBar* bar : window.findChildren<QScrollBar*>()) {
            if (!bar->isVisible()) continue;
            ++measured;
            ASSERT_EQ(bar->value(), bar->minimum());
            const QStyleOptionSlider option = OptionOf(*bar);
            const QStyle& drawer = *bar->style();
            const QRect thumb = drawer.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
            const QRect groove = drawer.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
            ASSERT_GT(groove.bottom() - thumb.bottom(), 4) << "track to be seen below the thumb";
            const QImage shown = bar->grab().toImage();
            const QColor thumbColour = shown.pixelColor(thumb.center());
            const QColor trackColour = shown.pixelColor(groove.center().x(), (thumb.bottom() + groove.bottom()) / 2);
            EXPECT_GE(Contrast(thumbColour, trackColour), 3.0)
                << thumbColour.name().toStdString() << " on " << trackColour.name().toStdString();
        }
        EXPECT_EQ(measured, 6) << "each of the six lists scrolls";
        const QString stem = QString::fromStdString(style).remove(' ').toLower();
        EXPECT_TRUE(window.grab().save(QString("%1/eda_resources_%2.png").arg(dir, stem), "PNG"));
        p.views->UserAction([&] { f.Hide(); });
    }
}

void Mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, at, w.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

TEST(QtInfoWindows, DraggingAnEdaButtonMovesItAndAClickOpensItsPage) {
    Program p;
    plat::Form& f = *p.model->App().FindForm("Form9");
    p.views->UserAction([&] { f.Show(); });
    auto& list = p.WidgetAs<ButtonList>("Form9", "ButtonGroup1");
    ASSERT_EQ(list.Buttons().size(), 21u);
    EXPECT_TRUE(list.verticalScrollBar()->isVisible() || list.Buttons().back()->geometry().bottom() > list.height());
    EXPECT_EQ(list.Buttons()[1]->toolTip(), "Matchcad");
    QPushButton& sonnet = *list.Buttons()[3];
    QPushButton& top = *list.Buttons()[0];
    const QPoint start = sonnet.rect().center();
    Mouse(sonnet, QEvent::MouseButtonPress, start, Qt::LeftButton);
    const QPoint target = sonnet.mapFromGlobal(top.mapToGlobal(top.rect().center()));
    Mouse(sonnet, QEvent::MouseMove, target, Qt::LeftButton);
    Mouse(sonnet, QEvent::MouseButtonRelease, target, Qt::NoButton);
    auto& group = f.Get<plat::ButtonGroup>("ButtonGroup1");
    EXPECT_EQ(group.Items()[0], "Sonnet");
    EXPECT_EQ(list.Buttons()[0]->text(), "Sonnet");
    EXPECT_FALSE(p.Logged("open: https://em-solver.example"));  // a drag is not a click
    list.Buttons()[0]->click();
    EXPECT_TRUE(p.Logged("open: https://em-solver.example"));
}

TEST(QtInfoWindows, ResourcesAgainBringsTheOpenWindowBackToTheFront) {
    Program p;
    plat::Control& resources = *p.model->Form1().Find("Resources2");
    p.views->UserAction([&] { resources.UserClick(); });
    FormWindow& eda = p.View("Form9").Window();
    FormWindow& main = p.View("Form1").Window();
    for (bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "minimised" : "behind the main window");
        if (minimised) eda.showMinimized();
        main.activateWindow();
        QApplication::processEvents();
        ASSERT_NE(QApplication::activeWindow(), &eda);
        p.views->UserAction([&] { resources.UserClick(); });
        QApplication::processEvents();
        EXPECT_FALSE(eda.isMinimized());
        EXPECT_EQ(QApplication::activeWindow(), &eda);
    }
}

// A window that holds the main window disabled cannot be lost behind it: the dialogs
// stay above the main window; the EDA window, which can be minimised, lives on its own.
TEST(QtInfoWindows, DialogsStayAboveTheMainWindow) {
    Program p;
    QWindow* main = p.View("Form1").Window().windowHandle();
    ASSERT_NE(main, nullptr);
    struct Open {
        const char* command;
        const char* form;
        bool above;
    };
    for (const Open& o : {Open{"About1", "Form2", true}, Open{"References1", "Form5", true},
                          Open{"CopperWeight1", "Form6", true}, Open{"Resources2", "Form9", false}}) {
        SCOPED_TRACE(o.form);
        plat::Control& item = *p.model->Form1().Find(o.command);
        p.views->UserAction([&] { item.UserClick(); });
        WindowView& view = p.View(o.form);
        ASSERT_TRUE(view.Window().isVisible());
        QWindow* handle = view.Window().windowHandle();
        EXPECT_EQ(handle ? handle->transientParent() : nullptr, o.above ? main : nullptr);
        p.views->UserClose(view);
    }
}

}  // namespace
}  // namespace qtfe::testing
