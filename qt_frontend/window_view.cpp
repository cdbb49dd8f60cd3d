#include "qt_frontend/window_view.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "qt_frontend/control_widgets.h"
#include "qt_frontend/pictures.h"
#include "qt_frontend/qt_text.h"
#include "qt_frontend/style_palettes.h"
#include "qt_frontend/tab_strip.h"
#include "qt_frontend/view_set.h"

namespace qtfe {

namespace {

using Kind = plat::ControlKind;

// The model's key code for a key the user pressed; 0 for keys that type no character.
int ModelKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Delete: return 0;
        default: break;
    }
    const QString text = event.text();
    return text.size() == 1 ? text[0].unicode() : 0;
}

// Enter on a focused button presses it, as the desktop's buttons do outside dialogs too.
bool PressesButton(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           !(event.modifiers() & ~Qt::KeypadModifier);
}

// A hint is "short|long": the tooltip shows the short part, the status bar the long one.
QString ShortHint(const std::string& hint) { return ToQt(hint.substr(0, hint.find('|'))); }
std::string LongHint(const std::string& hint) {
    const auto bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}
// What the status bar shows for the control under the mouse: its hint or its parents'.
std::string HintOf(const plat::Control* control) {
    for (; control; control = control->Parent())
        if (!control->hint.empty()) return LongHint(control->hint);
    return {};
}

Qt::WindowFlags FlagsFor(const plat::Form& form) {
    if (form.borderless) return Qt::Window | Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.closeBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

// The palette roles a kind of control paints its text and its background with.
struct ColourRoles {
    QPalette::ColorRole text = QPalette::WindowText;
    QPalette::ColorRole background = QPalette::Window;
    bool fill = true;  // the widget paints its background itself only when coloured
};

ColourRoles RolesOf(const plat::Control& control) {
    switch (control.Kind()) {
        case Kind::Edit:
        case Kind::Memo:
        case Kind::RichEdit:
        case Kind::ComboBox: return {QPalette::Text, QPalette::Base, false};
        case Kind::Button:
        case Kind::BitBtn: return {QPalette::ButtonText, QPalette::Button, false};
        case Kind::Label:
        case Kind::StaticText: return {QPalette::WindowText, QPalette::Window,
                                       !static_cast<const plat::Label&>(control).transparent};
        default: return {};
    }
}

std::string FontKey(const plat::Font& f) {
    return f.name + '|' + std::to_string(f.height) + (f.bold ? "b" : "") + (f.italic ? "i" : "") +
           (f.underline ? "u" : "");
}

QStringList ToQtList(const std::vector<std::string>& texts) {
    QStringList list;
    for (const auto& t : texts) list << ToQt(t);
    return list;
}

enum Watch : unsigned { kHint = 1, kClick = 2, kKeys = 4, kExit = 8 };

}  // namespace

struct WindowView::Impl : QObject {
    Impl(plat::Form& f, ViewSet& v) : form(f), views(v), window(std::make_unique<FormWindow>()) {}
    ~Impl() override { dying = true; }

    plat::Form& form;
    ViewSet& views;
    bool dying = false;
    std::unique_ptr<FormWindow> window;
    QMenuBar* menuBar = nullptr;

    std::unordered_set<const plat::Control*> known;
    std::unordered_map<const plat::Control*, QWidget*> widgets;
    std::unordered_map<const plat::Control*, QAction*> actions;
    std::unordered_map<const plat::Control*, QTimer*> timers;
    std::vector<plat::StatusBar*> hintBars;

    struct Watched {
        plat::Control* control;
        unsigned what;
    };
    std::unordered_map<const QObject*, Watched> watched;
    const QObject* pressed = nullptr;

    // What was last copied into a widget, so that an unchanged model touches nothing.
    struct Applied {
        std::string font;
        std::optional<QRgb> text, background;
        qint64 paletteKey = -1;
        std::string picture;
    };
    std::unordered_map<const QWidget*, Applied> applied;
    // The application palette's key at this refresh: a new style restyles every widget.
    qint64 paletteKey = -1;

    void Act(const std::function<void()>& action) { views.UserAction(action); }
    // The user acted on `shown`'s widget, which may have changed it (a box ticked, a
    // text typed): the widget shows the model afterwards even if the model refused.
    void Act(plat::Control& shown, const std::function<void()>& action) {
        views.UserAction([&] {
            shown.MarkChanged();
            action();
        });
    }

