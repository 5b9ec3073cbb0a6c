/*
 * Paints a picture scaled to the control and passes mouse presses on as a signal. The scaled copy
 * is kept in stretched_: SetPicture and resizeEvent empty it, and the next paintEvent makes it
 * again, so repaints in between only draw.
 */
#include "Platform/PictureBox.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include "Platform/Pictures.h"

namespace Platform {
namespace {

// Assistive technology meets a picture as a graphic, named by its accessible name.
QAccessibleInterface* PictureAccessibility(const QString& className, QObject* object) {
    if (className == QLatin1String(PictureBox::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // A static initialiser runs once, so later boxes do not install the factory again.
    static const bool accessible = (QAccessible::installFactory(&PictureAccessibility), true);
    (void)accessible;
    // Tells Qt that paintEvent covers the whole control, so the case without a picture must fill
    // the background itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    stretched_ = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // On a scaled screen the control has more device pixels than logical ones: stretch to those.
    const QSize devicePixels = size() * devicePixelRatioF();
    // Also catches a change of pixel ratio without a resize: a 100 x 80 control going from ratio 1
    // to 2 needs a 200 x 160 copy.
    if (stretched_.size() != devicePixels) {
        stretched_ = StretchToControl(picture_, devicePixels);
        stretched_.setDevicePixelRatio(devicePixelRatioF());
    }
    painter.drawImage(QPoint(0, 0), stretched_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    stretched_ = QImage();
    QWidget::resizeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(event->button(), static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
    QWidget::mousePressEvent(event);
}

}  // namespace Platform
