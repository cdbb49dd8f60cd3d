#pragma once
// A tab control: a strip of tabs, in rows when they do not fit one, over a framed
// client area that holds the child widgets at their own positions. It keeps no state
// of its own beyond what the model last gave it; a click is only reported.
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace qtfe {

class TabStrip : public QWidget {
public:
    explicit TabStrip(QWidget* parent);

    void SetTabs(const QStringList& tabs);
    void SetCurrent(int index);
    void SetMultiLine(bool multiLine);
    void SetHotTrack(bool hotTrack);

    const QStringList& Tabs() const { return tabs_; }
    int Current() const { return current_; }
    QRect TabRect(int index) const;
    int TabAt(QPoint point) const;

    // A user's press on a tab other than the current one.
    std::function<void(int)> onUserSelect;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The tabs are laid out once, when next needed (to paint or to find a tab), however
    // many changes came before.
    void Relayout();
    void EnsureLaidOut() const;
    void LayOut() const;
    int RowHeight() const;

    QStringList tabs_;
    int current_ = -1;
    bool multiLine_ = false;
    bool hotTrack_ = false;
    int hover_ = -1;
    mutable bool laidOut_ = false;
    mutable std::vector<int> rowOf_;    // row of each tab, 0 = first row of tabs in order
    mutable std::vector<QRect> rects_;  // where each tab is drawn
    mutable int rows_ = 0;
    mutable int stripHeight_ = 0;
};

}  // namespace qtfe
