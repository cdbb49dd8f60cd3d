#include "qt_frontend/print_page.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <cups/cups.h>  // the types and status codes only: libcups is looked up at print time
#include <optional>
#include <string>
#include <string_view>

#include <dlfcn.h>

#include "platform/atomic_file.h"
#include "platform/exceptions.h"
#include "qt_frontend/qt_text.h"

namespace qtfe {

namespace {

// The picture from the top-left corner of the printable area, as large as fits.
void DrawScaled(QPainter& painter, const QImage& picture) {
    const QRect page = painter.viewport();
    const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(page.topLeft(), size), picture);
}

void WritePdf(const QPixmap& picture, const QPrinter& printer) {
    const QString path = printer.outputFileName();
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        QPainter painter;
        bool drawn = !picture.isNull() && painter.begin(&writer);
        if (drawn) {
            // The PDF writer has no colour mode of its own; the printer's grey is kept.
            const QImage image = picture.toImage();
            DrawScaled(painter, printer.colorMode() == QPrinter::GrayScale
                                    ? image.convertToFormat(QImage::Format_Grayscale8)
                                    : image);
            drawn = painter.end();
        }
        if (!drawn) throw plat::Exception("The form could not be printed: the page could not be drawn.");
    }
    // A document the user made read-only is not replaced behind its back, though its
    // folder would let a new file take its name.
    const int error = plat::atomic_file::ReplaceAtomically(
                          QFile::encodeName(path).toStdString(),
                          std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())), 0666,
                          plat::atomic_file::ReadOnlyFile::Refuse)
                          .error;
    if (error)
        throw plat::Exception("The form could not be printed: '" + FromQt(path) + "' could not be written (" +
                              plat::atomic_file::Reason(error) + ").");
}

// CUPS's last answer in this thread, from the libcups that Qt's CUPS plugin loaded to
// print; nothing where none is loaded (no CUPS printed). Linked into the program,
// libcups and its libraries would load at every start.
struct CupsAnswer {
    ipp_status_t status;
    std::string text;
};
std::optional<CupsAnswer> LastCupsAnswer() {
    void* cups = ::dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (cups == nullptr) return std::nullopt;
    std::optional<CupsAnswer> answer;
    auto* lastError = reinterpret_cast<decltype(&cupsLastError)>(::dlsym(cups, "cupsLastError"));
    auto* lastErrorString = reinterpret_cast<decltype(&cupsLastErrorString)>(::dlsym(cups, "cupsLastErrorString"));
    if (lastError != nullptr && lastErrorString != nullptr) {
        const char* text = lastErrorString();
        answer = CupsAnswer{lastError(), text != nullptr ? text : ""};
    }
    ::dlclose(cups);
    return answer;
}

// Qt's CUPS engine hands the page to CUPS as the painter ends and does not say whether
// the queue took it; CUPS's last answer in this thread does. A refused job leaves no
// trace anywhere else, so it is told here.
void CheckTakenByCups(const QPrinter& printer) {
    const std::optional<CupsAnswer> answer = LastCupsAnswer();
    if (!answer || answer->status <= IPP_STATUS_OK_CONFLICTING) return;
    std::string reason = answer->text;
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ')) reason.pop_back();
    throw plat::Exception("Printing failed: the printer '" + FromQt(printer.printerName()) +
                          "' did not take the job (" + reason + ").");
}

// Whether `printer` writes a file instead of printing on paper.
bool WritesFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty();
}

}  // namespace

void PrintPage(const QPixmap& picture, QPrinter& printer) {
    if (WritesFile(printer)) {
        WritePdf(picture, printer);
        return;
    }
    QPainter painter;
    if (picture.isNull() || !painter.begin(&printer))
        throw plat::Exception("Printing failed: the printer '" + FromQt(printer.printerName()) + "' cannot be used.");
    DrawScaled(painter, picture.toImage());
    if (!painter.end()) throw plat::Exception("Printing failed.");
    CheckTakenByCups(printer);
}

}  // namespace qtfe
