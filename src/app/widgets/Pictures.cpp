/*
 * Paints the program's pictures with QPainter: small tool images, lamps, animation frames and the
 * program icon. The tool images and frames start from a shared transparent pixmap sized for the
 * screen, and the lamps share one shaded disc. The program icon is painted into a QImage instead,
 * at a pixel size given by the caller, and is repeated at several sizes for the window icon.
 */
#include "Pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace vardex {

namespace {

// A transparent picture of w x h logical pixels, drawn at the screen's pixel ratio so that nothing is
// blurred on a high-density display; painters on it work in logical pixels.
QPixmap blank(int w = 16, int h = 16)
{
    // The ratio falls back to 1 when there is no application object. At 1.25 a 30 x 32 picture
    // takes 38 x 40 device pixels, since 37.5 is rounded up.
    const qreal ratio = qMax<qreal>(1.0, qApp ? qApp->devicePixelRatio() : 1.0);
    QPixmap pm(qCeil(w * ratio), qCeil(h * ratio));
    pm.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents, so it must be cleared before anything is painted on it.
    pm.fill(Qt::transparent);
    return pm;
}

QPixmap lamp(const QColor& centre, const QColor& rim)
{
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient starts at (6, 6) while the disc is centred on (8, 8), which puts the bright
    // spot at the upper left. Beyond 8 units from that point, at the lower right, the plain rim
    // colour continues.
    QRadialGradient g(QPointF(6, 6), 8);
    g.setColorAt(0, centre.lighter(160));
    g.setColorAt(0.6, centre);
    g.setColorAt(1, rim);
    p.setBrush(g);
    p.setPen(QPen(rim.darker(150), 1));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return pm;
}

QPixmap drawn(int index)
{
    QPixmap pm = blank();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen ink(QColor(40, 40, 40), 1.2);
    p.setPen(ink);
    switch (index) {
    case 0: // cut: scissors
        p.drawEllipse(QRectF(2, 10, 4, 4));
        p.drawEllipse(QRectF(10, 10, 4, 4));
        p.drawLine(QPointF(5, 10), QPointF(11, 2));
        p.drawLine(QPointF(11, 10), QPointF(5, 2));
        break;
    case 1: // copy: two sheets
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 2, 8, 9));
        // Drawn second, the white fill of this sheet covers the corner of the first one.
        p.drawRect(QRectF(6, 5, 8, 9));
        break;
    case 2: // paste: clipboard
        p.setBrush(QColor(200, 160, 90));
        p.drawRect(QRectF(3, 3, 10, 12));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 1.5, 6, 3));
        break;
    case 6: // new: sheet with folded corner
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(3, 1), QPointF(10, 1), QPointF(13, 4), QPointF(13, 15), QPointF(3, 15)}));
        p.drawLine(QPointF(10, 1), QPointF(10, 4));
        p.drawLine(QPointF(10, 4), QPointF(13, 4));
        break;
    case 7: // open: folder
        p.setBrush(QColor(235, 200, 80));
        p.drawPolygon(
            QPolygonF({QPointF(1, 4), QPointF(6, 4), QPointF(7, 6), QPointF(15, 6), QPointF(14, 14), QPointF(1, 14)}));
        break;
    case 8: // save: disk
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(QRectF(2, 2, 12, 12));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 2, 8, 5));
        break;
    case 15: // chip
        p.setBrush(QColor(50, 50, 50));
        p.drawRect(QRectF(4, 3, 8, 10));
        // Runs for y = 4, 7 and 10, giving three pins on each side.
        for (int y = 4; y <= 12; y += 3) {
            p.drawLine(QPointF(2, y), QPointF(4, y));
            p.drawLine(QPointF(12, y), QPointF(14, y));
        }
        break;
    case 16: { // telephone handset
        QPainterPath path;
        path.moveTo(3, 3);
        path.cubicTo(1, 9, 7, 15, 13, 13);
        p.setPen(QPen(QColor(30, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        break;
    }
    case 18: // clock
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(8, 8), QPointF(8, 4));
        p.drawLine(QPointF(8, 8), QPointF(11, 9));
        break;
    case kImageRedLamp:
        // The lamps are complete pictures of their own, so the blank one prepared above is
        // dropped.
        return lamp(QColor(220, 30, 30), QColor(120, 0, 0));
    case kImageGreenLamp:
        return lamp(QColor(40, 210, 60), QColor(0, 100, 20));
    case kImageGreyLamp:
        return lamp(QColor(160, 160, 160), QColor(90, 90, 90));
    // A number without a picture, such as 3, gives an empty square rather than a null pixmap.
    default:
        p.drawRect(QRectF(2, 2, 12, 12));
        break;
    }
    return pm;
}

} // namespace

QPixmap toolPixmap(int index)
{
    return drawn(index);
}

QIcon toolImage(int index)
{
    return QIcon(drawn(index));
}

QList<QPixmap> onlineAnimationFrames()
{
    QList<QPixmap> frames;
    for (int i = 0; i < 7; ++i) {
        QPixmap pm = blank(30, 32);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 70, 140), 2));
        p.drawEllipse(QRectF(3, 4, 24, 24));
        // Each frame turns the beam by a seventh of a circle, about 51.4 degrees. An eighth frame
        // would equal the first, so the strip loops without a jump.
        const double angle = i * 2.0 * M_PI / 7.0;
        const QPointF centre(15, 16);
        p.setPen(QPen(QColor(0, 150, 60), 3, Qt::SolidLine, Qt::RoundCap));
        // The cosine is negated because y grows downwards. Frame 0 ends at (15, 6), straight up,
        // and frame 1 near (22.8, 9.8), so the beam turns clockwise.
        p.drawLine(centre, centre + QPointF(10 * qSin(angle), -10 * qCos(angle)));
        p.setBrush(QColor(0, 70, 140));
        p.drawEllipse(centre, 2.5, 2.5);
        frames.append(pm);
    }
    return frames;
}

QImage drawProgramIcon(int size)
{
    // The shapes of packaging/vardex.svg on its 32-unit grid, drawn at any size.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are in the 32-unit grid. At size 64 the factor is 2 and the tile
    // spans pixels 4 to 60; pen widths scale too.
    p.scale(size / 32.0, size / 32.0);
    p.setBrush(QColor(0, 70, 140));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF v[] = {QPointF(9, 9), QPointF(16, 24), QPointF(23, 9)};
    p.drawPolyline(v, 3);
    return image;
}

QIcon programIcon()
{
    QIcon icon;
    // Every size is painted afresh instead of being scaled from one bitmap, which keeps the edges
    // sharp.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(drawProgramIcon(size)));
    return icon;
}

} // namespace vardex
