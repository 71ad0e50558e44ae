#include "exchange/DrinkFileImport.h"

#include "platform/SqlTransaction.h"
#include "store/DBLib.h"

#include <QFile>

#include <pugixml.hpp>

#include <limits>

namespace {

QString textOf(const pugi::xml_node &parent, const char *name)
{
    return QString::fromUtf8(parent.child(name).text().get());
}

// Drinks and their lines are told apart by position, not by element name: only element children count.
template <typename Visit> void forEachElement(const pugi::xml_node &parent, Visit visit)
{
    for (const pugi::xml_node &child : parent.children()) {
        if (child.type() == pugi::node_element)
            visit(child);
    }
}

qint16 glassIdOf(const pugi::xml_node &drink, const QString &where)
{
    bool ok = false;
    const int value = textOf(drink, "glassType").trimmed().toInt(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw DrinkFileError(
            QStringLiteral("%1: the glass type of \"%2\" is not a glass number.").arg(where, textOf(drink, "name")));
    return qint16(value);
}

void requireChildren(const pugi::xml_node &node, std::initializer_list<const char *> names, const QString &what)
{
    for (const char *name : names) {
        if (!node.child(name))
            throw DrinkFileError(QStringLiteral("%1 has no <%2> element.").arg(what, QLatin1StringView(name)));
    }
}

// Everything the import will read must be there before the first row is written.
void validate(const pugi::xml_node &root, const QString &sourceName)
{
    int drinkNumber = 0;
    forEachElement(root, [&](const pugi::xml_node &drink) {
        ++drinkNumber;
        const QString what = QStringLiteral("%1: drink %2").arg(sourceName).arg(drinkNumber);
        requireChildren(drink, { "name", "glassType", "directions", "ingredients" }, what);
        glassIdOf(drink, sourceName);
        int lineNumber = 0;
        forEachElement(drink.child("ingredients"), [&](const pugi::xml_node &ingredient) {
            ++lineNumber;
            requireChildren(
                ingredient, { "type", "amount" }, QStringLiteral("%1, ingredient %2").arg(what).arg(lineNumber));
        });
    });
}

} // namespace

DrinkFileError::DrinkFileError(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

DrinkFileImport::DrinkFileImport(DBLib &db)
    : m_db(db)
{ }

DrinkFileImport::Result DrinkFileImport::AddNewRecordsToDatabase(const QString &strLocalFileName)
{
    QFile file(strLocalFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw DrinkFileError(QStringLiteral("%1: %2").arg(strLocalFileName, file.errorString()));
    return addNewRecordsFromText(file.readAll(), strLocalFileName);
}

DrinkFileImport::Result DrinkFileImport::addNewRecordsFromText(const QByteArray &xml, const QString &sourceName)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.constData(), size_t(xml.size()));
    if (!parsed)
        throw DrinkFileError(QStringLiteral("%1 is not a readable drink file: %2 at byte %3.")
                                 .arg(sourceName, QString::fromUtf8(parsed.description()))
                                 .arg(parsed.offset));
    const pugi::xml_node root = document.document_element();
    validate(root, sourceName);
    return importDocument(root, sourceName);
}

DrinkFileImport::Result DrinkFileImport::importDocument(const pugi::xml_node &root, const QString &sourceName)
{
    Result result;
    SqlTransaction transaction(m_db.database());
    forEachElement(root, [&](const pugi::xml_node &drink) {
        if (CheckForDuplicateDrink(textOf(drink, "name"))) {
            ++result.skipped;
            return;
        }
        const qint32 id = GetNextDrinkID();
        m_db.AddDrinkRow(id, textOf(drink, "name").toUpper(), glassIdOf(drink, sourceName), textOf(drink, "directions"),
            {}, {}, {}, {}, {});
        forEachElement(drink.child("ingredients"), [&](const pugi::xml_node &ingredient) {
            m_db.AddDrinkInfoRow(id, GetIngredientID(ingredient), textOf(ingredient, "amount"));
        });
        m_db.RecomputeDrinkFlags(id);
        ++result.added;
    });
    transaction.commit();
    return result;
}

bool DrinkFileImport::CheckForDuplicateDrink(const QString &drinkName)
{
    return m_db.FindDrinkId(drinkName) != -1;
}

qint32 DrinkFileImport::GetNextDrinkID()
{
    return m_db.GetNextDrinkID();
}

qint32 DrinkFileImport::GetIngredientID(const pugi::xml_node &ingredientNode)
{
    const QString name = textOf(ingredientNode, "type");
    const qint32 existing = m_db.FindIngredientId(name);
    if (existing != -1)
        return existing;
    const QString substitute = textOf(ingredientNode, "substitute");
    const QString nonAlcohol
        = textOf(ingredientNode, "noAlcohol") == u"Y" ? QStringLiteral("True") : QStringLiteral("False");
    return m_db.AddIngredientRow(name, substitute, nonAlcohol);
}
