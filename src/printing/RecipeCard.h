// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

class QPrinter;
class QTextDocument;

// A recipe laid out as a card to keep: the drink's name as a heading, its picture, the lines in a table, the
// directions, its strength and glass; one recipe to a page, on A4 or Letter paper or a 4 x 6 inch card.
namespace RecipeCard {

struct Content {
    QString name;
    QList<QPair<QString, QString>> lines; // amount, ingredient
    QString directions;
    QString strength; // as the recipe pane says it; empty: not shown
    QString glassName;
    QImage picture; // the drink's own picture or its glass; null: none
};

enum class Paper { A4, Letter, Card4x6 };

// "a4", "letter", "card" as the settings keep them; anything else is A4.
Paper paperOf(const QString &key);
QString keyOf(Paper paper);

// The page the paper asks for, with margins.
void setUpPage(QPrinter &printer, Paper paper);
// The recipes, one to a page, as one document; pictures travel as its resources.
void fill(QTextDocument &document, const QList<Content> &recipes, Paper paper);
// Lays the recipes out on the printer's pages and prints them.
void print(QPrinter &printer, const QList<Content> &recipes, Paper paper);

} // namespace RecipeCard
