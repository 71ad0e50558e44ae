// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/RecipePane.h"

#include "appearance/ColorScheme.h"
#include "appearance/SchemeRule.h"
#include "mainwindow/PictureBox.h"
#include "mainwindow/RatingStars.h"
#include "mainwindow/Slideshow.h"
#include "store/DrinkDetail.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Directions read best at about this many characters a line; wider panes give the room to the pictures.
constexpr int kReadableCharacters = 72;
// The picture column never gets narrower than this.
constexpr int kNarrowestPictureColumn = 170;

QLabel *heading(const char *objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1StringView(objectName));
    markAsCaption(label);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

RecipePane::RecipePane(const QString &dataFolder, QWidget *parent)
    : QWidget(parent)
    , m_dataFolder(dataFolder)
    , m_recipeColumn(new QWidget(this))
    , m_pictureColumn(new QWidget(this))
{
    setObjectName(QStringLiteral("paneDetail"));
    m_recipeColumn->setObjectName(QStringLiteral("paneRecipe"));
    m_pictureColumn->setObjectName(QStringLiteral("panePictures"));

    auto *label1 = heading("Label1", tr("Drink"), m_recipeColumn);
    m_lblDrink = new QLabel(m_recipeColumn);
    m_lblDrink->setObjectName(QStringLiteral("lblDrink"));
    m_lblDrink->setWordWrap(true);
    m_lblDrink->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont nameFont = m_lblDrink->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    nameFont.setBold(true);
    m_lblDrink->setFont(nameFont);
    m_rating = new RatingStars(m_recipeColumn);
    m_rating->setEnabled(false);
    connect(m_rating, &RatingStars::ratingChosen, this, &RecipePane::ratingChosen);
    auto *label3 = heading("Label3", tr("Ingredients"), m_recipeColumn);
    m_lstIngredients = new QListWidget(m_recipeColumn);
    m_lstIngredients->setObjectName(QStringLiteral("lstIngredients"));
    m_lstIngredients->setAccessibleName(tr("Ingredients"));
    m_lstIngredients->setSelectionMode(QAbstractItemView::NoSelection);
    // Nothing to choose in it: the keyboard passes it by.
    m_lstIngredients->setFocusPolicy(Qt::NoFocus);
    // How strong the drink is, worked out from its amounts; empty when nothing could be counted.
    m_lblStrength = new QLabel(m_recipeColumn);
    m_lblStrength->setObjectName(QStringLiteral("lblStrength"));
    m_lblStrength->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Wraps rather than widening the column, so a long list of exclusions is read whole.
    m_lblStrength->setWordWrap(true);
    m_lblStrength->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // What the user wrote of the drink: shown only when there is something.
    m_lblTags = new QLabel(m_recipeColumn);
    m_lblTags->setObjectName(QStringLiteral("lblTags"));
    m_lblTags->setWordWrap(true);
    m_lblTags->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblTags->hide();
    m_lblNotes = new QLabel(m_recipeColumn);
    m_lblNotes->setObjectName(QStringLiteral("lblNotes"));
    m_lblNotes->setWordWrap(true);
    m_lblNotes->setTextFormat(Qt::PlainText);
    m_lblNotes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblNotes->hide();
    auto *label4 = heading("Label4", tr("Directions"), m_recipeColumn);
    m_lblDescription = new QPlainTextEdit(m_recipeColumn);
    m_lblDescription->setObjectName(QStringLiteral("lblDescription"));
    m_lblDescription->setAccessibleName(tr("Directions"));
    m_lblDescription->setReadOnly(true);
    m_lblDescription->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_lblDescription->setContextMenuPolicy(Qt::NoContextMenu);

    auto *recipe = new QVBoxLayout(m_recipeColumn);
    recipe->setContentsMargins(0, 0, 0, 0);
    recipe->setSpacing(6);
    recipe->addWidget(label1);
    recipe->addWidget(m_lblDrink);
    recipe->addWidget(m_rating);
    recipe->addWidget(label3);
    recipe->addWidget(m_lstIngredients, 3);
    recipe->addWidget(m_lblStrength);
    recipe->addWidget(m_lblTags);
    recipe->addWidget(m_lblNotes);
    recipe->addWidget(label4);
    recipe->addWidget(m_lblDescription, 2);

    // The drink's own picture, when it has one, above its glass.
    m_picDrink = new PictureBox(QSize(160, 160), 1.0, m_pictureColumn);
    m_picDrink->setObjectName(QStringLiteral("picDrink"));
    m_picDrink->setAccessibleName(tr("Picture of the drink"));
    m_picDrink->hide();
    auto *label2 = heading("Label2", tr("Glass"), m_pictureColumn);
    m_picglass = new PictureBox(QSize(160, 200), 1.5, m_pictureColumn);
    m_picglass->setObjectName(QStringLiteral("picglass"));
    m_picglass->setAccessibleName(tr("Picture of the glass"));
    m_lblGlassType = new QLabel(m_pictureColumn);
    m_lblGlassType->setObjectName(QStringLiteral("lblGlassType"));
    m_lblGlassType->setAlignment(Qt::AlignCenter);
    m_lblGlassType->setWordWrap(true);
    // The slideshow's area: its pictures shrink with a narrow column instead of being cut off.
    m_image1 = new PictureBox(Slideshow::areaPixels(logicalDpiY()), 1.0, m_pictureColumn);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setAccessibleName(tr("Slideshow picture"));

    auto *pictures = new QVBoxLayout(m_pictureColumn);
    pictures->setContentsMargins(0, 0, 0, 0);
    pictures->addWidget(m_picDrink, 1);
    pictures->addWidget(label2, 0, Qt::AlignHCenter);
    pictures->addWidget(m_picglass, 1);
    pictures->addWidget(m_lblGlassType);
    pictures->addStretch(0);
    pictures->addWidget(m_image1, 0);

    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(12, 8, 12, 8);
    columns->setSpacing(16);
    columns->addWidget(m_recipeColumn, 1);
    columns->addWidget(m_pictureColumn, 0);
    m_recipeColumn->setMinimumWidth(fontMetrics().averageCharWidth() * 28);
    m_pictureColumn->setMinimumWidth(kNarrowestPictureColumn);
    // The pictures take what the recipe leaves, whatever their own size.
    m_pictureColumn->setSizePolicy(QSizePolicy::Ignored, m_pictureColumn->sizePolicy().verticalPolicy());

    // A right button anywhere on the recipe opens the Edit menu.
    for (QWidget *widget : std::initializer_list<QWidget *> { this, m_recipeColumn, m_pictureColumn, label1, label2,
             label3, label4, m_lblDrink, m_lblGlassType, m_picglass, m_picDrink, m_image1, m_lstIngredients->viewport(),
             m_lblDescription->viewport() }) {
        widget->installEventFilter(this);
    }
}

