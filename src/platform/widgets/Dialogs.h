// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/ColorDialog.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/PassphraseDialog.h"
#include "platform/widgets/PrinterDialog.h"

// Switches every dialog facade at once, for test set-up.
namespace Dialogs {

inline void setTestMode(bool on)
{
    MessageBox::setTestMode(on);
    FileDialog::setTestMode(on);
    ColorDialog::setTestMode(on);
    PrinterDialog::setTestMode(on);
    PassphraseDialog::setTestMode(on);
}

// Forgets every recorded call and drops every queued answer.
inline void clearAll()
{
    MessageBox::clearAsked();
    FileDialog::clearAsked();
    ColorDialog::clearAsked();
    PrinterDialog::clearAsked();
    PassphraseDialog::clearAsked();
}

} // namespace Dialogs
