// A seeded monkey on the real widgets: thousands of random user actions on every
// window it may reach, with the program's state checked after each one. Actions that
// print, end the program, write files or leave it (shell opens, links) are never
// taken; the services are the recording ones in any case.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <mutex>
#include <random>
#include <regex>
#include <set>
#include <thread>

#include "app/links.h"
#include "app/main_window.h"
#include "qt_frontend/control_widgets.h"
#include "qt_frontend/qt_text.h"
#include "qt_frontend/tab_strip.h"
#include "tests/qt/qt_environment.h"

namespace qtfe::testing {
namespace {

using Kind = plat::ControlKind;

// What the monkey never touches: printing, ending the program, the style of the whole
// application, the installer's run (it writes a file and ends the program), and every
// control of the resources window (each one opens a link).
bool Forbidden(const plat::Control& c) {
    static const std::set<std::string> never = {
        "Form1.Button2", "Form1.Print1", "Form1.PrinterSetup1", "Form1.Exit1", "Form6.BitBtn1",
        "Form6.cbxVclStyles", "Form8.Button1"};
    const std::string form = c.OwnerForm() ? c.OwnerForm()->Name() : "";
    if (form == "Form9" || never.count(form + "." + c.Name())) return true;
    if (!c.HasHandler(plat::EventKind::Click)) return false;
    const std::string& handler = c.HandlerName(plat::EventKind::Click);
    for (const app::LinkRow& row : app::LinkTable())
        if (form == row.form && handler == row.handler &&
            (row.kind == app::LinkKind::Open || row.kind == app::LinkKind::Document))
            return true;
    return false;
}

// The texts a user may type: mostly numbers, of every size and sign, with either
// decimal mark; sometimes nothing, letters, broken numbers or characters outside ASCII.
const char* const kNumbers[] = {"0", "1", "5", "-1", "-0", "+3", "12", "0.5", "0,5", "1.5", "2,25", "1e3", "1E-3",
                                "1e308", "1e-320", "99999999999999999999999", "123456789012345678901234567890",
                                "0.000000001", "2147483648", "-2147483649", "100000", "1000000", "-250", "7", "60",
                                "0.01", "3.3", "100", "4096", "-0.5"};
const char* const kOddTexts[] = {"", "1e309", "-1e309", "1.2.3", "1,2,3", "1,234.5", ".", ",", "-", "+", "e",
                                 "--5", "abc", "x1", "NaN", "inf", "-inf", " ", " 7 ", "٣", "µΩ°", "€12", "日本",
                                 "1\u00a0000", "0x10", "1e", "ΩΩΩΩΩΩΩΩΩΩ", "日本語のテキスト入力", "12345678😀",
                                 "😀😀😀😀😀"};

// The action under way, for a crash report.
std::string gAction;

std::string Describe(const plat::Control& c) {
    return (c.OwnerForm() ? c.OwnerForm()->Name() : "?") + "." + c.Name();
}

// Reports a hang: an action that has not finished after a few seconds ends the run
// with its name, rather than leaving the test to the harness's time limit.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::unique_lock lock(m_);
              while (!done_) {
                  const auto last = started_;
                  if (cv_.wait_for(lock, std::chrono::seconds(10), [&] { return done_ || started_ != last; })) continue;
                  std::fprintf(stderr, "monkey: hang in action: %s\n", action_.c_str());
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    void Start(const std::string& action) {
        {
            std::lock_guard lock(m_);
            action_ = action;
            ++started_;
        }
        cv_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    std::string action_;
    long started_ = 0;
    bool done_ = false;
    std::thread thread_;
};

class Monkey {
public:
    Monkey(Program& p, unsigned seed) : p_(p), rng_(seed) {}

    // One random action, then the checks; false when a check failed.
    bool Step(Watchdog& dog) {
        Snapshot();
        const size_t logStart = p_.log.Lines().size();
        action_.clear();
        typedInto_ = nullptr;
        try {
            Act(dog);
            QApplication::processEvents();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "exception escaped into the event loop: " << e.what() << " after " << action_;
            return false;
        } catch (...) {
            ADD_FAILURE() << "unknown exception escaped into the event loop after " << action_;
            return false;
        }
        const std::vector<std::string> lines(p_.log.Lines().begin() + static_cast<long>(logStart), p_.log.Lines().end());
        return Check(lines);
    }

private:
    unsigned Pick(unsigned n) { return n ? static_cast<unsigned>(rng_() % n) : 0; }

    // ---- choosing --------------------------------------------------------------

    struct Target {
        WindowView* view;
        plat::Control* control;
        QWidget* widget;
    };

    std::vector<Target> Reachable() const {
        std::vector<Target> found;
        for (const auto& view : p_.views->Views()) {
            if (!view->Window().isVisible()) continue;
            for (const auto& component : view->Form().Components()) {
                QWidget* w = view->WidgetOf(*component);
                if (!w || !w->isVisible() || !w->isEnabled() || Forbidden(*component)) continue;
                switch (component->Kind()) {
                    case Kind::Label:
                    case Kind::StaticText:
                    case Kind::Image:
                        if (!component->HasHandler(plat::EventKind::Click)) continue;
                        break;
                    case Kind::Edit:
                    case Kind::Button:
                    case Kind::BitBtn:
                    case Kind::CheckBox:
                    case Kind::RadioGroup:
                    case Kind::ComboBox:
                    case Kind::TrackBar:
                    case Kind::UpDown: break;
                    default: continue;
                }
                found.push_back({view.get(), component.get(), w});
            }
        }
        return found;
    }

    void Act(Watchdog& dog) {
        const unsigned roll = Pick(100);
        WindowView& main = p_.View("Form1");
        const bool mainUsable = main.Window().isVisible() && main.Window().isEnabled();
        if (roll < 8 && mainUsable) return SwitchTab(dog);
        if (roll < 14 && mainUsable) return Menu(dog);
        if (roll < 20 && CloseAWindow(dog)) return;
        if (roll < 28 && mainUsable) {
            plat::Control& group = *p_.model->Form1().Find(Pick(2) ? "RadioGroup6" : "RadioGroup3");
            if (QWidget* w = main.WidgetOf(group); w && w->isVisible() && w->isEnabled())
                return OnControl(dog, {&main, &group, w});
        }
        const std::vector<Target> targets = Reachable();
        if (targets.empty()) {
            if (!CloseAWindow(dog)) SwitchTab(dog);
            return;
        }
        // A kind of control first, then one of its kind: the few spin arrows, lists and
        // track bars get as many turns as the many fields.
        std::map<int, std::vector<const Target*>> byKind;
        for (const Target& t : targets) {
            Kind kind = t.control->Kind();
            if (kind == Kind::BitBtn || kind == Kind::Label || kind == Kind::StaticText || kind == Kind::Image)
                kind = Kind::Button;
            byKind[static_cast<int>(kind)].push_back(&t);
        }
        auto kind = byKind.begin();
        std::advance(kind, Pick(static_cast<unsigned>(byKind.size())));
        const Target& target = *kind->second[Pick(static_cast<unsigned>(kind->second.size()))];
        if (Pick(10) == 0) return KeyOn(dog, target);
        OnControl(dog, target);
    }

    // ---- acting as the user --------------------------------------------------------

    void Begin(Watchdog& dog, const std::string& what) {
        action_ = what;
        gAction = what;
        dog.Start(what);
    }

    static void Activate(QWidget& w) {
        QWidget* window = w.window();
        if (QApplication::activeWindow() == window) return;
        window->activateWindow();
        QApplication::processEvents();
    }

    static void Key(QWidget& w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(&w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(&w, &release);
    }

    // One notch of the mouse wheel over the middle of `w`.
    static void Wheel(QWidget& w, bool up) {
        const QPointF at = QRectF(w.rect()).center();
        QWheelEvent wheel(at, w.mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &wheel);
    }

    void SwitchTab(Watchdog& dog) {
        auto& tabs = p_.WidgetAs<TabStrip>("Form1", "TabControl1");
        const int tab = static_cast<int>(Pick(20));
        Begin(dog, "tab " + std::to_string(tab));
        Click(tabs, tabs.TabRect(tab).center());
    }

    void Menu(Watchdog& dog) {
        QMenuBar* bar = p_.View("Form1").MenuBar();
        std::vector<std::pair<QAction*, const plat::MenuItem*>> items;
        for (const auto& component : p_.model->Form1().Components()) {
            const auto* item = dynamic_cast<const plat::MenuItem*>(component.get());
            if (!item || !item->Children().empty() || item->IsSeparator() || !item->enabled || Forbidden(*item)) continue;
            for (QMenu* menu : bar->findChildren<QMenu*>())
                for (QAction* a : menu->actions())
                    if (!a->menu() && a->text() == ToQt(item->caption) && a->isEnabled()) items.emplace_back(a, item);
        }
        ASSERT_FALSE(items.empty());
        const auto& [action, item] = items[Pick(static_cast<unsigned>(items.size()))];
        Begin(dog, "menu " + item->Name());
        action->trigger();
    }

    bool CloseAWindow(Watchdog& dog) {
        std::vector<WindowView*> open;
        for (const auto& view : p_.views->Views())
            if (view->Form().Name() != "Form1" && view->Window().isVisible() &&
                (view->Window().windowFlags() & Qt::WindowCloseButtonHint))
                open.push_back(view.get());
        if (open.empty()) return false;
        WindowView& view = *open[Pick(static_cast<unsigned>(open.size()))];
        Begin(dog, "close " + view.Form().Name());
        QCloseEvent close;
        QApplication::sendEvent(&view.Window(), &close);
        return true;
    }

    // A lone key on a control that has the focus: editing keys, Space, Escape, Enter.
    void KeyOn(Watchdog& dog, const Target& t) {
        static const std::pair<int, const char*> keys[] = {
            {Qt::Key_Space, " "},  {Qt::Key_Escape, "\x1b"}, {Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, ""},
            {Qt::Key_Return, "\r"}, {Qt::Key_Up, ""},        {Qt::Key_Down, ""},        {Qt::Key_Minus, "-"}};
        const auto& [key, text] = keys[Pick(std::size(keys))];
        QWidget* w = t.widget;
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable()) w = combo->lineEdit();
        Begin(dog, "key " + std::to_string(key) + " on " + Describe(*t.control));
        typedInto_ = t.control;
        Activate(*w);
        w->setFocus(Qt::OtherFocusReason);
        Key(*w, key, QString::fromUtf8(text));
    }

    void TypeInto(QLineEdit& line, bool clickFirst) {
        Activate(line);
        if (clickFirst) Click(line, line.rect().center());
        line.setFocus(Qt::MouseFocusReason);
        const bool over = Pick(6) != 0;
        if (over) Key(line, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);  // select all, then type over
        const QString text = QString::fromUtf8(Pick(3) ? kNumbers[Pick(std::size(kNumbers))]
                                                       : kOddTexts[Pick(std::size(kOddTexts))]);
        if (text.isEmpty() && over) Key(line, Qt::Key_Backspace, QStringLiteral("\b"));
        for (QChar ch : text) {
            const int key = ch.unicode() < 0x80 ? int{ch.toUpper().unicode()} : int{Qt::Key_unknown};
            Key(line, key, QString(ch));
        }
        switch (Pick(3)) {
            case 0: Key(line, Qt::Key_Return, QStringLiteral("\r")); break;
            case 1: Key(line, Qt::Key_Tab, QStringLiteral("\t")); break;
            default: Key(line, Qt::Key_Enter, QStringLiteral("\r")); break;
        }
    }

    void OnControl(Watchdog& dog, const Target& t) {
        plat::Control& c = *t.control;
        QWidget& w = *t.widget;
        const std::string name = Describe(c);
        switch (c.Kind()) {
            case Kind::Edit: {
                Begin(dog, "type into " + name);
                typedInto_ = &c;
                TypeInto(static_cast<QLineEdit&>(w), Pick(3) == 0);
                break;
            }
            case Kind::ComboBox: {
                auto& combo = static_cast<QComboBox&>(w);
                if (combo.isEditable() && Pick(3)) {
                    Begin(dog, "type into list " + name);
                    TypeInto(*combo.lineEdit(), false);
                    break;
                }
                if (combo.count() == 0) return;
                const int item = static_cast<int>(Pick(static_cast<unsigned>(combo.count())));
                if (Pick(4) == 0) {
                    const bool up = Pick(2);
                    Begin(dog, std::string("wheel ") + (up ? "up" : "down") + " on list " + name);
                    Wheel(combo, up);
                } else if (Pick(2)) {
                    Begin(dog, "pick " + name + " item " + std::to_string(item));
                    Activate(combo);
                    combo.showPopup();
                    QAbstractItemView* list = combo.view();
                    const QModelIndex index = list->model()->index(item, combo.modelColumn(), list->rootIndex());
                    list->scrollTo(index);
                    const QPoint at = list->visualRect(index).center();
                    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(list->viewport()->mapToGlobal(at)),
                                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(list->viewport(), &move);
                    Click(*list->viewport(), at);
                    if (list->isVisible()) combo.hidePopup();
                } else {
                    static const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp,
                                               Qt::Key_PageDown};
                    const int key = keys[Pick(std::size(keys))];
                    Begin(dog, "key " + std::to_string(key) + " on list " + name);
                    Key(combo, key);
                }
                break;
            }
            case Kind::RadioGroup: {
                std::vector<QRadioButton*> buttons;
                for (QRadioButton* b : static_cast<RadioGroupBox&>(w).Buttons())
                    if (b->isVisible() && b->isEnabled()) buttons.push_back(b);
                if (buttons.empty()) return;
                const unsigned i = Pick(static_cast<unsigned>(buttons.size()));
                Begin(dog, "radio " + name + " " + std::to_string(i));
                Click(*buttons[i], buttons[i]->rect().center());
                break;
            }
            case Kind::UpDown: {
                auto& arrows = static_cast<UpDownArrows&>(w);
                const bool up = Pick(2);
                QToolButton& arrow = up ? arrows.Up() : arrows.Down();
                if (!arrow.isEnabled()) return;
                Begin(dog, std::string(up ? "up " : "down ") + name);
                Click(arrow, arrow.rect().center());
                break;
            }
            case Kind::TrackBar: {
                static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                                           Qt::Key_End};
                const int key = keys[Pick(std::size(keys))];
                if (Pick(4) == 0) {
                    const bool up = Pick(2);
                    Begin(dog, std::string("wheel ") + (up ? "up" : "down") + " on track bar " + name);
                    Wheel(w, up);
                    break;
                }
                Begin(dog, "key " + std::to_string(key) + " on track bar " + name);
                Key(w, key);
                break;
            }
            case Kind::TabControl: {
                auto& tabs = static_cast<TabStrip&>(w);
                if (tabs.Tabs().empty()) return;
                const int tab = static_cast<int>(Pick(static_cast<unsigned>(tabs.Tabs().size())));
                Begin(dog, "tab " + std::to_string(tab) + " of " + name);
                Click(tabs, tabs.TabRect(tab).center());
                break;
            }
            default:
                Begin(dog, "click " + name);
                Activate(w);
                Click(w, w.rect().center());
                break;
        }
    }