    QWidget* Create(plat::Control& c, QWidget* parent);
    // The widgets of `parent`'s shown children, made where missing and updated where
    // the control changed, then those of their children; with `all`, of hidden
    // children and theirs too.
    void Sync(plat::Control& parent, QWidget* parentWidget, bool all = false);
    void SyncTimers();
    // Widgets made after the window's first ones join the end of the focus chain;
    // the chain is put back in the windows' order, as if all were made at once.
    void SyncTabOrder();
    void ChainOf(const plat::Control& parent, std::vector<QWidget*>& chain) const;
    void StackInOrder(const std::vector<plat::Control*>& siblings, size_t index);
    std::unordered_set<const plat::Control*> synced;  // controls whose children were made
    bool populated = false;  // the window's first widgets are made
    bool madeLate = false;   // widgets made since, not yet in the chain's order
    unsigned showCount = 0;  // the form's Show count this view has answered
    void SyncMenu(plat::Control& parent, QMenu* menu);
    void RefreshCommon(plat::Control& c, QWidget& w);
    void RefreshKind(plat::Control& c, QWidget& w);
    void ApplyFont(QWidget& w, const plat::Font& font);
    void ApplyColours(QWidget& w, const plat::Control& c);
    void ShowHint(const std::string& text);
    void Place();
    WindowView* MainView();  // the main window's view, when this is another window's
    void StayAboveMain();
    void ActivateMain();
    // The focus was on a control that hid (a calculator's panel when another shows): it
    // goes to the first stop of what showed in its place, if anything did.
    void FocusShown();
    std::vector<QPointer<QWidget>> shownNow;  // widgets shown by this refresh, parents first
    QPointer<QWidget> focusBeforeDisabled;  // the focus the window had when it was disabled
    bool eventFilter(QObject* object, QEvent* event) override;
};

// ---- creation ----------------------------------------------------------------

