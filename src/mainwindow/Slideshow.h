// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QStringList>

#include <functional>

class QImage;
class QLabel;
class QTimer;

// The picture area of the main window: every 8 seconds it shows a picture picked at random from the picture list,
// at the picture's own size, shrunk to fit the area when it is larger.
class Slideshow : public QObject
{
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 8000;
    // The picture area, in twips (1/1440 inch).
    static constexpr double kAreaWidthTwips = 3735;
    static constexpr double kAreaHeightTwips = 2295;

    Slideshow(QLabel *image, const QString &dataFolder, QObject *parent = nullptr);

    // Fills the list from the picture list file in the data folder; a missing file gives an empty list.
    void LoadPictureList();
    QStringList entries() const { return m_entries; }
    void setEntries(const QStringList &entries);

    // Starts the slideshow and shows a first picture stretched to the area's current size.
    void ShowRandomPicture();

    // The source of random numbers r with 0 <= r < 1 that pick the pictures.
    void setRandom(std::function<double()> random);

    // The file of the picture on show; empty before the first picture.
    QString currentPicture() const { return m_currentPicture; }

    // The picture area in pixels at the given dots per inch.
    static QSize areaPixels(double dpi);

    // Shrinks a size in 5% steps, keeping its proportions, until it fits the area; a size that fits stays.
    static QSizeF shrinkToArea(QSizeF pictureTwips);

public slots:
    // Shows the next random picture at its own size, shrunk to fit.
    void tick();

private:
    struct Picture;

    QString chooseEntry() const;
    // The picture for an entry, the fallback picture for a missing file, nothing for a file that can't be read.
    bool load(const QString &entry, Picture *picture) const;
    void show(const Picture &picture);
    void showNothing();
    double screenDpi() const;

    QLabel *m_image;
    QString m_dataFolder;
    QTimer *m_timer;
    QStringList m_entries;
    bool m_listExists = false;
    std::function<double()> m_random;
    QString m_currentPicture;
    // The size the next picture from ShowRandomPicture is stretched to: the area until a tick sizes it.
    QSizeF m_displayTwips { kAreaWidthTwips, kAreaHeightTwips };
};
