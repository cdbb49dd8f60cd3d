#include "qt_frontend/tab_strip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

namespace qtfe {

namespace {
constexpr int kMargin = 2;      // between the strip's ends and the first and last tab
constexpr int kTextPadding = 6;  // either side of a tab's text
}  // namespace

// The Tab key stops at the strip, whose arrows then choose the tab; a click on a tab
// leaves the focus where it is.
TabStrip::TabStrip(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::TabFocus); }

void TabStrip::SetTabs(const QStringList& tabs) {
    if (tabs == tabs_) return;
    tabs_ = tabs;
    if (current_ >= tabs_.size()) current_ = -1;
    hover_ = -1;
    Relayout();
}

void TabStrip::SetCurrent(int index) {
    if (index < -1 || index >= tabs_.size()) index = -1;
    if (index == current_) return;
    current_ = index;
    Relayout();
}

void TabStrip::SetMultiLine(bool multiLine) {
    if (multiLine == multiLine_) return;
    multiLine_ = multiLine;
    Relayout();
}

void TabStrip::SetHotTrack(bool hotTrack) {
    if (hotTrack == hotTrack_) return;
    hotTrack_ = hotTrack;
    setMouseTracking(hotTrack);
    if (!hotTrack) hover_ = -1;
    update();
}

QRect TabStrip::TabRect(int index) const {
    EnsureLaidOut();
    if (index < 0 || index >= static_cast<int>(rects_.size())) return QRect();
    return rects_[index];
}

int TabStrip::TabAt(QPoint point) const {
    EnsureLaidOut();
    for (int i = 0; i < static_cast<int>(rects_.size()); ++i)
        if (rects_[i].contains(point)) return i;
    return -1;
}

int TabStrip::RowHeight() const { return fontMetrics().height() + 8; }

void TabStrip::Relayout() {
    laidOut_ = false;
    update();
}

void TabStrip::EnsureLaidOut() const {
    if (laidOut_) return;
    laidOut_ = true;
    LayOut();
}

void TabStrip::LayOut() const {
    const int count = static_cast<int>(tabs_.size());
    const int available = std::max(1, width() - 2 * kMargin);
    const QFontMetrics fm = fontMetrics();
    std::vector<int> widths(count);
    for (int i = 0; i < count; ++i)
        widths[i] = fm.size(Qt::TextShowMnemonic, tabs_[i]).width() + 2 * kTextPadding;

    // Rows in tab order, each filled while the next tab still fits.
    rowOf_.assign(count, 0);
    std::vector<std::vector<int>> rows(1);
    int used = 0;
    for (int i = 0; i < count; ++i) {
        if (multiLine_ && !rows.back().empty() && used + widths[i] > available) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(i);
        rowOf_[i] = static_cast<int>(rows.size()) - 1;
        used += widths[i];
    }
    rows_ = count ? static_cast<int>(rows.size()) : 0;

    // Several rows are stretched to the full width; one row that is too long shrinks.
    for (auto& row : rows) {
        int sum = 0;
        for (int i : row) sum += widths[i];
        if (row.empty() || (rows_ == 1 && sum <= available)) continue;
        int spare = available - sum;
        for (size_t k = 0; k < row.size(); ++k) {
            const int share = spare / static_cast<int>(row.size() - k);
            widths[row[k]] += share;
            spare -= share;
        }
    }

    // The row holding the current tab lies next to the client area, the others follow
    // it upwards in turn.
    const int rowHeight = RowHeight();
    const int currentRow = current_ >= 0 ? rowOf_[current_] : 0;
    rects_.assign(count, QRect());
    for (int r = 0; r < rows_; ++r) {
        const int fromBottom = (r - currentRow + rows_) % rows_;
        const int y = (rows_ - 1 - fromBottom) * rowHeight;
        int x = kMargin;
        for (int i : rows[r]) {
            rects_[i] = QRect(x, y, widths[i], rowHeight);
            x += widths[i];
        }
    }
    stripHeight_ = rows_ * rowHeight;
}

