#include "bench/startup/widget_tree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextStream>
#include <QToolButton>
#include <functional>
#include <map>

#include "qt_frontend/control_widgets.h"
#include "qt_frontend/pictures.h"
#include "qt_frontend/style_palettes.h"
#include "qt_frontend/tab_strip.h"

namespace bench {

namespace {

// One line per widget, tab-separated, in this order.
enum Column { kId, kParent, kKind, kX, kY, kWidth, kHeight, kFamily, kPixels, kPoints, kBold, kUnderline,
              kColours, kFilled, kEnabled, kText, kState, kColumns };

QString Escaped(QString text) { return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n")).replace(u'\t', u' '); }

QString Unescaped(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) out += text[++i] == u'n' ? QChar(u'\n') : text[i];
        else out += text[i];
    }
    return out;
}

QStringList ItemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

// The kind, text and state of `w`; leaves draw their own insides, other kinds may hold
// the program's controls (a label can be a panel).
struct Described {
    QString kind = QStringLiteral("widget"), text;
    QStringList state;
    bool leaf = false;
};

Described Describe(QWidget& w) {
    Described d;
    auto set = [&d](const char* kind, QString text, QStringList state = {}, bool leaf = true) {
        d = {QString::fromLatin1(kind), std::move(text), std::move(state), leaf};
    };
    if (auto* p = dynamic_cast<qtfe::PictureBox*>(&w)) {
        if (p->Picture().empty()) set("label", p->text(), {QString::number(int(p->alignment()))}, false);
        else set("picture", QString::fromStdString(p->Picture()), {QString::number(p->Stretched())});
    } else if (auto* t = dynamic_cast<qtfe::TabStrip*>(&w)) set("tabs", t->Tabs().join(u'|'), {}, false);
    else if (auto* g = qobject_cast<QGroupBox*>(&w)) set("group", g->title(), {}, false);
    else if (auto* r = qobject_cast<QRadioButton*>(&w)) set("radio", r->text(), {QString::number(r->isChecked())});
    else if (auto* c = qobject_cast<QCheckBox*>(&w)) set("check", c->text(), {QString::number(c->isChecked())});
    else if (auto* b = qobject_cast<QPushButton*>(&w)) set("button", b->text());
    else if (auto* b = qobject_cast<QToolButton*>(&w)) set("toolbutton", b->text());
    else if (auto* e = qobject_cast<QLineEdit*>(&w))
        set("edit", e->text(), {QString::number(e->isReadOnly()), QString::number(e->hasFrame()), QString::number(int(e->alignment()))});
    else if (auto* c = qobject_cast<QComboBox*>(&w)) set("combo", ItemsOf(*c).join(u'|'), {QString::number(c->currentIndex())});
    else if (auto* m = qobject_cast<QMenuBar*>(&w)) {
        QStringList titles;
        for (const QAction* a : m->actions()) titles << a->text();
        set("menu", titles.join(u'|'));
    } else if (auto* p = qobject_cast<QProgressBar*>(&w))
        set("progress", {}, {QString::number(p->value()), QString::number(p->isTextVisible())});
    else if (qobject_cast<QPlainTextEdit*>(&w)) set("memo", {});
    else if (auto* l = qobject_cast<QLabel*>(&w)) set("label", l->text(), {QString::number(int(l->alignment()))}, false);
    return d;
}

// A picture drawn the way the program draws its pictures, the first time it is painted.
class PlainPicture : public QWidget {
public:
    PlainPicture(std::string name, bool stretch, QWidget* parent) : QWidget(parent), name_(std::move(name)), stretch_(stretch) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, qtfe::CachedPicture(name_, size(), stretch_)); }

private:
    std::string name_;
    bool stretch_;
};

