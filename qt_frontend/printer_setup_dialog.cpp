#include "qt_frontend/printer_setup_dialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <sys/stat.h>

#include "platform/folder_owner_rights.h"

namespace qtfe {

namespace {

// Why `path` cannot take a print, "" when it can: a regular file (also through a
// symbolic link) or a name nothing has yet. Only looks; never opens it.
QString WhyNotAFile(const QString& path) {
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    const mode_t type = info.st_mode & S_IFMT;
    if (type == S_IFREG) return {};
    if (type == S_IFIFO)
        return QStringLiteral("%1 is a named pipe (FIFO), not a file: writing to it waits until another "
                              "program reads it.").arg(path);
    if (type == S_IFSOCK) return QStringLiteral("%1 is a socket, not a file.").arg(path);
    if (type == S_IFCHR || type == S_IFBLK) return QStringLiteral("%1 is a device, not a file.").arg(path);
    if (type == S_IFDIR) return QStringLiteral("%1 is a folder, not a file.").arg(path);
    return QStringLiteral("%1 is not a regular file.").arg(path);
}

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
    // Qt names the dialog and its button after printing; here they only choose.
    setWindowTitle(QStringLiteral("Printer Setup"));
    auto* buttons = findChild<QDialogButtonBox*>();
    if (!buttons) return;
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    // Qt checks the file as OK is pressed, before accept() is reached; this check comes
    // first, and Qt's own (a file not writable, one to overwrite) still follows. Qt's
    // opens the name to append, and makes it for a moment when it is new: run as root on
    // a user's folder, with the user's rights, as the print itself is written.
    if (disconnect(buttons, SIGNAL(accepted()), this, SLOT(_q_checkFields())))
        connect(buttons, &QDialogButtonBox::accepted, this, [this] {
            if (RefuseFile()) return;
            const plat::file_rights::FolderOwnerRights rights(ChosenFile().toStdString());
            if (rights.Taken()) QMetaObject::invokeMethod(this, "_q_checkFields");
            else Tell(QStringLiteral("File %1 is not writable.").arg(ChosenFile()));
        });
}

QString PrinterSetupDialog::ChosenFile() const {
    // The name field is enabled only while a file, not a printer, is chosen.
    auto* name = findChild<QLineEdit*>(QStringLiteral("filename"));
    return name && name->isEnabled() ? name->text() : QString();
}

void PrinterSetupDialog::Tell(const QString& why) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), why + QStringLiteral("\nPlease choose a different file name."),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("filename"))) {
        name->setFocus(Qt::OtherFocusReason);
        name->selectAll();
    }
}

bool PrinterSetupDialog::RefuseFile() {
    const QString why = WhyNotAFile(ChosenFile());
    if (why.isEmpty()) return false;
    Tell(why);
    return true;
}

}  // namespace qtfe