    // ---- checking ------------------------------------------------------------------

    // A number the program shows as not-a-number or infinite, in any spelling.
    static bool ShowsNanOrInf(const std::string& text) {
        static const std::regex bad(R"((^|[^A-Za-z])[+-]?(nan|inf)(inity)?($|[^A-Za-z]))", std::regex::icase);
        return std::regex_search(text, bad);
    }

    static const std::string* OutputText(const plat::Control& c) {
        if (const auto* e = dynamic_cast<const plat::Edit*>(&c)) return &e->Text();
        if (c.Kind() == Kind::Label || c.Kind() == Kind::StaticText) return &c.caption;
        return nullptr;
    }

    void Snapshot() {
        before_.clear();
        for (const auto& view : p_.views->Views())
            for (const auto& component : view->Form().Components())
                if (const std::string* text = OutputText(*component)) before_[component.get()] = *text;
    }

    bool Check(const std::vector<std::string>& lines) {
        bool ok = true;
        auto fail = [&](const std::string& what) {
            ADD_FAILURE() << what << " after " << action_;
            ok = false;
        };
        static const std::regex mathBox(R"(^message: \w+: (DOMAIN|SING|OVERFLOW|UNDERFLOW|TLOSS) error$)");
        static const std::regex internal(R"(std::|basic_string|_M_|\bsto[dfil]l?\b|bad_|map::at|vector|substr)");
        if (const auto* e = dynamic_cast<const plat::Edit*>(typedInto_)) typed_.insert(e->Text());
        bool mathError = false;
        for (const std::string& line : lines) {
            if (std::regex_match(line, mathBox)) mathError = true;
            if (line.rfind("open:", 0) == 0 || line.rfind("print:", 0) == 0) fail("the monkey left the program: " + line);
            if (line.rfind("error:", 0) == 0 && (line.size() <= 7 || std::regex_search(line, internal)))
                fail("an internal error reached the user: " + line);
        }
        for (const auto& view : p_.views->Views()) {
            if (!view->Window().isVisible()) continue;
            for (const auto& component : view->Form().Components()) {
                const plat::Control& c = *component;
                if (!c.Showing()) continue;
                QWidget* w = view->WidgetOf(c);
                if (!w) continue;
                if (const auto* e = dynamic_cast<const plat::Edit*>(&c)) {
                    const QString seen = static_cast<QLineEdit*>(w)->text();
                    if (FromQt(seen) != e->Text())
                        fail(Describe(c) + " shows \"" + FromQt(seen) + "\", the model holds \"" + e->Text() + "\"");
                } else if (const auto* l = dynamic_cast<const plat::ComboBox*>(&c)) {
                    auto* combo = static_cast<QComboBox*>(w);
                    if (combo->isEditable() ? FromQt(combo->currentText()) != l->Text()
                                            : combo->currentIndex() != l->ItemIndex())
                        fail(Describe(c) + " shows \"" + FromQt(combo->currentText()) + "\", the model holds \"" +
                             l->Text() + "\"");
                } else if (const auto* b = dynamic_cast<const plat::CheckBox*>(&c)) {
                    if (static_cast<QCheckBox*>(w)->isChecked() != b->Checked()) fail(Describe(c) + " tick differs");
                } else if (const auto* r = dynamic_cast<const plat::RadioGroup*>(&c)) {
                    const auto& buttons = static_cast<RadioGroupBox*>(w)->Buttons();
                    for (size_t i = 0; i < buttons.size(); ++i)
                        if (buttons[i]->isChecked() != (static_cast<int>(i) == r->ItemIndex()))
                            fail(Describe(c) + " checks another button than the model's " + std::to_string(r->ItemIndex()));
                } else if (const auto* t = dynamic_cast<const plat::TabControl*>(&c)) {
                    if (static_cast<TabStrip*>(w)->Current() != t->TabIndex()) fail(Describe(c) + " shows another tab");
                } else if (const auto* k = dynamic_cast<const plat::TrackBar*>(&c)) {
                    if (static_cast<QSlider*>(w)->value() != k->Position()) fail(Describe(c) + " sits elsewhere");
                }
                if (!w->isVisible()) fail(Describe(c) + " is shown in the model only");
                bool usable = true;
                for (const plat::Control* up = &c; up; up = up->Parent()) usable = usable && up->enabled;
                if (w->isEnabled() != (usable && view->Form().enabled)) fail(Describe(c) + " enabled state differs");
            }
        }
        // A result that became not-a-number or infinite in this action, shown or not,
        // comes with the math-error box.
        if (mathError) return ok;
        for (const auto& view : p_.views->Views())
            for (const auto& component : view->Form().Components()) {
                const std::string* text = OutputText(*component);
                if (!text || !ShowsNanOrInf(*text) || component.get() == typedInto_) continue;
                if (const auto* e = dynamic_cast<const plat::Edit*>(component.get()); e && !e->readOnly) {
                    // A field the user typed into may show what was typed, here or copied
                    // elsewhere by a button; only a value the program wrote counts.
                    static const std::regex whole(R"(^\s*[+-]?(nan|inf)(inity)?($|[^A-Za-z]))", std::regex::icase);
                    if (!std::regex_search(*text, whole) || typed_.count(*text)) continue;
                }
                const auto before = before_.find(component.get());
                if (before == before_.end() || before->second != *text)
                    fail(Describe(*component) + " shows \"" + *text + "\" with no math-error box");
            }
        return ok;
    }

