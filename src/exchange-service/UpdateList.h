// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange-service/ExchangeData.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// <?xml …?><updates><update><date>yyyy-MM-dd</date><file>name</file><count>n</count></update>…</updates>
QByteArray updateListDocument(const QList<ExchangeData::PublishedFile> &files);