void TabStrip::paintEvent(QPaintEvent*) {
    EnsureLaidOut();
    QStylePainter p(this);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);

    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, std::max(0, stripHeight_ - overlap), width(), height() - std::max(0, stripHeight_ - overlap));
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    frame.tabBarSize = QSize(width(), RowHeight());
    if (current_ >= 0) frame.selectedTabRect = rects_[current_];
    p.drawPrimitive(QStyle::PE_FrameTabWidget, frame);

    auto drawTab = [&](int i) {
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        tab.text = tabs_[i];
        tab.shape = QTabBar::RoundedNorth;
        const bool first = i == 0 || rowOf_[i - 1] != rowOf_[i];
        const bool last = i + 1 == static_cast<int>(tabs_.size()) || rowOf_[i + 1] != rowOf_[i];
        tab.position = first && last ? QStyleOptionTab::OnlyOneTab
                       : first       ? QStyleOptionTab::Beginning
                       : last        ? QStyleOptionTab::End
                                     : QStyleOptionTab::Middle;
        if (current_ >= 0 && rowOf_[current_] == rowOf_[i]) {
            if (current_ == i - 1) tab.selectedPosition = QStyleOptionTab::PreviousIsSelected;
            else if (current_ == i + 1) tab.selectedPosition = QStyleOptionTab::NextIsSelected;
        }
        if (i == current_) tab.state |= QStyle::State_Selected;
        if (hotTrack_ && i == hover_ && isEnabled()) tab.state |= QStyle::State_MouseOver;
        const bool focused = i == current_ && hasFocus();
        // Styles draw a tab as if its row were the strip's only one, from the top.
        p.save();
        p.translate(rects_[i].topLeft());
        tab.rect = QRect(QPoint(0, 0), rects_[i].size());
        p.setClipRect(tab.rect);
        p.drawControl(QStyle::CE_TabBarTabShape, tab);
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &tab, this)) flags |= Qt::TextHideMnemonic;
        p.drawItemText(tab.rect, flags, tab.palette, isEnabled(), tab.text, QPalette::WindowText);
        if (focused) {
            QStyleOptionFocusRect mark;
            mark.initFrom(this);
            mark.state |= QStyle::State_KeyboardFocusChange;  // only the keyboard focuses the strip
            mark.rect = tab.rect.adjusted(3, 3, -3, -3);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, mark);
        }
        p.restore();
    };
    for (int i = 0; i < static_cast<int>(tabs_.size()); ++i)
        if (i != current_) drawTab(i);
    if (current_ >= 0) drawTab(current_);
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const int index = TabAt(event->position().toPoint());
    if (index >= 0 && index != current_ && onUserSelect) onUserSelect(index);
}

// The arrows choose the tab before or after the current one, without wrapping round.
void TabStrip::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Up) step = -1;
        if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Down) step = 1;
    }
    if (step == 0) return QWidget::keyPressEvent(event);
    const int index = current_ + step;
    if (index >= 0 && index < tabs_.size() && onUserSelect) onUserSelect(index);
}

void TabStrip::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update(0, 0, width(), stripHeight_);
}

void TabStrip::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(0, 0, width(), stripHeight_);
}

void TabStrip::mouseMoveEvent(QMouseEvent* event) {
    if (!hotTrack_) return QWidget::mouseMoveEvent(event);
    const int index = TabAt(event->position().toPoint());
    if (index != hover_) {
        hover_ = index;
        update(0, 0, width(), stripHeight_);
    }
}

void TabStrip::leaveEvent(QEvent* event) {
    EnsureLaidOut();
    if (hover_ != -1) {
        hover_ = -1;
        update(0, 0, width(), stripHeight_);
    }
    QWidget::leaveEvent(event);
}

void TabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void TabStrip::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Relayout();
}

}  // namespace qtfe
