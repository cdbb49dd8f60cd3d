// The desktop printer: with no printer set up the window goes into a PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "tests/qt/qt_environment.h"

namespace qtfe::testing {
namespace {

TEST(QtPrinting, WithoutAPrinterTheWindowIsWrittenAsAPdfInTheDocumentsFolder) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    Program p;
    QtPrinter printer;
    printer.Attach(p.views.get());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    printer.documentsDir = dir.filePath("Documents");  // made when missing
    const std::string path = printer.PrintWindow("Form1");
    const QFileInfo file(QString::fromStdString(path));
    EXPECT_EQ(file.absolutePath(), dir.filePath("Documents"));
    EXPECT_TRUE(file.fileName().startsWith("PCB Marvane ")) << path;
    EXPECT_TRUE(file.fileName().endsWith(".pdf")) << path;
    QFile pdf(file.filePath());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 1000);
}

TEST(QtPrinting, AnUnwritablePdfIsAnErrorNotASilentDrop) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    Program p;
    QtPrinter printer;
    printer.Attach(p.views.get());
    printer.documentsDir = "/proc/no-such-folder";
    EXPECT_THROW(printer.PrintWindow("Form1"), plat::Exception);
}

TEST(QtPrinting, TheProgressBarShowsEachStepOfThePrintLoop) {
    Program p;
    QtPump pump;  // the real waits, which the loop makes between its steps
    pump.Attach(p.views.get());
    auto& bar = p.model->Form1().Get<plat::ProgressBar>("ProgressBar3");
    bar.visible = true;
    for (int step : {0, 40, 100}) {
        bar.SetPosition(step);
        pump.Sleep(0);
        auto& shown = p.WidgetAs<QProgressBar>("Form1", "ProgressBar3");
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(shown.value(), step);
    }
}

}  // namespace
}  // namespace qtfe::testing