    Program& p_;
    std::mt19937 rng_;
    std::string action_;
    std::map<const plat::Control*, std::string> before_;
    const plat::Control* typedInto_ = nullptr;
    std::set<std::string> typed_;  // every text a field held after the user typed into it
};

TEST(QtMonkey, NoInputCrashesHangsOrDesynchronisesTheWindows) {
    const std::terminate_handler previous = std::set_terminate([] {
        std::fprintf(stderr, "monkey: terminated during: %s\n", gAction.c_str());
        std::abort();
    });
    for (int signal : {SIGSEGV, SIGFPE, SIGBUS})
        std::signal(signal, [](int) {
            std::fprintf(stderr, "monkey: crashed during: %s\n", gAction.c_str());
            std::_Exit(1);
        });
    Watchdog dog;
    const std::vector<unsigned> seeds = {1u, 7u, 2026u, 424242u};
    for (unsigned seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The last seed runs under a locale whose decimal mark is the comma.
        const bool comma = seed == seeds.back();
        Program p(false, comma ? "," : ".");
        if (comma) {
            EXPECT_EQ(p.model->Form1().Label165.caption, "1");
        }
        p.View("Form1").Window().activateWindow();
        Monkey monkey(p, seed);
        for (int step = 0; step < 700; ++step) {
            if (!monkey.Step(dog)) {
                ADD_FAILURE() << "seed " << seed << " step " << step;
                break;
            }
        }
        dog.Start("closing seed " + std::to_string(seed));
    }
    std::set_terminate(previous);
    for (int signal : {SIGSEGV, SIGFPE, SIGBUS}) std::signal(signal, SIG_DFL);
}

}  // namespace
}  // namespace qtfe::testing
