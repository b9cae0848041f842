#pragma once

#include <QColor>
#include <QWidget>

// A small field filled with a colour and a thin grey border. A click (press
// and release that began on it) reports clicked; the owner chooses a colour
// and sets it. setColour reports colourChanged when the colour changes.
class ColourSwatch : public QWidget
{
    Q_OBJECT

public:
    explicit ColourSwatch(QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

signals:
    void clicked();
    void colourChanged(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_colour = Qt::white;
    bool m_pressed = false;
};

// Asks for a swatch's colour and sets it; a cancel leaves it as it was.
void PickSwatchColour(ColourSwatch &swatch, const QString &prompt);
