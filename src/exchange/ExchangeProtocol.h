// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the program and the exchange service say to each other: the paths they meet at, and the version
// text that counts as current. Both ends are built from these, so they cannot drift apart.
namespace ExchangeProtocol {

// Answers exactly "0" when the service is up.
inline constexpr char kCheckInternetPath[] = "/CP/CheckInternet.asp";
// The current program version as text, e.g. "Pourwell 8.5".
inline constexpr char kVersionPath[] = "/CP/PLversion.txt";
// The drink files published after `last_update`, as <updates><update><date/><file/><count/></update>…</updates>.
inline constexpr char kUpdateListPath[] = "/CP/GetDrinkUpdates.asp";
// The update list's element names.
namespace UpdateListXml {
inline constexpr char kRoot[] = "updates";
inline constexpr char kUpdate[] = "update";
inline constexpr char kDate[] = "date";
inline constexpr char kFile[] = "file";
inline constexpr char kCount[] = "count";
} // namespace UpdateListXml
inline constexpr char kHashCodeKey[] = "hash_code";
inline constexpr char kLastUpdateKey[] = "last_update";
// A drink file is at kDrinkFilePrefix + its name + ".xml".
inline constexpr char kDrinkFilePrefix[] = "/CP/";
// A published picture is at kPicturePrefix + its name (DrinkPicture::nameOf).
inline constexpr char kPicturePrefix[] = "/CP/pictures/";
// Form POST whose one field, xml_doc, carries the drink document.
inline constexpr char kSubmitPath[] = "/CP/SubmitDrink.asp";
inline constexpr char kSubmitField[] = "xml_doc";
// The sender's id of a submission (a UUID, kept until the exchange answers): a retry with the same id is kept once
// and answered as the first was. Senders that give none are kept every time.
inline constexpr char kSubmissionIdHeader[] = "Idempotency-Key";
// A page for people, handed to the browser.
inline constexpr char kDownloadPagePath[] = "/download.asp";

// "Pourwell 8.5": the title, a blank, major and minor version.
inline QString currentVersionText()
{
    const QString version = QStringLiteral(POURWELL_VERSION);
    return QStringLiteral("Pourwell ") + version.section(u'.', 0, 1);
}

// A drink file name as the update list gives it: a plain name, never a path. Letters, digits, '-', '_'
// and '.' only (no leading dot), at most 100 characters.
inline bool isSafeFileName(const QString &name)
{
    if (name.isEmpty() || name.size() > 100 || name.startsWith(u'.') || name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name) {
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'-' || c == u'_' || c == u'.';
        if (!allowed)
            return false;
    }
    return true;
}

} // namespace ExchangeProtocol
