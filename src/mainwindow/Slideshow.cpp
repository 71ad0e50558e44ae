// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/Slideshow.h"

#include "appearance/PictureList.h"
#include "appearance/WindowParts.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kInchesPerMeter = 0.0254;
constexpr double kFallbackDpi = 96;

// How many twips a length of pixels spans at the given dots per meter, or at fallbackDpi when the picture
// does not say.
double pixelsToTwips(int pixels, int dotsPerMeter, double fallbackDpi)
{
    return Twips::fromPixels(pixels, dotsPerMeter > 0 ? dotsPerMeter * kInchesPerMeter : fallbackDpi);
}

// The picture's own size, from its pixels and the resolution it was made for.
QSizeF ownSizeInTwips(const QImage &image, double fallbackDpi)
{
    return { pixelsToTwips(image.width(), image.dotsPerMeterX(), fallbackDpi),
        pixelsToTwips(image.height(), image.dotsPerMeterY(), fallbackDpi) };
}

} // namespace

struct Slideshow::Picture {
    QString path;
    QImage image;
};

Slideshow::Slideshow(QLabel *image, const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_image(image)
    , m_dataFolder(dataFolder)
    , m_timer(new QTimer(this))
    , m_random([] { return QRandomGenerator::global()->generateDouble(); })
{
    m_timer->setObjectName(QStringLiteral("SlideShowTimer"));
    m_timer->setInterval(kIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &Slideshow::tick);
}

QSize Slideshow::areaPixels(double dpi)
{
    return { qRound(kAreaWidthTwips * dpi / Twips::kPerInch), qRound(kAreaHeightTwips * dpi / Twips::kPerInch) };
}

void Slideshow::LoadPictureList()
{
    const QString file = QDir(m_dataFolder).filePath(QStringLiteral("custom.dat"));
    m_listExists = QFileInfo::exists(file);
    m_entries = ::LoadPictureList(m_dataFolder, file);
}

void Slideshow::setEntries(const QStringList &entries)
{
    m_entries = entries;
    m_listExists = true;
}

void Slideshow::ShowRandomPicture()
{
    m_timer->start();
    const QString entry = chooseEntry();
    if (entry.isEmpty()) {
        showNothing();
        return;
    }
    Picture picture;
    if (load(entry, &picture))
        show(picture);
}

void Slideshow::tick()
{
    // An empty list loads an empty picture; a picture that can't be read keeps the one on show.
    const QString entry = chooseEntry();
    if (entry.isEmpty()) {
        showNothing();
        return;
    }
    Picture picture;
    if (!load(entry, &picture))
        return;
    m_displayTwips = shrinkToArea(ownSizeInTwips(picture.image, screenDpi()));
    show(picture);
}

void Slideshow::setRandom(std::function<double()> random)
{
    m_random = std::move(random);
}

QSizeF Slideshow::shrinkToArea(QSizeF pictureTwips)
{
    // A size that no number of steps brings down is taken as filling the area.
    if (!std::isfinite(pictureTwips.width()) || !std::isfinite(pictureTwips.height()))
        return { kAreaWidthTwips, kAreaHeightTwips };
    while (pictureTwips.width() > kAreaWidthTwips || pictureTwips.height() > kAreaHeightTwips)
        pictureTwips *= 0.95;
    return pictureTwips;
}

QString Slideshow::chooseEntry() const
{
    if (m_entries.isEmpty())
        return {};
    const auto index = static_cast<qsizetype>(m_random() * static_cast<double>(m_entries.size()));
    return m_entries.at(std::clamp<qsizetype>(index, 0, m_entries.size() - 1));
}

bool Slideshow::load(const QString &entry, Picture *picture) const
{
    if (entry.isEmpty())
        return false;
    QString path = resolvePicturePath(m_dataFolder, entry);
    if (!QFileInfo::exists(path))
        path = resolvePicturePath(m_dataFolder, m_dataFolder + QStringLiteral("\\images\\filenotfound.jpg"));
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return false;
    *picture = { path, std::move(image) };
    return true;
}

void Slideshow::show(const Picture &picture)
{
    const double dpi = screenDpi();
    const QSize size(qMax(1, qRound(m_displayTwips.width() * dpi / Twips::kPerInch)),
        qMax(1, qRound(m_displayTwips.height() * dpi / Twips::kPerInch)));
    const qreal ratio = m_image->devicePixelRatioF();
    QPixmap pixmap
        = QPixmap::fromImage(picture.image.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    m_image->setPixmap(pixmap);
    m_currentPicture = picture.path;
}

void Slideshow::showNothing()
{
    // Without a list file at all the picture on show stays; a list that exists but is empty shows nothing.
    if (!m_listExists)
        return;
    m_image->clear();
    m_currentPicture.clear();
}

double Slideshow::screenDpi() const
{
    const QScreen *screen = m_image->screen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 0;
    return dpi > 0 ? dpi : kFallbackDpi;
}
