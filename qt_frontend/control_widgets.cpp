/*
 * Small Qt widgets that the front end fills from model state and that report user actions through
 * optional callbacks (onUserSelect, onUserSpin, onUserPress, onUserMove, onCloseRequest) instead
 * of changing that state themselves. Setters compare the new state with what is shown and skip
 * equal values, so repeated refreshes cause no needless repaint or relayout. Widgets that own
 * child controls create or delete them to match the item count, then place them in an Arrange step
 * that runs again on resize. FormWindow fixes the window to its client area plus menu bar and
 * turns a close into a request unless closing is set.
 */
#include "qt_frontend/control_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <QStyle>
#include <QStyleOption>

#include "qt_frontend/pictures.h"
#include "qt_frontend/qt_text.h"

namespace qtfe {

// ---- PictureBox ------------------------------------------------------------

void PictureBox::SetPicture(const std::string& name, bool stretch) {
    // Equal name and stretch mode change nothing, so no repaint is queued.
    if (name == picture_ && stretch == stretch_) return;
    picture_ = name;
    stretch_ = stretch;
    update();
}

// Drawn as a label shows a pixmap of its own size: from the top-left corner, greyed
// when disabled.
void PictureBox::paintEvent(QPaintEvent* event) {
    // With no picture name the widget paints as an ordinary QLabel.
    if (picture_.empty()) return QLabel::paintEvent(event);
    // The current widget size and the stretch flag go with the name on every paint, so the picture
    // follows resizes.
    QPixmap pixmap = CachedPicture(picture_, size(), stretch_);
    QStyleOption option;
    option.initFrom(this);
    // The style's disabled-icon effect makes the greyed copy; option carries this widget's palette
    // and state.
    if (!isEnabled()) pixmap = style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
    QPainter painter(this);
    style()->drawItemPixmap(&painter, contentsRect(), alignment(), pixmap);
}

// ---- MemoBox ---------------------------------------------------------------

void MemoBox::showEvent(QShowEvent* event) {
    QPlainTextEdit::showEvent(event);
    // Setting a policy lays the scroll bars out again once the widget is visible.
    setVerticalScrollBarPolicy(verticalScrollBarPolicy());
}

// ---- FormWindow ------------------------------------------------------------

FormWindow::FormWindow() : QWidget(nullptr), client_(new QWidget(this)) {
    // SetFixedSize makes the window exactly as large as client_ plus any menu bar, so the user
    // cannot resize it; zero margins and spacing keep client_ flush with the edges.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(client_);
}

void FormWindow::SetClientSize(QSize size) {
    // setFixedSize also sets the minimum, so a client_ that already has the right size but an
    // unfixed minimum is still fixed.
    if (client_->size() != size || client_->minimumSize() != size) client_->setFixedSize(size);
}

// The layout puts the menu bar above client_ and counts it in the fixed window size.
void FormWindow::SetMenuBar(QMenuBar* menuBar) { layout()->setMenuBar(menuBar); }

// While closing is false every close is refused and handed to onCloseRequest; only with closing
// set does the window really close.
void FormWindow::closeEvent(QCloseEvent* event) {
    if (closing) return event->accept();
    event->ignore();
    if (onCloseRequest) onCloseRequest();
}

// ---- RadioGroupBox ---------------------------------------------------------

RadioGroupBox::RadioGroupBox(QWidget* parent) : QGroupBox(parent) {}

void RadioGroupBox::SetItems(const QStringList& items, int columns) {
    // A column count below 1 becomes 1, which keeps the divisions in Arrange defined.
    columns = std::max(1, columns);
    // Same column count, item count and captions leave every button, and its checked state,
    // untouched.
    bool same = columns == columns_ && static_cast<qsizetype>(buttons_.size()) == items.size();
    for (size_t i = 0; same && i < buttons_.size(); ++i) same = buttons_[i]->text() == items[static_cast<qsizetype>(i)];
    if (same) return;
    columns_ = columns;
    // Surplus buttons are deleted from the end, so the remaining ones keep the index captured in
    // their click handler.
    while (static_cast<qsizetype>(buttons_.size()) > items.size()) {
        delete buttons_.back();
        buttons_.pop_back();
    }
    while (static_cast<qsizetype>(buttons_.size()) < items.size()) {
        auto* button = new QRadioButton(this);
        // The model holds the selection: no button unchecks another by itself.
        button->setAutoExclusive(false);
        // Button i always reports index i to onUserSelect.
        const int index = static_cast<int>(buttons_.size());
        connect(button, &QRadioButton::clicked, this, [this, index] {
            if (onUserSelect) onUserSelect(index);
        });
        button->show();
        buttons_.push_back(button);
    }
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setText(items[static_cast<qsizetype>(i)]);
    Arrange();
}

void RadioGroupBox::SetIndex(int index) {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const bool checked = static_cast<int>(i) == index;
        if (buttons_[i]->isChecked() != checked) buttons_[i]->setChecked(checked);
    }
}

