#pragma once
// For the start-up benchmark's child processes: once the window named `windowName`
// has painted for the first time (its widgets drawn and the result flushed), "painted"
// and the peak resident memory in kB go to standard output and the process ends at
// once. The parent times the process from its start to that line. The peak is read
// here: a spawned child's resource usage would also count its parent's memory.
// `atPaint`, when given, sees the painted window before the end.
#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

class FirstPaintExit : public QObject {
public:
    explicit FirstPaintExit(QString windowName, std::function<void(QWidget&)> atPaint = {})
        : name_(std::move(windowName)), atPaint_(std::move(atPaint)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint && object->isWidgetType()) {
            if (static_cast<QWidget*>(object)->window()->objectName() == name_) painted_ = true;
            return false;
        }
        if (type != QEvent::Expose && type != QEvent::UpdateRequest) return false;
        QWidget* window = object->isWindowType() ? Watched(static_cast<QWindow*>(object)) : nullptr;
        if (!window) return false;
        // The window's own handling paints its widgets and flushes them; then the end.
        const bool handled = static_cast<QObject*>(object)->event(event);
        if (painted_) {
            if (atPaint_) atPaint_(*window);
            std::printf("painted %ld\n", PeakKb());
            std::fflush(stdout);
            // Nothing after the first paint is measured; the process state is left as it is.
            std::_Exit(0);
        }
        return handled;
    }

private:
    QWidget* Watched(const QWindow* window) const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == window) return w->objectName() == name_ ? w : nullptr;
        return nullptr;
    }
    static long PeakKb() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
        return 0;
    }
    QString name_;
    std::function<void(QWidget&)> atPaint_;
    bool painted_ = false;
};
