// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Settings.h"
#include "platform/widgets/MessageBox.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

// The messages the update and submission windows share.
namespace ExchangeMessages {

inline const QString kCompany = QStringLiteral("Zentu Software");

// The service could not be reached; the window closes after it. Names the address that was tried and where it is
// set: the usual cause is a service that is not running there, not a missing Internet connection.
inline void showUnreachable(QWidget *parent, const QString &address)
{
    MessageBox::show(parent,
        QCoreApplication::translate("ExchangeMessages",
            "The drink exchange at %1 does not answer.\n\n"
            "The service there may not be running, or the network may be down. "
            "Please try again later.\n\n"
            "The address is the setting exchangeAddress in %2.")
            .arg(address, Settings::fileName()),
        QCoreApplication::translate("ExchangeMessages", "Pourwell unable to connect with the drink database"),
        QMessageBox::Ok);
}

} // namespace ExchangeMessages