void RecipePane::show(const DrinkDetail &detail, const QString &strength)
{
    m_lblDrink->setText(detail.name);
    m_lblStrength->setText(strength);
    m_lblStrength->setToolTip(strength);
    m_lblStrength->setHidden(strength.isEmpty());
    m_lstIngredients->clear();
    m_lstIngredients->addItems(detail.lines);
    m_lblDescription->setPlainText(detail.directions);
    // Reached from the list with Enter, the directions tell a screen reader the whole recipe.
    QStringList recipe { detail.name, detail.lines.join(u"; "), strength, detail.glassName };
    recipe.removeAll(QString());
    m_lblDescription->setAccessibleDescription(recipe.join(u". "));
    m_lblGlassType->setText(detail.glassName);
    // A missing or unreadable picture leaves the frame empty.
    QPixmap glass;
    if (glass.load(QDir(m_dataFolder).filePath(QStringLiteral("Images/%1.gif").arg(detail.glassId))))
        m_picglass->setPixmap(glass);
    else
        m_picglass->clear();
    QPixmap own;
    if (!detail.picture.isEmpty() && own.loadFromData(detail.picture)) {
        m_picDrink->setPixmap(own);
        m_picDrink->show();
    } else {
        m_picDrink->clear();
        m_picDrink->hide();
    }
}

