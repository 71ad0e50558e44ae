// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/DownloadPage.h"

#include "exchange/ExchangeProtocol.h"

// The HTML-escaped version text fills every %1: the title, the heading and the first paragraph.
// Characters such as < or & in it therefore cannot break the markup. &#8217; writes a right single
// quotation mark while keeping the source text ASCII.
QByteArray downloadPage()
{
    const QString version = ExchangeProtocol::currentVersionText().toHtmlEscaped();
    const QString page = QStringLiteral(
        "<!DOCTYPE html>\n"
        "<html lang=\"en\">\n"
        "<head><meta charset=\"utf-8\"><title>%1</title></head>\n"
        "<body>\n"
        "<h1>%1</h1>\n"
        "<p>%1 is the current version of Pourwell, a bartender&#8217;s companion for the desktop: a recipe "
        "database of mixed drinks with the bar&#8217;s stock, a shopping list and drink updates from this "
        "exchange.</p>\n"
        "<p>Get it from the people who run this exchange, or build it from its source repository on Debian 12 with "
        "<code>./scripts/run</code>. Your recipes stay as they are when you update.</p>\n"
        "</body>\n"
        "</html>\n")
                             .arg(version);
    // Encoded as UTF-8, matching the charset the page declares.
    return page.toUtf8();
}
