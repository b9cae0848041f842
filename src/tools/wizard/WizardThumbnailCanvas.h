#pragma once
// The thumbnail of the item a wizard window is shown for: the item's row
// picture, centred and drawn at its own size, or "Creating Thumbnail.."
// while the item has none yet. The picture is made by the item's thumbnail
// maker (the opener of the wizard starts it); while it is missing and the
// canvas is shown, the canvas looks again four times a second.

#include <QTimer>
#include <QWidget>

#include <memory>

class batchObject;

class WizardThumbnailCanvas final : public QWidget
{
public:
    explicit WizardThumbnailCanvas(QWidget *parent = nullptr);

    void SetItem(const std::shared_ptr<batchObject> &item);
    // Centred: false draws the picture at the top-left corner.
    void SetCentred(bool centred) { m_centred = centred; }
    bool ShowsPicture() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::weak_ptr<batchObject> m_item;
    QTimer m_look;
    bool m_centred = true;
};
