#include "exchange-service/UpdateList.h"

#include <QRegularExpression>

#include <pugixml.hpp>

#include <sstream>

namespace {

std::optional<QDate> validDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace

std::optional<QDate> parseLastUpdate(const QString &text)
{
    static const QRegularExpression iso(QStringLiteral("\\A(\\d{4})-(\\d{2})-(\\d{2})\\z"));
    static const QRegularExpression us(QStringLiteral("\\A(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})\\z"));
    static const QRegularExpression dotted(QStringLiteral("\\A(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\z"));
    const QString trimmed = text.trimmed();
    if (const auto m = iso.match(trimmed); m.hasMatch())
        return validDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (const auto m = us.match(trimmed); m.hasMatch()) {
        const int year = m.captured(3).toInt();
        return validDate(m.captured(3).size() == 2 ? 2000 + year : year, m.captured(1).toInt(), m.captured(2).toInt());
    }
    if (const auto m = dotted.match(trimmed); m.hasMatch())
        return validDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return std::nullopt;
}

QByteArray updateListDocument(const QList<ExchangeData::PublishedFile> &files)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child("updates");
    for (const ExchangeData::PublishedFile &file : files) {
        pugi::xml_node update = root.append_child("update");
        update.append_child("date").text().set(file.date.toString(Qt::ISODate).toUtf8().constData());
        update.append_child("file").text().set(file.name.toUtf8().constData());
        update.append_child("count").text().set(file.count);
    }
    std::ostringstream out;
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}