void RecipePane::showPersonal(const DrinkPersonal::Marks &marks)
{
    m_rating->setRating(marks.rating);
    m_rating->setEnabled(true);
    m_lblTags->setText(marks.tags.isEmpty() ? QString() : tr("Tags: %1").arg(DrinkPersonal::textOfTags(marks.tags)));
    m_lblTags->setHidden(marks.tags.isEmpty());
    m_lblNotes->setText(marks.notes.isEmpty() ? QString() : tr("Notes: %1").arg(marks.notes));
    m_lblNotes->setHidden(marks.notes.isEmpty());
}

int RecipePane::shownRating() const
{
    return m_rating->rating();
}

QString RecipePane::shownTags() const
{
    return m_lblTags->text();
}

QString RecipePane::shownNotes() const
{
    return m_lblNotes->text();
}

bool RecipePane::showsDrinkPicture() const
{
    return !m_picDrink->isHidden() && !m_picDrink->pixmap().isNull();
}

void RecipePane::clear()
{
    m_lblDrink->clear();
    m_lblStrength->clear();
    m_lblStrength->hide();
    showPersonal({});
    m_rating->setEnabled(false);
    m_lstIngredients->clear();
    m_lblDescription->clear();
    m_lblDescription->setAccessibleDescription(QString());
    m_lblGlassType->clear();
    m_picglass->clear();
    m_picDrink->clear();
    m_picDrink->hide();
}

void RecipePane::focusRecipe()
{
    m_lblDescription->setFocus(Qt::OtherFocusReason);
}

QString RecipePane::shownDrink() const
{
    return m_lblDrink->text();
}

QString RecipePane::shownStrength() const
{
    return m_lblStrength->text();
}

QStringList RecipePane::shownLines() const
{
    QStringList lines;
    for (int row = 0; row < m_lstIngredients->count(); ++row)
        lines << m_lstIngredients->item(row)->text();
    return lines;
}

QString RecipePane::shownDirections() const
{
    return m_lblDescription->toPlainText();
}

QString RecipePane::shownGlass() const
{
    return m_lblGlassType->text();
}

QImage RecipePane::shownPicture() const
{
    const QPixmap own = m_picDrink->pixmap();
    return own.isNull() ? m_picglass->pixmap().toImage() : own.toImage();
}

void RecipePane::applyColors(const ColorScheme &scheme)
{
    const QColor background = ColorScheme::toColor(scheme.Background);
    const QColor text = readableTextColor(ColorScheme::toColor(scheme.Text), background);
    for (QWidget *widget : std::initializer_list<QWidget *> { m_lstIngredients, m_lblDescription }) {
        QPalette p = widget->palette();
        p.setColor(QPalette::Base, background);
        p.setColor(QPalette::Text, text);
        widget->setPalette(p);
    }
}

bool RecipePane::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        emit editMenuRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void RecipePane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeColumns();
}

// On a narrow pane the pictures give up their room before the recipe does; on a wide one the recipe stops at
// a readable width and the pictures take the rest.
void RecipePane::arrangeColumns()
{
    const QMargins margins = layout()->contentsMargins();
    const int inner = width() - margins.left() - margins.right() - layout()->spacing();
    const int readable = fontMetrics().averageCharWidth() * kReadableCharacters;
    const int recipe = std::max(m_recipeColumn->minimumWidth(), std::min(readable, inner - kNarrowestPictureColumn));
    // A cap on the recipe, not a fixed width for the pictures: a fixed width would hold the whole window at its
    // widest, since the window's least width is the sum of its parts'.
    if (m_recipeColumn->maximumWidth() != recipe)
        m_recipeColumn->setMaximumWidth(recipe);
}