QWidget* Make(const QString& kind, const QString& text, const QStringList& state, QWidget* parent) {
    auto flag = [&state](int i) { return i < state.size() && state[i] == u'1'; };
    auto number = [&state](int i) { return i < state.size() ? state[i].toInt() : 0; };
    if (kind == u"picture") return new PlainPicture(text.toStdString(), flag(0), parent);
    if (kind == u"tabs") {
        auto* tabs = new QTabWidget(parent);
        for (const QString& title : text.split(u'|')) tabs->addTab(new QWidget, title);
        return tabs;
    }
    if (kind == u"group") return new QGroupBox(text, parent);
    if (kind == u"radio" || kind == u"check") {
        QAbstractButton* b = kind == u"radio" ? static_cast<QAbstractButton*>(new QRadioButton(text, parent)) : new QCheckBox(text, parent);
        b->setChecked(flag(0));
        return b;
    }
    if (kind == u"button") return new QPushButton(text, parent);
    if (kind == u"toolbutton") {
        auto* b = new QToolButton(parent);
        b->setText(text);
        return b;
    }
    if (kind == u"edit") {
        auto* e = new QLineEdit(text, parent);
        e->setReadOnly(flag(0));
        e->setFrame(flag(1));
        e->setAlignment(Qt::Alignment(number(2)));
        return e;
    }
    if (kind == u"combo") {
        auto* c = new QComboBox(parent);
        c->addItems(text.split(u'|'));
        c->setCurrentIndex(number(0));
        return c;
    }
    if (kind == u"menu") {
        auto* m = new QMenuBar(parent);
        for (const QString& title : text.split(u'|')) m->addMenu(title)->addAction(QStringLiteral("Item"));
        return m;
    }
    if (kind == u"progress") {
        auto* p = new QProgressBar(parent);
        p->setValue(number(0));
        p->setTextVisible(flag(1));
        return p;
    }
    if (kind == u"memo") return new QPlainTextEdit(parent);
    if (kind == u"label") {
        auto* l = new QLabel(text, parent);
        l->setAlignment(Qt::Alignment(number(0)));
        return l;
    }
    return new QWidget(parent);
}

}  // namespace

bool WriteWidgetTree(QWidget& window, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&file);
    out << "#style\t" << QString::fromStdString(qtfe::CurrentStyle()) << '\n';
    int next = 0;
    const std::function<void(QWidget&, int)> write = [&](QWidget& w, int parent) {
        const int id = next++;
        const Described d = Describe(w);
        const QFont font = w.font();
        const QPalette& p = w.palette();
        const QString colours = w.testAttribute(Qt::WA_SetPalette)
                                    ? QStringList{p.color(QPalette::WindowText).name(), p.color(QPalette::Text).name(),
                                                  p.color(QPalette::Window).name(), p.color(QPalette::Base).name()}.join(u',')
                                    : QStringLiteral("-");
        out << id << '\t' << parent << '\t' << d.kind << '\t' << w.x() << '\t' << w.y() << '\t' << w.width() << '\t'
            << w.height() << '\t' << font.family() << '\t' << font.pixelSize() << '\t' << font.pointSizeF() << '\t'
            << int(font.bold()) << '\t' << int(font.underline()) << '\t' << colours << '\t' << int(w.autoFillBackground())
            << '\t' << int(w.isEnabled()) << '\t' << Escaped(d.text) << '\t' << d.state.join(u',') << '\n';
        if (d.leaf) return;
        for (QObject* child : w.children())
            if (auto* c = qobject_cast<QWidget*>(child); c && !c->isWindow() && c->isVisibleTo(&window)) write(*c, id);
    };
    write(window, -1);
    out << "#size\t" << window.width() << '\t' << window.height() << '\n';
    out.flush();
    return file.error() == QFile::NoError;
}

QWidget* BuildWidgetTree(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    std::map<int, QWidget*> built;
    QWidget* window = nullptr;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = line.split(u'\t');
        if (c[0] == u"#style" && c.size() > 1) qtfe::ApplyStyle(c[1].toStdString());
        if (c[0] == u"#size" && c.size() > 2 && window) window->resize(c[1].toInt(), c[2].toInt());
        if (c[0].startsWith(u'#') || c.size() < kColumns) continue;
        QWidget* parent = built.count(c[kParent].toInt()) ? built[c[kParent].toInt()] : nullptr;
        QWidget* w = Make(c[kKind], Unescaped(c[kText]), c[kState].split(u','), parent);
        if (!window) window = w;
        w->setGeometry(c[kX].toInt(), c[kY].toInt(), c[kWidth].toInt(), c[kHeight].toInt());
        QFont font(c[kFamily]);
        if (c[kPixels].toInt() > 0) font.setPixelSize(c[kPixels].toInt());
        else font.setPointSizeF(c[kPoints].toDouble());
        font.setBold(c[kBold] == u"1");
        font.setUnderline(c[kUnderline] == u"1");
        w->setFont(font);
        if (c[kColours] != u"-") {
            const QStringList colour = c[kColours].split(u',');
            QPalette palette = w->palette();
            const QPalette::ColorRole roles[] = {QPalette::WindowText, QPalette::Text, QPalette::Window, QPalette::Base};
            for (int i = 0; i < 4 && i < colour.size(); ++i) palette.setColor(roles[i], QColor(colour[i]));
            w->setPalette(palette);
        }
        w->setAutoFillBackground(c[kFilled] == u"1");
        w->setEnabled(c[kEnabled] == u"1");
        built[c[kId].toInt()] = w;
    }
    return window;
}

}  // namespace bench
