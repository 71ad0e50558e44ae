// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ExchangeRecipes.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A drink submission arrives as the form body "xml_doc=<document>", in one of two encodings:
// - the desktop program's first one: the document as plain ASCII with its blanks written "%20" and the '&' that
//   starts each entity written '*'; characters beyond ASCII are references to windows-1252 byte values, so
//   "&#146;" means ’ and "&#233;" means é. Its raw body holds a literal '<', which tells it apart from
// - application/x-www-form-urlencoded: the value percent-encoded UTF-8, '+' for a blank.

struct DecodedSubmission {
    QByteArray document; // the drink document; empty when the body was refused
    bool windows1252References = false; // references to U+0080-U+009F name windows-1252 bytes
    QString reason; // why the body was refused, one line
};

DecodedSubmission decodeSubmissionBody(const QByteArray &body);

struct SubmittedDrinks {
    QList<ExchangedDrink> drinks; // at least one when accepted
    QString reason; // why the submission was refused, one line
    bool accepted() const { return reason.isEmpty(); }
};

// Decodes the body and reads its document like any drink file; it must hold at least one drink.
SubmittedDrinks readSubmission(const QByteArray &body);
