#pragma once
// The "Printer Setup" window: Qt's print dialog, titled so and with an OK button, that
// only chooses the printer or the PDF file.
#include <QPrintDialog>

namespace qtfe {

// A file name taken by something that is not a file (a named pipe, a socket, a device,
// a folder) is refused when OK is pressed, saying why, and the window stays open. Qt
// would open the name to check it, and opening a named pipe waits for a reader.
class PrinterSetupDialog : public QPrintDialog {
public:
    PrinterSetupDialog(QPrinter* printer, QWidget* parent);

private:
    // The file name chosen; "" while a printer is.
    QString ChosenFile() const;
    // Whether the chosen file was refused (the user has been told).
    bool RefuseFile();
    // Says why the chosen file is refused; the window stays open on its name.
    void Tell(const QString& why);
};

}  // namespace qtfe
