// The desktop's message boxes: notices and input checks are plain (text and OK), the
// print question plain with Yes and No, the exception box carries the error icon.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "qt_frontend/qt_services.h"
#include "tests/qt/qt_environment.h"

namespace qtfe::testing {
namespace {

struct Seen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
    QMessageBox::StandardButtons buttons;
    bool found = false;
};

// Runs `show`, which opens one modal box, and notes and closes that box.
Seen Observe(const std::function<void()>& show) {
    Seen seen;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            seen = {box->icon(), box->windowTitle(), box->text(), box->standardButtons(), true};
            box->done(QMessageBox::No);
        }
    });
    poll.start();
    show();
    poll.stop();
    return seen;
}

TEST(QtMessageBoxes, NoticesAndThePrintQuestionArePlainAndErrorsCarryTheErrorIcon) {
    QtMessages messages;
    const std::string notice = "The calculations performed in this program are for reference only.";
    struct Case {
        const char* what;
        std::function<void()> show;
        QMessageBox::Icon icon;
        QString title, text;
        QMessageBox::StandardButtons buttons;
    };
    const Case cases[] = {
        {"notice", [&] { messages.ShowMessage("Korvel PCB Design Marvane", notice); }, QMessageBox::NoIcon,
         "Korvel PCB Design Marvane", QString::fromStdString(notice), QMessageBox::Ok},
        {"print question", [&] { EXPECT_FALSE(messages.AskYesNo("Print...", "Print form data?")); },
         QMessageBox::NoIcon, "Print...", "Print form data?", QMessageBox::Yes | QMessageBox::No},
        {"exception", [&] { messages.ShowException("Korvel PCB Design Marvane", "Printing failed."); },
         QMessageBox::Critical, "Korvel PCB Design Marvane", "Printing failed.", QMessageBox::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Seen seen = Observe(c.show);
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.text, c.text);
        EXPECT_EQ(seen.buttons, c.buttons);
    }
}

}  // namespace
}  // namespace qtfe::testing
