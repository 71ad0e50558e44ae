// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/UpdateList.h"

#include <pugixml.hpp>

#include <sstream>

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
