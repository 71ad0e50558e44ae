#pragma once

#include "exchange-service/ExchangeData.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The date the program asks for files after, as it sends it: yyyy-MM-dd, M/d/yyyy, M/d/yy (a two-digit year is
// 20yy) or d.M.yyyy. Nothing when it is missing or doesn't parse.
std::optional<QDate> parseLastUpdate(const QString &text);

// <?xml …?><updates><update><date>yyyy-MM-dd</date><file>name</file><count>n</count></update>…</updates>
QByteArray updateListDocument(const QList<ExchangeData::PublishedFile> &files);
