// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/StaticExport.h"

#include "exchange-service/DownloadPage.h"
#include "exchange-service/ExchangeData.h"
#include "exchange-service/UpdateList.h"
#include "exchange/ExchangeProtocol.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

void writeWhole(const QString &folder, const QString &relativePath, const QByteArray &content)
{
    const QString path = QDir(folder).filePath(relativePath);
    // Creates every missing folder above the file, e.g. the pictures folder when the first picture
    // is written.
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw ExchangeDataError(QStringLiteral("The folder %1 cannot be created.").arg(QFileInfo(path).path()));
    // QSaveFile writes a temporary file beside the target and renames it on commit(); a failed
    // open, a short write or a failed commit throws with the path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw ExchangeDataError(QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString()));
}

QString withoutSlash(const char *path)
{
    // Drops the first character so the protocol path joins under folder as a relative path.
    return QString::fromLatin1(path).mid(1);
}

} // namespace

int exportStatic(ExchangeData &data, const QString &folder)
{
    // Pictures, then files, then the list: nothing is named before it is there.
    for (const QString &name : data.pictureNames()) {
        // A picture the store does not return is skipped.
        if (const std::optional<QByteArray> picture = data.picture(name))
            writeWhole(folder, withoutSlash(ExchangeProtocol::kPicturePrefix) + name, *picture);
    }
    // With no date, every published file is listed; the same list feeds both the drink files and
    // the update list.
    const QList<ExchangeData::PublishedFile> files = data.filesAfter(std::nullopt);
    int written = 0;
    for (const ExchangeData::PublishedFile &file : files) {
        // Names are checked when they are published; checked again, as they become paths here.
        const std::optional<QByteArray> content = data.fileContent(file.name);
        // A file whose name fails the check, or whose content is missing, is skipped and not
        // counted.
        if (!ExchangeProtocol::isSafeFileName(file.name) || !content)
            continue;
        writeWhole(
            folder, withoutSlash(ExchangeProtocol::kDrinkFilePrefix) + file.name + QStringLiteral(".xml"), *content);
        ++written;
    }
    writeWhole(folder, withoutSlash(ExchangeProtocol::kCheckInternetPath), "0");
    writeWhole(folder, withoutSlash(ExchangeProtocol::kVersionPath), ExchangeProtocol::currentVersionText().toUtf8());
    writeWhole(folder, QStringLiteral("CP/GetDrinkUpdates.xml"), updateListDocument(files));
    writeWhole(folder, withoutSlash(ExchangeProtocol::kDownloadPagePath), downloadPage());
    return written;
}
