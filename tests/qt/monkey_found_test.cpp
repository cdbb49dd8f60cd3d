// Faults the monkey's kind of input met in the front end, each as the user met it.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "tests/qt/qt_environment.h"

namespace qtfe::testing {
namespace {

// Characters outside ASCII typed into a list that takes typing, within its length
// limit: the list keeps every character whole.
TEST(QtMonkeyFound, TypedListTextWithinItsLimitIsKeptWhole) {
    Program p;
    app::TForm1& form = p.model->Form1();
    p.views->UserAction([&] {
        form.TabControl1.UserSelect(12);
        form.Get<plat::RadioGroup>("RadioGroup14").UserSelect(1);  // "BGA Land Size" shows the ball list
    });
    auto& combo = p.WidgetAs<QComboBox>("Form1", "ComboBox4");
    ASSERT_TRUE(combo.isVisible() && combo.isEditable());
    QLineEdit& line = *combo.lineEdit();
    line.setFocus();
    line.selectAll();
    for (const QString& ch : {QStringLiteral("日"), QStringLiteral("本"), QStringLiteral("語")}) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
        QApplication::sendEvent(&line, &key);
    }
    EXPECT_EQ(form.Get<plat::ComboBox>("ComboBox4").Text(), "日本語");
    EXPECT_EQ(line.text(), QStringLiteral("日本語"));
}

}  // namespace
}  // namespace qtfe::testing
