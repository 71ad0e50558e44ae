// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/UpdateList.h"

#include "exchange/ExchangeDates.h"
#include "exchange/ExchangeProtocol.h"

#include <pugixml.hpp>

#include <sstream>

QByteArray updateListDocument(const QList<ExchangeData::PublishedFile> &files)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    using namespace ExchangeProtocol::UpdateListXml;
    pugi::xml_node root = document.append_child(kRoot);
    for (const ExchangeData::PublishedFile &file : files) {
        pugi::xml_node update = root.append_child(kUpdate);
        update.append_child(kDate).text().set(ExchangeDates::format(file.date).toUtf8().constData());
        update.append_child(kFile).text().set(file.name.toUtf8().constData());
        update.append_child(kCount).text().set(file.count);
    }
    std::ostringstream out;
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}
