// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/client/UpdateList.h"

#include "exchange/ExchangeDates.h"
#include "exchange/ExchangeProtocol.h"

#include <QCoreApplication>

#include <pugixml.hpp>

namespace {

// The context of these texts for translators.
struct Texts {
    // Gives the texts below a tr() whose translation context is UpdateList.
    Q_DECLARE_TR_FUNCTIONS(UpdateList)
};

} // namespace

UpdateListError::UpdateListError(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

QList<UpdateEntry> readUpdateList(const QByteArray &body)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(body.constData(), size_t(body.size()));
    // A parse error gives pugixml's description; a well-formed body without a root element gives
    // "no root element".
    if (!parsed || !document.document_element())
        throw UpdateListError(QStringLiteral("The update list is not readable: %1.")
                                  .arg(QString::fromUtf8(parsed ? "no root element" : parsed.description())));
    QList<UpdateEntry> entries;
    // Only element children count; text, comments and other nodes between entries are skipped.
    for (const pugi::xml_node &node : document.document_element().children()) {
        if (node.type() != pugi::node_element)
            continue;
        // The check comes before the append, so a list of exactly kMostUpdateEntries elements
        // passes and one more throws.
        if (entries.size() == kMostUpdateEntries)
            throw UpdateListError(Texts::tr("The update list names more than %1 drink files.").arg(kMostUpdateEntries));
        UpdateEntry entry;
        using namespace ExchangeProtocol::UpdateListXml;
        // A missing child gives empty text, so the entry keeps an empty date text, an invalid
        // date, an empty file name or a count of 0.
        entry.dateText = QString::fromUtf8(node.child(kDate).text().get()).trimmed();
        entry.date = ExchangeDates::parse(entry.dateText).value_or(QDate());
        entry.file = QString::fromUtf8(node.child(kFile).text().get()).trimmed();
        entry.count = QString::fromUtf8(node.child(kCount).text().get()).trimmed().toInt();
        entries.append(entry);
    }
    return entries;
}