QWidget* WindowView::Impl::Create(plat::Control& c, QWidget* parent) {
    known.insert(&c);
    if (populated) madeLate = true;
    QWidget* w = nullptr;
    unsigned watch = kHint;
    switch (c.Kind()) {
        case Kind::Label:
        case Kind::StaticText:
        case Kind::Image: {
            auto* label = c.Kind() == Kind::Image ? new PictureBox(parent) : new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            if (c.Kind() == Kind::Image) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = label;
            watch |= kClick;
            break;
        }
        case Kind::Panel: {
            auto* panel = new QLabel(parent);
            panel->setTextFormat(Qt::PlainText);
            panel->setAlignment(Qt::AlignCenter);
            w = panel;
            break;
        }
        case Kind::Edit: {
            auto* edit = new QLineEdit(parent);
            auto& model = static_cast<plat::Edit&>(c);
            QObject::connect(edit, &QLineEdit::textEdited, edit, [this, &model](const QString& text) {
                Act(model, [&model, typed = FromQt(text)] { model.UserType(typed); });
            });
            w = edit;
            watch |= kKeys | kExit;
            if (c.HasHandler(plat::EventKind::Click)) watch |= kClick;
            break;
        }
        case Kind::Memo:
        case Kind::RichEdit: {
            auto* memo = new MemoBox(parent);
            auto& model = static_cast<plat::Memo&>(c);
            QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [this, memo, &model] {
                if (!model.readOnly) Act(model, [&model, typed = FromQt(memo->toPlainText())] { model.SetText(typed); });
            });
            w = memo;
            watch |= kKeys | kExit;
            break;
        }
        case Kind::Button:
        case Kind::BitBtn: {
            auto* button = new QPushButton(parent);
            QObject::connect(button, &QPushButton::clicked, button, [this, &c] { Act(c, [&c] { c.UserClick(); }); });
            w = button;
            break;
        }
        case Kind::CheckBox: {
            auto* box = new QCheckBox(parent);
            QObject::connect(box, &QCheckBox::clicked, box, [this, &c] { Act(c, [&c] { c.UserClick(); }); });
            w = box;
            watch |= kKeys;
            break;
        }
        case Kind::RadioGroup: {
            auto* group = new RadioGroupBox(parent);
            auto& model = static_cast<plat::RadioGroup&>(c);
            group->onUserSelect = [this, &model](int i) { Act(model, [&model, i] { model.UserSelect(i); }); };
            w = group;
            break;
        }
        case Kind::GroupBox: w = new QGroupBox(parent); break;
        case Kind::ComboBox: {
            auto* combo = new QComboBox(parent);
            auto& model = static_cast<plat::ComboBox&>(c);
            QObject::connect(combo, &QComboBox::activated, combo,
                             [this, &model](int i) { Act(model, [&model, i] { model.UserChoose(i); }); });
            if (model.Editable()) {
                // The typed text is the model's; the list neither completes nor adds items.
                combo->setEditable(true);
                combo->setInsertPolicy(QComboBox::NoInsert);
                combo->setCompleter(nullptr);
                QLineEdit* line = combo->lineEdit();
                QObject::connect(line, &QLineEdit::textEdited, line, [this, &model](const QString& text) {
                    Act(model, [&model, typed = FromQt(text)] { model.UserType(typed); });
                });
                // Keys reach the line inside the list.
                watched[line] = {&c, kKeys};
                line->installEventFilter(this);
            }
            w = combo;
            watch |= kKeys;
            break;
        }
        case Kind::TabControl: {
            auto* tabs = new TabStrip(parent);
            auto& model = static_cast<plat::TabControl&>(c);
            tabs->onUserSelect = [this, &model](int i) { Act(model, [&model, i] { model.UserSelect(i); }); };
            w = tabs;
            break;
        }
        case Kind::TrackBar: {
            auto* slider = new QSlider(Qt::Horizontal, parent);
            slider->setTickPosition(QSlider::TicksBelow);
            auto& model = static_cast<plat::TrackBar&>(c);
            QObject::connect(slider, &QSlider::valueChanged, slider,
                             [this, &model](int v) { Act(model, [&model, v] { model.SetPosition(v); }); });
            w = slider;
            break;
        }
        case Kind::UpDown: {
            auto* arrows = new UpDownArrows(parent);
            auto& model = static_cast<plat::UpDown&>(c);
            arrows->onUserSpin = [this, &model](bool up) { Act(model, [&model, up] { model.UserSpin(up); }); };
            w = arrows;
            break;
        }
        case Kind::ProgressBar: {
            auto* bar = new QProgressBar(parent);
            bar->setTextVisible(false);
            w = bar;
            break;
        }
        case Kind::StatusBar:
            w = new StatusPanels(parent);
            hintBars.push_back(static_cast<plat::StatusBar*>(&c));
            break;
        case Kind::Shape: w = new ShapeBox(parent); break;
        case Kind::ButtonGroup: {
            auto* list = new ButtonList(parent);
            auto& model = static_cast<plat::ButtonGroup&>(c);
            list->onUserPress = [this, &model](int i) { Act(model, [&model, i] { model.UserPress(i); }); };
            list->onUserMove = [this, &model](int from, int to) {
                Act(model, [&model, from, to] { model.UserMove(from, to); });
            };
            w = list;
            break;
        }
        case Kind::Timer: {
            auto* timer = new QTimer(window.get());
            auto& model = static_cast<plat::Timer&>(c);
            QObject::connect(timer, &QTimer::timeout, timer, [this, &model] { Act(model, [&model] { model.Tick(); }); });
            timers[&c] = timer;
            return nullptr;
        }
        case Kind::MainMenu:
            if (!menuBar) {
                menuBar = new QMenuBar(window.get());
                window->SetMenuBar(menuBar);
            }
            return nullptr;
        case Kind::MenuItem:
        case Kind::PrinterSetupDialog:
        case Kind::Form: return nullptr;
    }
    widgets[&c] = w;
    watched[w] = {&c, watch};
    w->installEventFilter(this);
    return w;
}

// ---- refresh -------------------------------------------------------------------

void WindowView::Impl::Sync(plat::Control& parent, QWidget* parentWidget, bool all) {
    const std::vector<plat::Control*>& children = parent.Children();
    const bool again = synced.count(&parent) != 0;
    for (size_t i = 0; i < children.size(); ++i) {
        plat::Control* child = children[i];
        const bool fresh = !known.count(child);
        if (fresh) {
            // A hidden control is made when it first shows, with what it holds.
            if (!child->visible && !all) continue;
            Create(*child, parentWidget);
            if (again) StackInOrder(children, i);
        }
        if (child->Kind() == Kind::MainMenu) {
            if (menuBar) SyncMenu(*child, nullptr);
            continue;
        }
        auto w = widgets.find(child);
        if (w == widgets.end()) continue;
        if (fresh || child->Changed() || applied[w->second].paletteKey != paletteKey) {
            const QSignalBlocker block(w->second);
            // A new widget takes its font before its text, which is then laid out once,
            // in the font it shows in.
            if (fresh) ApplyFont(*w->second, child->font);
            RefreshKind(*child, *w->second);
            RefreshCommon(*child, *w->second);
            child->ClearChanged();
        }
        // What a hidden control holds is made, or brought up to date, when it shows.
        if (child->visible || all) Sync(*child, w->second, all);
    }
    synced.insert(&parent);
}

