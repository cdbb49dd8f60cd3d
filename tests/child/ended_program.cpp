// The desktop program as main() runs it, on the settings under $XDG_CONFIG_HOME, with a
// scripted user. It prints "started" once the start-up is over and "refused" when the
// settings store's failure box shows, leaving the box open, or closing it first when
// its argument is "close-box". On its standard input, "c" clicks another calculator's
// tab (a change of the "Program" setting); anything else, or the input's end, makes it
// exit(1), as Qt does when the display connection breaks.
#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "qt_frontend/desktop_program.h"
#include "qt_frontend/tab_strip.h"

namespace {

QWidget* TopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) return w;
    return nullptr;
}

bool Showing(const char* name) {
    const QWidget* w = TopLevel(name);
    return w && w->isVisible();
}

// The main window's calculator tabs: its tab strip with the most tabs.
qtfe::TabStrip* CalculatorTabs() {
    qtfe::TabStrip* most = nullptr;
    if (QWidget* main = TopLevel("Form1"))
        for (QWidget* w : main->findChildren<QWidget*>())
            if (auto* strip = dynamic_cast<qtfe::TabStrip*>(w);
                strip && (!most || strip->Tabs().size() > most->Tabs().size()))
                most = strip;
    return most;
}

QMessageBox* FailureBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w);
            box && box->isVisible() && box->text().startsWith(QLatin1String("Failed to set data")))
            return box;
    return nullptr;
}

void Tell(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // as main() does
    QApplication qtApp(argc, argv);
    const bool closeBox = argc > 1 && std::strcmp(argv[1], "close-box") == 0;

    // Polled, so that it goes on while a modal box is open, the windows' creation's too.
    enum class Step { AwaitSplash, AwaitStartupEnd, Started } step = Step::AwaitSplash;
    bool refusalTold = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QMessageBox* box = FailureBox(); box && !refusalTold) {
            refusalTold = true;
            if (closeBox) box->done(QMessageBox::Ok);
            Tell("refused");
        }
        if (step == Step::AwaitSplash && Showing("Form4")) step = Step::AwaitStartupEnd;
        // The splash window hides once the start-up has returned: what comes after is
        // the user's own.
        if (step == Step::AwaitStartupEnd && !Showing("Form4") && Showing("Form1")) {
            step = Step::Started;
            Tell("started");
        }
    });
    poll.start();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [] {
        char command = 0;
        if (::read(STDIN_FILENO, &command, 1) != 1 || command != 'c') std::exit(1);
        // Once this handler has returned: the failure box's loop must still see the input.
        QTimer::singleShot(0, [] {
            if (qtfe::TabStrip* tabs = CalculatorTabs())
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(3).center());
        });
    });

    return qtfe::RunDesktopProgram(qtApp);
}
