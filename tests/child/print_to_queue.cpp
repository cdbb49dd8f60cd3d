// The program's main window printed to the CUPS queue its argument names, through the
// program's own print path, in a process that does not link libcups (as the program
// does not): whether the queue took the job can then only be learnt from the libcups
// that Qt's CUPS plugin loads to print. It prints one line, the print's failure ("" when
// it printed), and exits 0; when the print cannot be made so, it prints why and exits 2.
#include <QApplication>
#include <QPrinter>

#include <cstdio>
#include <memory>
#include <string>

#include <dlfcn.h>

#include "platform/exceptions.h"
#include "qt_frontend/qt_services.h"
#include "tests/qt/qt_environment.h"

namespace {

bool CupsLoaded() {
    void* cups = ::dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (cups != nullptr) ::dlclose(cups);
    return cups != nullptr;
}

int Tell(const std::string& line, int code) {
    std::puts(line.c_str());
    std::fflush(stdout);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return Tell("usage: marvane_print_to_queue QUEUE", 2);
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    qtfe::testing::Program p;
    // Loaded by anything but Qt's plugin, libcups would answer the print's lookup
    // whether the plugin loaded it or not.
    if (CupsLoaded()) return Tell("libcups is loaded before printing", 2);

    qtfe::QtPrinter printer;
    printer.Attach(p.views.get());
    auto queue = std::make_unique<QPrinter>(QPrinter::HighResolution);
    queue->setPrinterName(QString::fromLocal8Bit(argv[1]));
    if (queue->outputFormat() != QPrinter::NativeFormat) return Tell("Qt does not see the queue", 2);
    printer.Choose(std::move(queue));
    try {
        printer.PrintWindow("Form1");
    } catch (const plat::Exception& e) {
        return Tell(e.message(), 0);
    }
    return Tell("", 0);
}
