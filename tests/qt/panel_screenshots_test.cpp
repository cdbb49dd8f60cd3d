// Screenshots of the built calculator panels, through the real front end.
#include <gtest/gtest.h>

#include <QDir>

#include "app/main_window.h"
#include "qt_frontend/control_widgets.h"
#include "tests/qt/qt_environment.h"

namespace qtfe::testing {
namespace {

struct Shot {
    int tab;
    int planeItem;  // RadioGroup5 item to select after switching, or -1
    const char* file;
};

TEST(QtPanels, BuiltCalculatorPanelsRenderCleanly) {
    const Shot shots[] = {
        {2, -1, "conductor_properties.png"},
        {17, 0, "via_properties_single.png"},
        {17, 1, "via_properties_differential.png"},
    };
    Program p;
    const QString dir = QStringLiteral(MARVANE_ARTIFACT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.file);
        app::TForm1& f = p.model->Form1();
        p.views->UserAction([&] {
            f.TabControl1.UserSelect(s.tab);
            if (s.planeItem >= 0) f.RadioGroup5.UserSelect(s.planeItem);
        });
        EXPECT_EQ(f.TabControl1.TabIndex(), s.tab);
        for (const auto& line : p.log.Lines()) EXPECT_NE(line.rfind("error:", 0), 0u) << line;
        EXPECT_TRUE(p.View("Form1").Window().grab().save(dir + "/" + s.file, "PNG"));
    }
}

}  // namespace
}  // namespace qtfe::testing