// A widget made after its later siblings goes under them, as if made in the window's order.
void WindowView::Impl::StackInOrder(const std::vector<plat::Control*>& siblings, size_t index) {
    auto made = widgets.find(siblings[index]);
    if (made == widgets.end()) return;
    for (size_t later = index + 1; later < siblings.size(); ++later)
        if (auto w = widgets.find(siblings[later]); w != widgets.end()) return made->second->stackUnder(w->second);
}

// Timers run whether their window and parents are shown or not.
void WindowView::Impl::SyncTimers() {
    for (auto& [control, timer] : timers) {
        const int interval = static_cast<const plat::Timer*>(control)->interval;
        if (timer->interval() != interval) timer->setInterval(interval);
        const bool run = control->enabled && timer->interval() > 0;
        if (run != timer->isActive()) run ? timer->start() : timer->stop();
    }
}

void WindowView::Impl::SyncMenu(plat::Control& parent, QMenu* menu) {
    for (plat::Control* child : parent.Children()) {
        auto* item = dynamic_cast<plat::MenuItem*>(child);
        if (!item) continue;
        QAction*& action = actions[item];
        if (action && !item->Changed()) {
            if (action->menu()) SyncMenu(*item, action->menu());
            continue;
        }
        item->ClearChanged();
        if (!action) {
            QWidget* holder = menu ? static_cast<QWidget*>(menu) : menuBar;
            if (!item->Children().empty()) {
                auto* sub = new QMenu(holder);
                action = sub->menuAction();
            } else {
                action = new QAction(holder);
                QObject::connect(action, &QAction::triggered, action, [this, item] { Act([item] { item->UserClick(); }); });
            }
            holder->addAction(action);
        }
        action->setSeparator(item->IsSeparator());
        // A separator's caption "-" only marks it; some styles would draw it beside the line.
        const QString text = item->IsSeparator() ? QString() : ToQt(item->caption);
        if (action->text() != text) action->setText(text);
        if (action->isEnabled() != item->enabled) action->setEnabled(item->enabled);
        if (action->isVisible() != item->visible) action->setVisible(item->visible);
        const QString picture = ToQt(item->picture);
        if (action->property("picture").toString() != picture) {
            action->setProperty("picture", picture);
            action->setIcon(picture.isEmpty() ? QIcon() : PictureIcon(item->picture));
        }
        if (action->menu()) SyncMenu(*item, action->menu());
    }
}

void WindowView::Impl::RefreshCommon(plat::Control& c, QWidget& w) {
    const QRect geometry(c.left, c.top, c.width, c.height);
    if (w.geometry() != geometry) w.setGeometry(geometry);
    if (w.testAttribute(Qt::WA_ForceDisabled) == c.enabled) w.setEnabled(c.enabled);
    const QString tip = ShortHint(c.hint);
    if (w.toolTip() != tip) w.setToolTip(tip);
    const bool hand = c.cursor == "hand";
    if (hand != w.testAttribute(Qt::WA_SetCursor)) hand ? w.setCursor(Qt::PointingHandCursor) : w.unsetCursor();
    // A control without tab stop still takes focus from a click, never from the Tab key.
    if (!c.TabStop() && (w.focusPolicy() & Qt::TabFocus)) w.setFocusPolicy(Qt::ClickFocus);
    else if (c.TabStop() && w.focusPolicy() == Qt::ClickFocus) w.setFocusPolicy(Qt::StrongFocus);
    ApplyFont(w, c.font);
    ApplyColours(w, c);
    if (w.isHidden() == c.visible) {
        w.setVisible(c.visible);
        if (c.visible) shownNow.push_back(&w);
    }
}

void WindowView::Impl::ApplyFont(QWidget& w, const plat::Font& font) {
    std::string key = FontKey(font);
    Applied& a = applied[&w];
    if (a.font == key) return;
    a.font = std::move(key);
    w.setFont(ToQFont(font));
    if (auto* combo = qobject_cast<QComboBox*>(&w); combo && combo->lineEdit()) combo->lineEdit()->setFont(w.font());
}

