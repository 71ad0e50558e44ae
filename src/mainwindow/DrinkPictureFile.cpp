// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/DrinkPictureFile.h"

#include "exchange/DrinkPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace {

// Larger files are not read at all: no photograph of a drink needs more.
constexpr qint64 kLargestSource = 32 * 1024 * 1024;
// Nor are pictures that would take more than this many pixels to decode.
constexpr qint64 kMostSourcePixels = 64 * 1024 * 1024;

} // namespace

QString drinkPictureFilter()
{
    return QStringLiteral("Pictures (*.jpg *.jpeg *.png *.gif *.webp *.bmp)");
}

std::optional<QByteArray> drinkPictureFromFile(const QString &path, QString *reason)
{
    QFile file(path);
    // Each failure writes its reason, which names the path, and returns nothing.
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // The size is checked before anything is read, so a file over 32 MB (33,554,432 bytes) is
    // never loaded.
    if (file.size() > kLargestSource) {
        *reason = QStringLiteral("%1 is larger than a drink's picture can be (32 MB).").arg(path);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // A file the exchange already takes is returned byte for byte, never decoded or encoded again.
    if (DrinkPicture::isAcceptable(bytes))
        return bytes;

    QBuffer source;
    source.setData(bytes);
    QImageReader reader(&source);
    // The reader takes the dimensions from the file's header without decoding; 64 × 1024 × 1024 is
    // 67,108,864 pixels, so 8192 × 8192 passes and 8193 × 8192 is refused. A size the header does
    // not give is invalid and skips this check.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMostSourcePixels) {
        *reason = QStringLiteral("%1 has more pixels than a drink's picture can have.").arg(path);
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        *reason = QStringLiteral("%1 is not a picture Pourwell can read.").arg(path);
        return std::nullopt;
    }
    // Tries sides of 1024, 512, 256 and 128 pixels, four tries, each scaled from the decoded
    // picture, at JPEG quality 85; the first result the exchange accepts is returned.
    for (int side = 1024; side >= 128; side /= 2) {
        // A picture already within the side is encoded at its own size.
        const QImage scaled = image.width() > side || image.height() > side
            ? image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : image;
        QByteArray jpeg;
        QBuffer out(&jpeg);
        out.open(QIODevice::WriteOnly);
        if (scaled.save(&out, "JPEG", 85) && DrinkPicture::isAcceptable(jpeg))
            return jpeg;
    }
    *reason = QStringLiteral("%1 cannot be made small enough for a drink's picture.").arg(path);
    return std::nullopt;
}
