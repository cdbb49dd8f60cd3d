#pragma once
// The widgets that stand for model controls Qt has no ready widget for. Each shows
// what it was last given and reports the user's action through a callback; none of
// them keeps a state of its own that the model does not hold.
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/controls.h"

class QMenuBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qtfe {

// A picture from the packed resources, drawn at the widget's size the first time it
// is painted (pictures on panels never shown are never drawn). Plain text otherwise.
class PictureBox : public QLabel {
public:
    explicit PictureBox(QWidget* parent) : QLabel(parent) {}
    void SetPicture(const std::string& name, bool stretch);
    const std::string& Picture() const { return picture_; }
    bool Stretched() const { return stretch_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string picture_;
    bool stretch_ = false;
};

// A multi-line text whose scroll bars are fitted again each time it shows: laid out
// while hidden, they would keep the hidden size's needs.
class MemoBox : public QPlainTextEdit {
public:
    explicit MemoBox(QWidget* parent) : QPlainTextEdit(parent) {}

protected:
    void showEvent(QShowEvent* event) override;
};

// A top-level window: an optional menu bar over a client area of a fixed size.
class FormWindow : public QWidget {
public:
    FormWindow();
    QWidget& Client() { return *client_; }
    void SetClientSize(QSize size);
    void SetMenuBar(QMenuBar* menuBar);

    // The user's close (title-bar button, window manager); the window stays open
    // unless `closing` is set, the model decides.
    std::function<void()> onCloseRequest;
    bool closing = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* client_;
};

// A captioned group of radio buttons laid out in columns.
class RadioGroupBox : public QGroupBox {
public:
    explicit RadioGroupBox(QWidget* parent);
    void SetItems(const QStringList& items, int columns);
    void SetIndex(int index);
    const std::vector<QRadioButton*>& Buttons() const { return buttons_; }

    std::function<void(int)> onUserSelect;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Arrange();
    std::vector<QRadioButton*> buttons_;
    int columns_ = 1;
};

// The two arrow buttons of an up-down control, stacked.
class UpDownArrows : public QWidget {
public:
    explicit UpDownArrows(QWidget* parent);
    QToolButton& Up() { return *up_; }
    QToolButton& Down() { return *down_; }

    std::function<void(bool up)> onUserSpin;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

// A status bar of fixed-width panels; the last one takes the rest of the width.
class StatusPanels : public QWidget {
public:
    explicit StatusPanels(QWidget* parent);
    void SetPanels(const std::vector<plat::StatusPanel>& panels);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();
    std::vector<QLabel*> labels_;
    std::vector<int> widths_;
};

// A column of full-width push buttons, one per item, each with its own tooltip. With
// a button height the column scrolls when it is taller than the control. A button
// dragged onto another one moves to its place.
class ButtonList : public QScrollArea {
public:
    explicit ButtonList(QWidget* parent);
    void SetItems(const QStringList& items, const QStringList& hints = {}, int buttonHeight = 0);
    const std::vector<QPushButton*>& Buttons() const { return buttons_; }

    std::function<void(int)> onUserPress;
    std::function<void(int from, int to)> onUserMove;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Arrange();
    int IndexAt(QPoint inColumn) const;
    QWidget* column_;
    std::vector<QPushButton*> buttons_;
    int buttonHeight_ = 0;
    int pressedIndex_ = -1;
    QPoint pressedAt_;
    bool dragging_ = false;
};

// A plain geometric shape.
class ShapeBox : public QWidget {
public:
    explicit ShapeBox(QWidget* parent) : QWidget(parent) {}
    void SetShape(const std::string& type, QColor brush);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string type_ = "rectangle";
    QColor brush_ = Qt::white;
};

}  // namespace qtfe