// Rows share the height under the caption evenly, the columns the width; the first row
// keeps clear of the frame's top line, which runs through the caption.
void RadioGroupBox::Arrange() {
    // Example: 5 buttons in 2 columns give perColumn 3; height 100 with font height 16 gives top
    // 20, free 77, buttonHeight 25 and topMargin 21; width 210 gives buttonWidth 100 at x 8 and
    // 108. Taking at least perColumn for free keeps buttonHeight at 1 or more.
    if (buttons_.empty()) return;
    const int count = static_cast<int>(buttons_.size());
    const int perColumn = (count + columns_ - 1) / columns_;
    const int textHeight = fontMetrics().height();
    const int buttonWidth = std::max(1, (width() - 10) / columns_);
    const int top = textHeight + 4;
    const int free = std::max(perColumn, height() - top - 3);
    const int buttonHeight = free / perColumn;
    const int topMargin = top + (free % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        buttons_[i]->setGeometry((i / perColumn) * buttonWidth + 8, (i % perColumn) * buttonHeight + topMargin,
                                 buttonWidth, buttonHeight);
}

void RadioGroupBox::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    Arrange();
}

void RadioGroupBox::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    // The caption height sets where the first row starts, so a new font needs a new layout.
    if (event->type() == QEvent::FontChange) Arrange();
}

// ---- UpDownArrows ----------------------------------------------------------

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    // Auto-repeat makes a held arrow emit clicked again and again, each time calling onUserSpin
    // with true for up and false for down.
    for (QToolButton* b : {up_, down_}) {
        b->setArrowType(b == up_ ? Qt::UpArrow : Qt::DownArrow);
        b->setAutoRepeat(true);
        // The arrows leave the focus where it is, so the field is not left.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, up = b == up_] {
            if (onUserSpin) onUserSpin(up);
        });
    }
}

// A box that a spin's Solve shows takes the mouse, and the release of a held arrow goes
// to the box. Let go of the arrows then, or they repeat under the box and each repeat
// runs Solve again, stacking box on box.
bool UpDownArrows::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked)
        for (QToolButton* b : {up_, down_}) b->setDown(false);
    return QWidget::event(event);
}

void UpDownArrows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Example: height 21 gives the up arrow 10 pixels and the down arrow 11; the odd pixel goes to
    // the lower button.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

// ---- StatusPanels ----------------------------------------------------------

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent) {}

void StatusPanels::SetPanels(const std::vector<plat::StatusPanel>& panels) {
    // Labels are deleted or created to match the panel count; each label's text, frame and
    // alignment are set only when they differ.
    while (labels_.size() > panels.size()) {
        delete labels_.back();
        labels_.pop_back();
    }
    while (labels_.size() < panels.size()) {
        auto* label = new QLabel(this);
        label->setContentsMargins(3, 0, 3, 0);
        label->show();
        labels_.push_back(label);
    }
    std::vector<int> widths;
    for (size_t i = 0; i < panels.size(); ++i) {
        widths.push_back(panels[i].width);
        const QString text = ToQt(panels[i].text);
        if (labels_[i]->text() != text) labels_[i]->setText(text);
        // Bevelled panels get a sunken styled frame, others none.
        const int frame = panels[i].bevel ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame;
        if (labels_[i]->frameStyle() != frame) labels_[i]->setFrameStyle(frame);
        const Qt::Alignment alignment = ToQtAlignment(panels[i].alignment);
        if (labels_[i]->alignment() != alignment) labels_[i]->setAlignment(alignment);
    }
    // Labels move only when the width list changes; a change of text alone keeps the layout.
    if (widths != widths_) {
        widths_ = widths;
        Arrange();
    }
}

void StatusPanels::Arrange() {
    int x = 0;
    for (size_t i = 0; i < labels_.size(); ++i) {
        const bool last = i + 1 == labels_.size();
        // The last label takes whatever width is left, whatever its own width: widths 100, 50, 30
        // on a 400-pixel bar give labels at x 0, 100 and 150, the last 250 wide, or 0 wide if
        // earlier panels already overflow.
        const int w = last ? std::max(0, width() - x) : widths_[i];
        labels_[i]->setGeometry(x, 0, w, height());
        x += w;
    }
}

void StatusPanels::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

// ---- ButtonList ------------------------------------------------------------

ButtonList::ButtonList(QWidget* parent) : QScrollArea(parent), column_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* layout = new QVBoxLayout(column_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setWidget(column_);
    setWidgetResizable(true);  // the column is as wide as the view, scrolling only down
    // The Tab key goes straight to the buttons; the list scrolls to the one that takes the focus.
    setFocusPolicy(Qt::NoFocus);
}

