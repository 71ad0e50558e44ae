// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/SubmissionBody.h"

#include "exchange/DrinkFileReader.h"
#include "exchange/ExchangeProtocol.h"
#include "exchange/Windows1252.h"

#include <QRegularExpression>

namespace {

// The submit field's name followed by '=', the exact start a desktop body must have.
const QByteArray kFieldPrefix = QByteArray(ExchangeProtocol::kSubmitField) + '=';

bool startsEntity(const QByteArray &text, qsizetype at)
{
    // The entities the desktop program writes (&amp; &lt; &#n;), and the other predefined ones for good measure.
    static const QRegularExpression entity(
        QStringLiteral("\\A(?:amp|lt|gt|quot|apos|#[0-9]{1,7}|#x[0-9A-Fa-f]{1,6});"));
    // Looks at no more than the next 12 bytes, enough for the longest form, "#x" with six hex
    // digits and ';'. \A anchors the match at the byte after the '*'.
    return entity.match(QString::fromLatin1(text.mid(at, 12))).hasMatch();
}

// The desktop program's encoding: "%20" is a blank, and a '*' that starts an entity stands for '&'. Any other '*'
// was typed by the user and stays.
QByteArray fromDesktopEncoding(const QByteArray &value)
{
    QByteArray text = value;
    // Only "%20" is undone; any other percent sequence stays as sent.
    text.replace("%20", " ");
    for (qsizetype at = text.indexOf('*'); at >= 0; at = text.indexOf('*', at + 1)) {
        // For example, "Rum *amp; Cola" becomes "Rum &amp; Cola", while "5*3" keeps its '*'.
        if (startsEntity(text, at + 1))
            text[at] = '&';
    }
    return text;
}

QByteArray fromFormEncoding(QByteArray text)
{
    // '+' becomes a blank before percent decoding, so an escaped plus (%2B) survives as '+'.
    text.replace('+', ' ');
    return QByteArray::fromPercentEncoding(text);
}

DecodedSubmission refused(const QString &reason)
{
    DecodedSubmission decoded;
    decoded.reason = reason;
    return decoded;
}

// Line breaks become blanks so that a reason stays on one line.
QString oneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// Character references in the desktop program's documents count windows-1252 bytes, not Unicode code points.
bool mapWindows1252(QString &text)
{
    for (QChar &c : text) {
        // After XML parsing, a reference such as &#150; is U+0096. Only U+0080 to U+009F are
        // mapped through windows-1252; every other character is left as it is.
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0) {
            c = fromWindows1252(static_cast<unsigned char>(c.unicode()));
            // U+FFFD comes back for the bytes windows-1252 leaves undefined, and it refuses the
            // whole text.
            if (c.unicode() == 0xFFFD)
                return false;
        }
    }
    return true;
}

bool mapWindows1252(ExchangedDrink &drink)
{
    // Stops at the first field that fails, which is enough because readSubmission then drops every
    // drink.
    bool ok = mapWindows1252(drink.name) && mapWindows1252(drink.directions);
    for (ExchangedDrink::Line &line : drink.lines)
        ok = ok && mapWindows1252(line.amount) && mapWindows1252(line.type) && mapWindows1252(line.substitute);
    return ok;
}

} // namespace

DecodedSubmission decodeSubmissionBody(const QByteArray &body)
{
    // A raw '<' marks the desktop program's body, which is not form-encoded; a form-encoded
    // document carries '<' as %3C.
    if (body.contains('<')) {
        if (!body.startsWith(kFieldPrefix))
            return refused(QStringLiteral("The body is not the form field xml_doc."));
        DecodedSubmission decoded;
        decoded.document = fromDesktopEncoding(body.mid(kFieldPrefix.size()));
        // Only this path sets the flag, so references in form-encoded bodies are read as Unicode
        // code points.
        decoded.windows1252References = true;
        return decoded;
    }
    // The first field whose decoded name is the submit field wins; the name is decoded too, so an
    // escaped name still matches.
    for (const QByteArray &field : body.split('&')) {
        const qsizetype equals = field.indexOf('=');
        if (equals < 0 || fromFormEncoding(field.left(equals)) != ExchangeProtocol::kSubmitField)
            continue;
        DecodedSubmission decoded;
        decoded.document = fromFormEncoding(field.mid(equals + 1));
        // A value made only of whitespace counts as empty.
        if (decoded.document.trimmed().isEmpty())
            return refused(QStringLiteral("The field xml_doc is empty."));
        return decoded;
    }
    return refused(QStringLiteral("The form has no field xml_doc."));
}

SubmittedDrinks readSubmission(const QByteArray &body)
{
    SubmittedDrinks result;
    const DecodedSubmission decoded = decodeSubmissionBody(body);
    if (!decoded.reason.isEmpty()) {
        result.reason = decoded.reason;
        return result;
    }
    try {
        result.drinks = readDrinkFile(decoded.document, QStringLiteral("The submitted document"));
    } catch (const DrinkFileError &error) {
        result.drinks.clear();
        // readDrinkFile's message may span several lines; oneLine keeps the reason on one line.
        result.reason = oneLine(error.message());
        return result;
    }
    if (result.drinks.isEmpty())
        result.reason = QStringLiteral("The submitted document holds no drink.");
    if (decoded.windows1252References) {
        for (ExchangedDrink &drink : result.drinks) {
            if (!mapWindows1252(drink)) {
                result.reason = QStringLiteral("The submitted document refers to a character windows-1252 does not "
                                               "have (&#129;, &#141;, &#143;, &#144; or &#157;).");
                break;
            }
        }
    }
    // Any reason clears the drinks, so a caller gets either drinks or a reason, never both.
    if (!result.reason.isEmpty())
        result.drinks.clear();
    return result;
}
