#pragma once
// The picture control: shows a picture stretched to its own size and reports mouse presses in
// its own coordinates.

#include <QImage>
#include <QWidget>

namespace Platform {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

signals:
    void MouseDown(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QImage stretched_;  // the picture at the control's size, made again only when either changes
};

}  // namespace Platform
