#pragma once

#include "platform/widgets/MessageBox.h"

#include <QString>

class QWidget;

// The messages the update and submission windows share.
namespace ExchangeMessages {

inline const QString kCompany = QStringLiteral("Zentu Software");

// The service could not be reached; the window closes after it.
inline void showUnreachable(QWidget *parent)
{
    MessageBox::show(parent,
        QStringLiteral("This may have occured for a couple of reasons: \n"
                       "* You are not connected to the Internet\n"
                       "* We may be having technical difficulties\n\n"
                       "Please verify your Internet connection and try again later."),
        QStringLiteral("Pourwell unable to connect with the drink database"), QMessageBox::Ok);
}

} // namespace ExchangeMessages
