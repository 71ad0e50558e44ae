// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/DrinkPersonal.h"

#include <QImage>
#include <QWidget>

struct ColorScheme;
struct DrinkDetail;
class PictureBox;
class RatingStars;
class QLabel;
class QListWidget;
class QPlainTextEdit;

// The right-hand side of the main window: one recipe with its name, ingredient lines, directions, glass
// and the glass's picture, beside the slideshow's picture area. It only shows what it is given.
class RecipePane : public QWidget
{
    Q_OBJECT

public:
    explicit RecipePane(const QString &dataFolder, QWidget *parent = nullptr);

    using QWidget::show;
    // Shows the drink; its glass picture is Images/<glass id>.gif in the data folder (none when missing).
    // The drink, with its strength as a line of text (empty: none shown).
    void show(const DrinkDetail &detail, const QString &strength = QString());
    // The user's rating, tags and notes of the drink on show.
    void showPersonal(const DrinkPersonal::Marks &marks);
    // Shows no drink at all.
    void clear();
    // Puts the keyboard focus on the recipe's text.
    void focusRecipe();
    QString shownDrink() const;
    QStringList shownLines() const;
    QString shownStrength() const;
    QString shownDirections() const;
    int shownRating() const;
    QString shownTags() const;
    QString shownNotes() const;
    QString shownGlass() const;
    // Whether the drink's own picture is on show.
    bool showsDrinkPicture() const;
    // The drink's own picture when it has one, else its glass's; null when neither is on show.
    QImage shownPicture() const;

    // The slideshow's picture area (Image1).
    QLabel *slideshowArea() const { return m_image1; }
    // The recipe's list and directions sit on the window's background instead of the list color.
    void applyColors(const ColorScheme &scheme);

signals:
    // A right mouse button was released on the recipe.
    void editMenuRequested();
    // A star was clicked: the drink on show is to have this rating.
    void ratingChosen(int stars);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrangeColumns();

    QString m_dataFolder;
    QWidget *m_recipeColumn;
    QWidget *m_pictureColumn;
    QLabel *m_lblStrength = nullptr;
    QLabel *m_lblDrink;
    RatingStars *m_rating;
    QLabel *m_lblTags;
    QLabel *m_lblNotes;
    QListWidget *m_lstIngredients;
    QPlainTextEdit *m_lblDescription;
    QLabel *m_lblGlassType;
    PictureBox *m_picglass;
    PictureBox *m_picDrink;
    QLabel *m_image1;
};
