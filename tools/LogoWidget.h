#pragma once

#include <QWidget>

// The program's logo, 473 × 279, drawn as vector shapes and text so that it
// stays sharp at any screen scale.
class LogoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LogoWidget(QWidget *parent = nullptr);

    static constexpr int Width = 473;
    static constexpr int Height = 279;

Q_SIGNALS:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
