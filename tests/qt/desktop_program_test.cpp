// A start-up that cannot create its windows shows why and ends in failure.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <stdexcept>

#include "platform/settings_store.h"
#include "qt_frontend/desktop_program.h"

namespace qtfe::testing {
namespace {

// A settings store that fails at every call: the windows' creation stops at its first
// look for the program's key.
class UnreachableStore : public plat::SettingsBackend {
public:
    bool KeyExists(const std::string&) const override { Fail(); }
    bool CreateKey(const std::string&) override { Fail(); }
    std::optional<std::string> Read(const std::string&, const std::string&) const override { Fail(); }
    bool Write(const std::string&, const std::string&, const std::string&) override { Fail(); }
    bool Import(const std::vector<std::string>&, const std::vector<plat::SettingsValue>&) override { Fail(); }

private:
    [[noreturn]] static void Fail() { throw std::runtime_error("The settings cannot be reached."); }
};

TEST(DesktopProgram, AStartUpThatCannotCreateItsWindowsShowsWhyAndEndsInFailure) {
    UnreachableStore store;
    QStringList shown;
    QTimer closeBoxes;
    closeBoxes.setInterval(1);
    QObject::connect(&closeBoxes, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                shown << box->text();
                box->done(QMessageBox::Ok);
            }
    });
    closeBoxes.start();
    const int status = RunDesktopProgram(*qApp, store);
    closeBoxes.stop();
    EXPECT_NE(status, 0);
    EXPECT_EQ(shown, QStringList{"The settings cannot be reached."});
}

}  // namespace
}  // namespace qtfe::testing
