// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/PictureList.h"

#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// An entry starting with this backslash-delimited prefix is relative to the data folder.
// LoadPictureList prefixes such entries, and commit writes its own entries in this form.
const QString kRelativePrefix = QStringLiteral("\\Images\\");

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString decodeListFile(const QByteArray &bytes)
{
    // UTF-8 is tried first. Any invalid sequence makes the whole file read as Latin-1, which maps
    // every byte and cannot fail.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

// Splits the text into fields at commas and line ends; a quote opens or closes a quoted stretch and is dropped.
QStringList splitFields(QStringView text)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    qsizetype quotedEnd = 0; // blanks before this position were quoted and stay
    const auto finish = [&] {
        qsizetype end = field.size();
        // Trailing blanks are cut back only to quotedEnd. `"x  " ,` gives field "x   "; quotedEnd
        // is 3, so only the unquoted fourth blank goes, leaving "x  ".
        while (end > quotedEnd && isBlank(field.at(end - 1)))
            --end;
        field.truncate(end);
        // Empty fields, as from blank lines or two commas in a row, are dropped, so the list never
        // holds an empty entry.
        if (!field.isEmpty())
            fields.append(field);
        field.clear();
        quotedEnd = 0;
    };

    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n') {
            finish();
            // A line end also ends a quoted stretch, so an unclosed quote cannot swallow the
            // following lines.
            quoted = false;
        } else if (c == u'"') {
            quoted = !quoted;
            // Set at each quote, so the position after the latest quote is what finish protects.
            quotedEnd = field.size();
        } else if (quoted) {
            field.append(c);
        } else if (c == u',') {
            finish();
        } else if (!(field.isEmpty() && isBlank(c))) {
            field.append(c);
        }
    }
    // The last field needs no line end.
    finish();
    return fields;
}

// Walks the path one name at a time, taking the exact name when it exists and otherwise the first name in the
// folder that differs from it only in case.
std::optional<QString> findIgnoringCase(const QString &path)
{
    const QStringList names = path.split(u'/');
    // The part before the first slash is empty for an absolute path such as /data/Images/a.jpg, so
    // the walk starts at "/".
    QString found = names.first() + u'/';
    for (qsizetype i = 1; i < names.size(); ++i) {
        const QString &name = names.at(i);
        // Empty names from doubled or trailing slashes are skipped.
        if (name.isEmpty())
            continue;
        QString next = QDir(found).filePath(name);
        // Only a missing name triggers a listing; an exact match is taken without reading the
        // folder.
        if (!QFileInfo::exists(next)) {
            const QStringList siblings
                = QDir(found).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            const auto match = std::find_if(siblings.cbegin(), siblings.cend(),
                [&](const QString &sibling) { return sibling.compare(name, Qt::CaseInsensitive) == 0; });
            if (match == siblings.cend())
                return std::nullopt;
            next = QDir(found).filePath(*match);
        }
        found = next;
    }
    return found;
}

} // namespace

QStringList readPictureFields(const QString &file)
{
    QFile input(file);
    // A missing or unreadable file gives an empty list, the same as an empty file.
    if (!input.open(QIODevice::ReadOnly))
        return {};
    return splitFields(decodeListFile(input.readAll()));
}

QStringList LoadPictureList(const QString &dataFolder, const QString &file)
{
    QStringList entries = readPictureFields(file);
    for (QString &entry : entries) {
        // Only prefixed entries change, by plain concatenation: with data folder /data,
        // \Images\Bar\a.jpg becomes /data\Images\Bar\a.jpg, with no separator added and the
        // backslashes kept.
        if (entry.startsWith(kRelativePrefix))
            entry.prepend(dataFolder);
    }
    return entries;
}

QString resolvePicturePath(const QString &dataFolder, const QString &entry)
{
    if (entry.isEmpty())
        return {};
    QString path = entry;
    // Backslashes become slashes, so the Windows-style entries the list holds work on any
    // platform.
    path.replace(u'\\', u'/');
    // The test is on entry, not path: a leading backslash would look like a root after the
    // replacement, yet it means relative to the data folder.
    if (entry.startsWith(u'\\') || QDir::isRelativePath(path))
        path = dataFolder + u'/' + path;
    // cleanPath folds doubled slashes and . or .. parts: /data//Images/../x.jpg becomes
    // /data/x.jpg.
    path = QDir::cleanPath(path);
    if (QFileInfo::exists(path))
        return path;
    // If the exact path is missing, a case-insensitive walk is tried. Failing that, the cleaned
    // path comes back as it is, so the result may not exist.
    return findIgnoringCase(path).value_or(path);
}

