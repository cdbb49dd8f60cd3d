#include "qt_frontend/pictures.h"

#include <QByteArray>
#include <QPainter>
#include <optional>

#include "platform/resources.h"

#if MARVANE_HAVE_QTSVG
#include <QSvgRenderer>
#endif

namespace qtfe {

namespace {

bool IsSvg(const std::string& name) { return name.size() >= 4 && name.compare(name.size() - 4, 4, ".svg") == 0; }

QPixmap Placeholder(QSize box) {
    QPixmap pixmap(box);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
    p.drawRect(QRect(QPoint(0, 0), box).adjusted(0, 0, -1, -1));
    return pixmap;
}

QPixmap Blank(QSize box) {
    QPixmap pixmap(box);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

std::optional<QPixmap> DrawSvg([[maybe_unused]] const QByteArray& bytes, [[maybe_unused]] QSize box,
                               [[maybe_unused]] bool stretch) {
#if MARVANE_HAVE_QTSVG
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) return std::nullopt;
    QPixmap pixmap = Blank(box);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QSize natural = renderer.defaultSize().isValid() ? renderer.defaultSize() : box;
    renderer.render(&p, QRectF(QPointF(0, 0), stretch ? QSizeF(box) : QSizeF(natural)));
    return pixmap;
#else
    return std::nullopt;
#endif
}

std::optional<QPixmap> DrawBitmap(const QByteArray& bytes, QSize box, bool stretch) {
    QPixmap image;
    if (!image.loadFromData(bytes)) return std::nullopt;
    if (stretch) return image.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = Blank(box);
    QPainter p(&pixmap);
    p.drawPixmap(0, 0, image);
    return pixmap;
}

}  // namespace

QPixmap RenderPicture(const std::string& name, QSize box, bool stretch) {
    if (box.isEmpty()) return QPixmap();
    std::optional<QPixmap> drawn;
    try {
        const std::string& bytes = plat::LoadResource(name);
        const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
        drawn = IsSvg(name) ? DrawSvg(data, box, stretch) : DrawBitmap(data, box, stretch);
    } catch (...) {
        // A missing or damaged resource: the placeholder shows where it belongs.
    }
    return drawn ? *drawn : Placeholder(box);
}

}  // namespace qtfe