void ButtonList::SetItems(const QStringList& items, const QStringList& hints, int buttonHeight) {
    // Buttons are kept in step with items as in RadioGroupBox; new ones are appended to the
    // column's layout, so layout order matches index order.
    while (static_cast<qsizetype>(buttons_.size()) > items.size()) {
        delete buttons_.back();
        buttons_.pop_back();
    }
    while (static_cast<qsizetype>(buttons_.size()) < items.size()) {
        auto* button = new QPushButton(column_);
        column_->layout()->addWidget(button);
        const int index = static_cast<int>(buttons_.size());
        connect(button, &QPushButton::clicked, this, [this, index] {
            if (onUserPress) onUserPress(index);
        });
        // The filter routes focus, key and mouse events of each button through eventFilter.
        button->installEventFilter(this);
        button->show();
        buttons_.push_back(button);
    }
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const auto at = static_cast<qsizetype>(i);
        if (buttons_[i]->text() != items[at]) buttons_[i]->setText(items[at]);
        // Missing hints give an empty tooltip, so hints may be shorter than items.
        const QString tip = at < hints.size() ? hints[at] : QString();
        if (buttons_[i]->toolTip() != tip) buttons_[i]->setToolTip(tip);
    }
    buttonHeight_ = buttonHeight;
    // Arrange runs every time because the button height may change while the items stay the same.
    Arrange();
}

// Buttons of the given height from the top, or sharing the whole height.
void ButtonList::Arrange() {
    for (QPushButton* button : buttons_) {
        // A positive height fixes each button and aligns the list to the top, so a long list
        // scrolls; zero or less clears the limits and lets the buttons share the height.
        if (buttonHeight_ > 0) {
            button->setFixedHeight(buttonHeight_);
        } else {
            button->setMinimumHeight(0);
            button->setMaximumHeight(QWIDGETSIZE_MAX);
            button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        }
    }
    column_->layout()->setAlignment(buttonHeight_ > 0 ? Qt::AlignTop : Qt::Alignment());
}

// inColumn is in column_ coordinates, as button geometry is; -1 means the point is on no button.
int ButtonList::IndexAt(QPoint inColumn) const {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->geometry().contains(inColumn)) return static_cast<int>(i);
    return -1;
}

bool ButtonList::eventFilter(QObject* object, QEvent* event) {
    auto* button = qobject_cast<QPushButton*>(object);
    if (!button) return false;
    switch (event->type()) {
        case QEvent::FocusIn: ensureWidgetVisible(button, 0, 0); break;
        case QEvent::KeyPress: {
            // Enter presses the focused button, as Space does.
            auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
                (key->modifiers() & ~Qt::KeypadModifier))
                break;
            button->click();
            return true;
        }
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            // The press point is mapped from the button to column_, the parent whose coordinates
            // geometry() uses.
            pressedIndex_ = IndexAt(button->mapToParent(mouse->position().toPoint()));
            pressedAt_ = mouse->globalPosition().toPoint();
            dragging_ = false;
            break;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A drag starts only after the held left button has moved startDragDistance from the
            // press point, so small jitter still counts as a click.
            if (pressedIndex_ >= 0 && (mouse->buttons() & Qt::LeftButton) &&
                (mouse->globalPosition().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance())
                dragging_ = true;
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A release without a drag clears the press and passes on to the button, which then
            // clicks as usual.
            if (mouse->button() != Qt::LeftButton || !dragging_) {
                pressedIndex_ = -1;
                break;
            }
            const int from = pressedIndex_;
            // The release point may lie over another button, which becomes the target.
            const int to = IndexAt(column_->mapFromGlobal(mouse->globalPosition().toPoint()));
            pressedIndex_ = -1;
            dragging_ = false;
            // Consuming the release keeps the button from emitting clicked, so setDown(false) is
            // needed to drop its pressed look.
            button->setDown(false);
            // A drop on no button or on the starting button reports nothing.
            if (from >= 0 && to >= 0 && from != to && onUserMove) onUserMove(from, to);
            return true;  // a drag is not a click
        }
        default: break;
    }
    return false;
}

void ButtonList::resizeEvent(QResizeEvent* event) { QScrollArea::resizeEvent(event); }

// ---- ShapeBox --------------------------------------------------------------

void ShapeBox::SetShape(const std::string& type, QColor brush) {
    // Equal type and brush leave the widget unrepainted.
    if (type == type_ && brush == brush_) return;
    type_ = type;
    brush_ = brush;
    update();
}

void ShapeBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.setBrush(brush_);
    // The half-pixel inset keeps the antialiased 1-pixel outline inside the widget.
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (type_ == "square" || type_ == "circle") {
        // Square and circle use the largest square centred in the widget.
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    // Any other type name, including the empty one, is drawn as a plain rectangle; roundrect uses
    // corner radii of 8 pixels.
    if (type_ == "ellipse" || type_ == "circle") p.drawEllipse(r);
    else if (type_ == "roundrect") p.drawRoundedRect(r, 8, 8);
    else p.drawRect(r);
}

}  // namespace qtfe