// Only the roles a control colours are set; every other role follows the parent, so a
// coloured window shows through its children as the model means it to. The model's
// colours always show, as the style in force draws them. A window that keeps the light
// look sets every role on each control, so no role of a dark style reaches it.
void WindowView::Impl::ApplyColours(QWidget& w, const plat::Control& c) {
    const ColourRoles roles = RolesOf(c);
    const bool light = KeepsLightLook(form.Name());
    const std::optional<QColor> text = ShownColour(c.font.color, ColourUse::Text, light);
    std::optional<QColor> background = ShownColour(c.color, ColourUse::Background, light);
    // Unit boxes and borderless memos sit on the panel's own background.
    const bool unitBox = (c.Kind() == Kind::Edit && static_cast<const plat::Edit&>(c).borderless) ||
                         (c.Kind() == Kind::Memo && static_cast<const plat::Memo&>(c).borderless);
    if (unitBox) background = QColor(Qt::transparent);

    Applied& a = applied[&w];
    const qint64 paletteKey = QApplication::palette().cacheKey();
    const std::optional<QRgb> textKey = text ? std::optional<QRgb>(text->rgba()) : std::nullopt;
    const std::optional<QRgb> backKey = background ? std::optional<QRgb>(background->rgba()) : std::nullopt;
    if (a.paletteKey == paletteKey && a.text == textKey && a.background == backKey) return;
    a.paletteKey = paletteKey, a.text = textKey, a.background = backKey;

    QPalette palette = light ? LightPalette() : QPalette();  // nothing resolved yet, unless light
    // An unset colour is the style's own, not a coloured parent's; disabled text stays greyed.
    const QPalette& style = light ? LightPalette() : QApplication::palette(&w);
    const QColor textColour = text ? *text : style.color(QPalette::Active, roles.text);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, roles.text, textColour);
        if (c.Kind() == Kind::ComboBox) palette.setColor(group, QPalette::ButtonText, textColour);
    }
    if (background) palette.setColor(roles.background, *background);
    w.setPalette(palette);
    const bool fill = background && roles.fill && !unitBox;
    if (w.autoFillBackground() != fill) w.setAutoFillBackground(fill);
}

