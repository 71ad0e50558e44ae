// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DrinkFileExport.h"

#include <pugixml.hpp>

#include <sstream>

namespace {

void addText(pugi::xml_node &parent, const char *name, const QString &text)
{
    parent.append_child(name).text().set(text.toUtf8().constData());
}

} // namespace

QByteArray drinkFileOf(const QList<ExchangedDrink> &drinks)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child("drinks");
    for (const ExchangedDrink &drink : drinks) {
        pugi::xml_node element = root.append_child("drink");
        addText(element, "name", drink.name);
        addText(element, "directions", drink.directions);
        addText(element, "glassType", QString::number(drink.glassType));
        pugi::xml_node ingredients = element.append_child("ingredients");
        for (const ExchangedDrink::Line &line : drink.lines) {
            pugi::xml_node ingredient = ingredients.append_child("ingredient");
            addText(ingredient, "amount", line.amount);
            addText(ingredient, "type", line.type);
            addText(ingredient, "noAlcohol", line.noAlcohol ? QStringLiteral("Y") : QStringLiteral("N"));
            addText(ingredient, "substitute", line.substitute);
            if (line.optional)
                addText(ingredient, "optional", QStringLiteral("Y"));
            if (line.abv)
                addText(ingredient, "abv", QString::number(*line.abv, 'g', 6));
        }
        if (!drink.picture.isEmpty()) {
            pugi::xml_node picture = element.append_child("picture");
            picture.append_attribute("encoding") = "base64";
            picture.text().set(drink.picture.toBase64().constData());
        } else if (!drink.pictureName.isEmpty()) {
            addText(element, "picture", drink.pictureName);
        }
    }
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    // A reader turns a raw CR LF into LF; written as a reference, the CR of a line break survives. Raw CRs only
    // occur in texts here, since the writer indents with LF alone.
    return QByteArray::fromStdString(out.str()).replace("\r", "&#13;");
}