bool writePictureList(const QString &file, const QStringList &entries, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the list only at commit, so any failure
    // before commit leaves the old list in place.
    QSaveFile output(file);
    const auto fail = [&] {
        if (error)
            *error = output.errorString();
        return false;
    };
    if (!output.open(QIODevice::WriteOnly) || !PrivateFiles::restrict(output))
        return fail();
    for (const QString &entry : entries) {
        // Each entry ends in CR LF on every platform.
        if (output.write(entry.toUtf8() + QByteArrayLiteral("\r\n")) < 0)
            return fail();
    }
    if (!output.commit())
        return fail();
    return true;
}

QString pictureListFile(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("custom.dat"));
}

QStringList slideshowPictureFiles(const QString &dataFolder)
{
    QStringList files;
    for (const QString &entry : readPictureFields(pictureListFile(dataFolder))) {
        const QString path = resolvePicturePath(dataFolder, entry);
        // Entries that resolve to no regular file, folders included, are left out.
        if (QFileInfo(path).isFile())
            files.append(path);
    }
    return files;
}

StagedSlideshow::StagedSlideshow(QString dataFolder)
    : m_dataFolder(std::move(dataFolder))
{ }

StagedSlideshow::~StagedSlideshow()
{
    // This removes the staging folder and any pictures still in it, whether stage failed, commit
    // failed or commit moved them all.
    if (!m_staging.isEmpty())
        QDir(m_staging).removeRecursively();
}

bool StagedSlideshow::stage(const QList<std::pair<QString, QByteArray>> &pictures, QString *error)
{
    const QString images = QDir(m_dataFolder).filePath(QStringLiteral("Images"));
    // With no pictures no staging folder is made, m_staging stays empty, and commit writes an
    // empty list.
    if (!pictures.isEmpty()) {
        if (!QDir().mkpath(images)) {
            *error = QStringLiteral("%1 cannot be made.").arg(images);
            return false;
        }
        // Staging lies inside Images, beside Bar, so commit's rename stays on one file system.
        QTemporaryDir staging(QDir(images).filePath(QStringLiteral(".incoming-XXXXXX")));
        if (!staging.isValid()) {
            *error = QStringLiteral("%1: %2").arg(images, staging.errorString());
            return false;
        }
        // Auto removal is turned off so the folder outlives this QTemporaryDir; the destructor
        // removes it instead.
        staging.setAutoRemove(false);
        m_staging = staging.path();
    }
    for (const auto &[name, data] : pictures) {
        // Only a plain name lands in the folder, whatever the caller was given.
        const QString fileName = QFileInfo(name).fileName();
        QSaveFile file(QDir(m_staging).filePath(fileName));
        // A name with no file part, such as one ending in a slash, fails here before any write; a
        // short write fails too.
        if (fileName.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(data) != data.size()
            || !file.commit()) {
            *error = QStringLiteral("%1: %2").arg(
                QDir(m_dataFolder).filePath(QStringLiteral("Images/Bar/") + fileName), file.errorString());
            return false;
        }
        m_names.append(fileName);
    }
    return true;
}

bool StagedSlideshow::commit(QString *error)
{
    const QDir folder(QDir(m_dataFolder).filePath(QStringLiteral("Images/Bar")));
    // Bar is made only when there is something to put in it.
    if (!m_names.isEmpty() && !QDir().mkpath(folder.path())) {
        *error = QStringLiteral("%1 cannot be made.").arg(folder.path());
        return false;
    }
    QStringList entries;
    for (const QString &fileName : std::as_const(m_names)) {
        // A rename within one file system: the picture is whole under its name, the old one or the new.
        const QString target = folder.filePath(fileName);
        // If a rename fails, the pictures already moved stay in Bar and the list file is not
        // rewritten.
        if (std::rename(QFile::encodeName(QDir(m_staging).filePath(fileName)).constData(),
                QFile::encodeName(target).constData())
            != 0) {
            *error = QStringLiteral("%1 cannot be put in place.").arg(target);
            return false;
        }
        // Each moved picture is listed as \Images\Bar\name, the relative form LoadPictureList
        // recognises.
        entries.append(kRelativePrefix + QStringLiteral("Bar\\") + fileName);
    }
    const QString list = pictureListFile(m_dataFolder);
    // The old list is kept as custom.dat.bak. Any earlier backup is removed first, because
    // QFile::copy does not overwrite.
    if (QFileInfo::exists(list)) {
        QFile::remove(list + QStringLiteral(".bak"));
        QFile::copy(list, list + QStringLiteral(".bak"));
    }
    // The new list holds only the pictures just staged; earlier entries are not carried over.
    return writePictureList(list, entries, error);
}

bool replaceSlideshowPictures(
    const QString &dataFolder, const QList<std::pair<QString, QByteArray>> &pictures, QString *error)
{
    StagedSlideshow staged(dataFolder);
    // commit runs only if stage succeeded, and error holds the message of whichever step failed.
    return staged.stage(pictures, error) && staged.commit(error);
}
