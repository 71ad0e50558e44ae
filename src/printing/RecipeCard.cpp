// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/RecipeCard.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFont>
#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RecipeCard)
};

QString escaped(const QString &text)
{
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

// One recipe; after the first, each starts a page of its own.
QString recipeHtml(const RecipeCard::Content &recipe, int index, int pictureHeight)
{
    QString html
        = QStringLiteral("<div%1>").arg(index > 0 ? QStringLiteral(" style=\"page-break-before: always\"") : QString());
    html += QStringLiteral("<h1>") + escaped(recipe.name) + QStringLiteral("</h1>");
    if (!recipe.picture.isNull())
        html += QStringLiteral("<p><img src=\"recipe-picture-%1\" height=\"%2\"></p>").arg(index).arg(pictureHeight);
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\" "
                           "style=\"border-collapse: collapse; border-color: #999999\">");
    for (const auto &[amount, ingredient] : recipe.lines)
        html += QStringLiteral("<tr><td align=\"right\">") + escaped(amount.trimmed()) + QStringLiteral("</td><td>")
            + escaped(ingredient.trimmed()) + QStringLiteral("</td></tr>");
    html += QStringLiteral("</table>");
    if (!recipe.directions.trimmed().isEmpty())
        html += QStringLiteral("<p>") + escaped(recipe.directions.trimmed()) + QStringLiteral("</p>");
    if (!recipe.strength.isEmpty())
        html += QStringLiteral("<p><i>") + escaped(recipe.strength) + QStringLiteral("</i></p>");
    if (!recipe.glassName.isEmpty())
        html += QStringLiteral("<p>") + escaped(Texts::tr("Glass: %1").arg(recipe.glassName)) + QStringLiteral("</p>");
    return html + QStringLiteral("</div>");
}

} // namespace

namespace RecipeCard {

Paper paperOf(const QString &key)
{
    if (key == u"letter")
        return Paper::Letter;
    if (key == u"card")
        return Paper::Card4x6;
    return Paper::A4;
}

QString keyOf(Paper paper)
{
    switch (paper) {
    case Paper::Letter:
        return QStringLiteral("letter");
    case Paper::Card4x6:
        return QStringLiteral("card");
    case Paper::A4:
        break;
    }
    return QStringLiteral("a4");
}

void setUpPage(QPrinter &printer, Paper paper)
{
    switch (paper) {
    case Paper::Letter:
        printer.setPageSize(QPageSize(QPageSize::Letter));
        break;
    case Paper::Card4x6:
        printer.setPageSize(QPageSize(QSizeF(4, 6), QPageSize::Inch, QStringLiteral("Recipe Card 4x6")));
        break;
    case Paper::A4:
        printer.setPageSize(QPageSize(QPageSize::A4));
        break;
    }
    printer.setPageOrientation(QPageLayout::Portrait);
    const double margin = paper == Paper::Card4x6 ? 0.25 : 0.75;
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Inch);
}

void fill(QTextDocument &document, const QList<Content> &recipes, Paper paper)
{
    const bool small = paper == Paper::Card4x6;
    // The picture an inch high on a card, nearly two on a sheet: a picture's size is given in the layout's
    // logical pixels, 96 to the inch whatever the device.
    constexpr double kLogicalDpi = 96;
    const int pictureHeight = qRound((small ? 1.0 : 1.8) * kLogicalDpi);
    QFont font;
    font.setPointSize(small ? 9 : 11);
    document.setDefaultFont(font);
    QString html;
    for (int index = 0; index < recipes.size(); ++index) {
        if (!recipes.at(index).picture.isNull())
            document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("recipe-picture-%1").arg(index)),
                QVariant(recipes.at(index).picture));
        html += recipeHtml(recipes.at(index), index, pictureHeight);
    }
    document.setHtml(html);
}

void print(QPrinter &printer, const QList<Content> &recipes, Paper paper)
{
    QTextDocument document;
    // Laid out in the printer's own dots, on the page inside its margins: a document laid out for the screen and
    // left to the printer to place would shrink and gain margins of two centimetres more, a third of a card.
    document.documentLayout()->setPaintDevice(&printer);
    document.setDocumentMargin(0);
    document.setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    fill(document, recipes, paper);
    document.print(&printer);
}

} // namespace RecipeCard