void WindowView::Impl::RefreshKind(plat::Control& c, QWidget& w) {
    switch (c.Kind()) {
        case Kind::Label:
        case Kind::StaticText: {
            auto& model = static_cast<plat::Label&>(c);
            auto& label = static_cast<QLabel&>(w);
            const QString text = PlainCaption(model.caption);
            if (label.text() != text) label.setText(text);
            if (label.wordWrap() != model.wordWrap) label.setWordWrap(model.wordWrap);
            const Qt::Alignment alignment = (ToQtAlignment(model.alignment) & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
            if (label.alignment() != alignment) label.setAlignment(alignment);
            break;
        }
        case Kind::Panel: {
            auto& panel = static_cast<QLabel&>(w);
            const QString text = PlainCaption(c.caption);
            if (panel.text() != text) panel.setText(text);
            break;
        }
        case Kind::Image: {
            auto& model = static_cast<plat::Image&>(c);
            static_cast<PictureBox&>(w).SetPicture(model.picture, model.stretch);
            break;
        }
        case Kind::Edit: {
            auto& model = static_cast<plat::Edit&>(c);
            auto& edit = static_cast<QLineEdit&>(w);
            const QString text = ToQt(model.Text());
            // The limit is the user's typing only: a longer text the program writes (a
            // converted or computed value) is shown whole, as the model holds it.
            const int maxLength = std::max<int>(model.maxLength > 0 ? model.maxLength : 32767, text.size());
            if (edit.maxLength() != maxLength) edit.setMaxLength(maxLength);
            if (edit.text() != text) edit.setText(text);
            const bool readOnly = model.readOnly || model.borderless;
            if (edit.isReadOnly() != readOnly) edit.setReadOnly(readOnly);
            if (edit.hasFrame() == model.borderless) {
                edit.setFrame(!model.borderless);
                // A unit box's text runs to its edges, as a borderless field draws it; the
                // line edit's own inner margin would cut a unit that just fits.
                edit.setTextMargins(model.borderless ? QMargins(-2, 0, -2, 0) : QMargins());
            }
            const Qt::Alignment alignment = ToQtAlignment(model.alignment);
            if (edit.alignment() != alignment) edit.setAlignment(alignment);
            break;
        }
        case Kind::Memo:
        case Kind::RichEdit: {
            auto& model = static_cast<plat::Memo&>(c);
            auto& memo = static_cast<QPlainTextEdit&>(w);
            const QString text = ToQt(model.Text());
            if (memo.toPlainText() != text) memo.setPlainText(text);
            if (memo.isReadOnly() != model.readOnly) memo.setReadOnly(model.readOnly);
            const QFrame::Shape frame = model.borderless ? QFrame::NoFrame : QFrame::StyledPanel;
            if (memo.frameShape() != frame) memo.setFrameShape(frame);
            const auto wrap = model.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
            if (memo.lineWrapMode() != wrap) memo.setLineWrapMode(wrap);
            const auto bars = model.scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
            if (memo.verticalScrollBarPolicy() != bars) memo.setVerticalScrollBarPolicy(bars);
            break;
        }
        case Kind::Button:
        case Kind::BitBtn: {
            auto& model = static_cast<plat::Button&>(c);
            auto& button = static_cast<QPushButton&>(w);
            const QString text = ToQt(model.caption);
            if (button.text() != text) button.setText(text);
            Applied& a = applied[&w];
            if (a.picture != model.glyph) {
                a.picture = model.glyph;
                button.setIcon(model.glyph.empty() ? QIcon() : PictureIcon(model.glyph));
            }
            // A right-to-left button draws its icon after the caption.
            const Qt::LayoutDirection direction = model.glyphRight ? Qt::RightToLeft : Qt::LeftToRight;
            if (button.layoutDirection() != direction) button.setLayoutDirection(direction);
            break;
        }
        case Kind::CheckBox: {
            auto& model = static_cast<plat::CheckBox&>(c);
            auto& box = static_cast<QCheckBox&>(w);
            const QString text = ToQt(model.caption);
            if (box.text() != text) box.setText(text);
            if (box.isChecked() != model.Checked()) box.setChecked(model.Checked());
            break;
        }
        case Kind::RadioGroup: {
            auto& model = static_cast<plat::RadioGroup&>(c);
            auto& group = static_cast<RadioGroupBox&>(w);
            const QString title = ToQt(model.caption);
            if (group.title() != title) group.setTitle(title);
            const size_t buttons = group.Buttons().size();
            group.SetItems(ToQtList(model.Items()), model.columns);
            // New buttons join the end of the focus chain; put them back in the group's place.
            if (populated && group.Buttons().size() > buttons) madeLate = true;
            group.SetIndex(model.ItemIndex());
            break;
        }
        case Kind::GroupBox: {
            auto& group = static_cast<QGroupBox&>(w);
            const QString title = ToQt(c.caption);
            if (group.title() != title) group.setTitle(title);
            break;
        }
        case Kind::ComboBox: {
            auto& model = static_cast<plat::ComboBox&>(c);
            auto& combo = static_cast<QComboBox&>(w);
            const QStringList items = ToQtList(model.Items());
            bool same = combo.count() == items.size();
            for (int i = 0; same && i < combo.count(); ++i) same = combo.itemText(i) == items[i];
            if (!same) {
                combo.clear();
                combo.addItems(items);
            }
            if (combo.currentIndex() != model.ItemIndex()) combo.setCurrentIndex(model.ItemIndex());
            if (QLineEdit* line = combo.lineEdit()) {
                const QString text = ToQt(model.Text());
                const int maxLength = std::max<int>(model.maxLength > 0 ? model.maxLength : 32767, text.size());
                if (line->maxLength() != maxLength) line->setMaxLength(maxLength);
                if (line->text() != text) line->setText(text);
            }
            if (combo.maxVisibleItems() != model.dropDownCount) combo.setMaxVisibleItems(model.dropDownCount);
            break;
        }
        case Kind::TabControl: {
            auto& model = static_cast<plat::TabControl&>(c);
            auto& tabs = static_cast<TabStrip&>(w);
            tabs.SetMultiLine(model.multiLine);
            tabs.SetHotTrack(model.hotTrack);
            tabs.SetTabs(ToQtList(model.Tabs()));
            tabs.SetCurrent(model.TabIndex());
            break;
        }
        case Kind::TrackBar: {
            auto& model = static_cast<plat::TrackBar&>(c);
            auto& slider = static_cast<QSlider&>(w);
            if (slider.minimum() != model.min || slider.maximum() != model.max) slider.setRange(model.min, model.max);
            if (slider.value() != model.Position()) slider.setValue(model.Position());
            break;
        }
        case Kind::ProgressBar: {
            auto& model = static_cast<plat::ProgressBar&>(c);
            auto& bar = static_cast<QProgressBar&>(w);
            // An empty range would make Qt show a busy bar.
            const int max = model.max > model.min ? model.max : model.min + 1;
            if (bar.minimum() != model.min || bar.maximum() != max) bar.setRange(model.min, max);
            if (bar.value() != model.Position()) bar.setValue(model.Position());
            break;
        }
        case Kind::StatusBar: static_cast<StatusPanels&>(w).SetPanels(static_cast<plat::StatusBar&>(c).panels); break;
        case Kind::Shape: {
            auto& model = static_cast<plat::Shape&>(c);
            static_cast<ShapeBox&>(w).SetShape(model.shapeType, ToQColor(model.brushColor).value_or(Qt::white));
            break;
        }
        case Kind::ButtonGroup: {
            auto& model = static_cast<plat::ButtonGroup&>(c);
            static_cast<ButtonList&>(w).SetItems(ToQtList(model.Items()), ToQtList(model.itemHints), model.buttonHeight);
            break;
        }
        default: break;
    }
}

void WindowView::Impl::Place() {
    window->adjustSize();
    if (!form.centred) return window->move(form.left, form.top);
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame(QPoint(0, 0), window->size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

WindowView* WindowView::Impl::MainView() {
    const auto& forms = views.App().Forms();
    if (forms.empty() || forms.front() == &form) return nullptr;
    return views.Find(forms.front()->Name());
}

// Dialogs (windows without a minimise button) stay above the main window, so one that
// holds the main window disabled cannot be lost behind it. A window that can be
// minimised lives on its own.
void WindowView::Impl::StayAboveMain() {
    WindowView* main = form.minimizeBox ? nullptr : MainView();
    if (!main || !main->Window().isVisible()) return;
    window->winId();  // the native windows, which carry the relation
    main->Window().winId();
    QWindow* handle = window->windowHandle();
    if (handle && handle->transientParent() != main->Window().windowHandle())
        handle->setTransientParent(main->Window().windowHandle());
}

void WindowView::Impl::ActivateMain() {
    WindowView* main = MainView();
    if (main && main->Window().isVisible() && main->Window().isEnabled()) main->Window().activateWindow();
}

void WindowView::Impl::FocusShown() {
    for (const QPointer<QWidget>& shown : shownNow) {
        if (!shown || !shown->isVisible()) continue;
        for (QWidget* w = shown->nextInFocusChain(); w && w != shown; w = w->nextInFocusChain())
            if (shown->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
                return w->setFocus(Qt::OtherFocusReason);
    }
}

// ---- the user's input ----------------------------------------------------------

void WindowView::Impl::ShowHint(const std::string& text) {
    if (views.Refreshing()) return;
    for (plat::StatusBar* bar : hintBars) {
        if (!bar->autoHint || bar->panels.empty() || bar->panels[0].text == text) continue;
        Act([bar, text] { bar->panels[0].text = text; });
    }
}

bool WindowView::Impl::eventFilter(QObject* object, QEvent* event) {
    if (dying) return false;
    auto found = watched.find(object);
    if (found == watched.end()) return false;
    plat::Control& c = *found->second.control;
    const unsigned what = found->second.what;
    switch (event->type()) {
        case QEvent::Enter:
            if (what & kHint) ShowHint(HintOf(&c));
            break;
        case QEvent::Leave:
            if (what & kHint) ShowHint(HintOf(c.Parent()));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if ((what & kClick) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                pressed = object;
                // A field takes the press itself (focus, cursor); its click follows on release.
                return c.Kind() != Kind::Edit;
            }
            break;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!(what & kClick) || mouse->button() != Qt::LeftButton) break;
            const bool inside = pressed == object &&
                                static_cast<QWidget*>(object)->rect().contains(mouse->position().toPoint());
            pressed = nullptr;
            if (inside) Act(c, [&c] { c.UserClick(); });
            return c.Kind() != Kind::Edit;
        }
        case QEvent::KeyPress:
            if ((c.Kind() == Kind::Button || c.Kind() == Kind::BitBtn) && PressesButton(*static_cast<QKeyEvent*>(event))) {
                static_cast<QPushButton*>(object)->click();
                return true;
            }
            if (what & kKeys)
                if (const int key = ModelKey(*static_cast<QKeyEvent*>(event))) {
                    Act(c, [&c, key] { c.UserKey(key); });
                    // A key the field does not take never reaches the line edit.
                    if (const auto* edit = dynamic_cast<const plat::Edit*>(&c); edit && !edit->AcceptsKey(key))
                        return true;
                }
            break;
        case QEvent::FocusOut: {
            // Leaving the field for another control of the window; not a window losing
            // focus, a menu opening, or the model hiding the field.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if ((what & kExit) && !views.Refreshing() && reason != Qt::ActiveWindowFocusReason &&
                reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
                Act(c, [&c] { c.UserExit(); });
            break;
        }
        default: break;
    }
    return false;
}

// ---- WindowView ----------------------------------------------------------------

WindowView::WindowView(plat::Form& form, ViewSet& views) : impl_(std::make_unique<Impl>(form, views)) {
    impl_->window->setWindowFlags(FlagsFor(form));
    impl_->window->setObjectName(ToQt(form.Name()));
    impl_->window->onCloseRequest = [this] { impl_->views.UserClose(*this); };
    impl_->widgets[&form] = &impl_->window->Client();
    impl_->watched[&impl_->window->Client()] = {&form, kHint};
    impl_->window->Client().installEventFilter(impl_.get());
    for (const auto& component : form.Components())
        if (component->Kind() == Kind::Timer) impl_->Create(*component, nullptr);
    Refresh();
}

WindowView::~WindowView() = default;

void WindowView::BuildAll() {
    impl_->Sync(impl_->form, &impl_->window->Client(), /*all=*/true);
    Refresh();
}

void WindowView::Impl::ChainOf(const plat::Control& parent, std::vector<QWidget*>& chain) const {
    for (const plat::Control* child : parent.Children()) {
        auto it = widgets.find(child);
        if (it == widgets.end()) continue;
        QWidget* w = it->second;
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
        // The parts a widget made for itself (a group's radio buttons) follow it.
        for (QWidget* part : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if ((part->focusPolicy() & Qt::TabFocus) && !watched.count(part)) chain.push_back(part);
        ChainOf(*child, chain);
    }
}

void WindowView::Impl::SyncTabOrder() {
    if (madeLate) {
        std::vector<QWidget*> chain;
        ChainOf(form, chain);
        for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
    populated = populated || widgets.size() > 1;  // more than the client area
    madeLate = false;
}

plat::Form& WindowView::Form() const { return impl_->form; }
FormWindow& WindowView::Window() const { return *impl_->window; }
QMenuBar* WindowView::MenuBar() const { return impl_->menuBar; }

QWidget* WindowView::WidgetOf(const plat::Control& control) const {
    auto it = impl_->widgets.find(&control);
    return it == impl_->widgets.end() ? nullptr : it->second;
}

QTimer* WindowView::TimerOf(const plat::Control& timer) const {
    auto it = impl_->timers.find(&timer);
    return it == impl_->timers.end() ? nullptr : it->second;
}

void WindowView::Refresh() {
    Impl& d = *impl_;
    plat::Form& form = d.form;
    FormWindow& window = *d.window;

    const Qt::WindowFlags flags = FlagsFor(form);
    if (window.windowFlags() != flags) window.setWindowFlags(flags);
    const QString title = ToQt(form.caption);
    if (window.windowTitle() != title) window.setWindowTitle(title);
    window.SetClientSize(QSize(form.clientWidth, form.clientHeight));
    QWidget& client = window.Client();
    const bool hand = form.cursor == "hand";
    if (hand != client.testAttribute(Qt::WA_SetCursor)) hand ? client.setCursor(Qt::PointingHandCursor) : client.unsetCursor();
    d.paletteKey = QApplication::palette().cacheKey();
    d.ApplyFont(client, form.font);
    d.ApplyColours(client, form);
    const QPointer<QWidget> focused = window.focusWidget();
    d.shownNow.clear();
    if (form.visible) d.Sync(form, &client);
    d.SyncTabOrder();
    if (focused && !focused->isVisibleTo(&window)) d.FocusShown();
    d.SyncTimers();

    // Only this window: other windows are not its children and keep their own state.
    if (window.testAttribute(Qt::WA_ForceDisabled) == form.enabled) {
        // Disabling a window takes the focus from its field; it gets it back when enabled.
        if (!form.enabled) d.focusBeforeDisabled = window.focusWidget();
        window.setEnabled(form.enabled);
        QWidget* back = d.focusBeforeDisabled;
        if (form.enabled && back && !window.focusWidget() && back->isVisible() && back->isEnabled())
            back->setFocus(Qt::OtherFocusReason);
    }
    const bool wasShown = window.isVisible();
    if (form.visible && !wasShown) {
        d.Place();
        d.StayAboveMain();
        window.show();
    } else if (!form.visible && wasShown) {
        const bool active = window.isActiveWindow();
        window.hide();
        // The main window takes the focus back, whether or not a window manager passes it on.
        if (active) d.ActivateMain();
    }
    // Shown again while open (behind another window or minimised): back to the front.
    if (d.showCount != form.showCount) {
        d.showCount = form.showCount;
        if (form.visible && wasShown) {
            if (window.isMinimized()) window.showNormal();
            window.raise();
            window.activateWindow();
        }
    }
}

}  // namespace qtfe
