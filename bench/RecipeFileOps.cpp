// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/RecipeFileOps.h"

#include "bench/FloorQueries.h"
#include "exchange/RecipeFiles.h"
#include "store/DBLib.h"
#include "store/TextEncoding.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csv.h>
#include <sqlite3.h>

#include <memory>
#include <optional>

namespace {

constexpr int kExported = 100000;

// Every line of the drinks up to an id, in the order the export reads them.
const char *const kExportRows
    = "SELECT d.ID, d.Name, d.Description, d.Favorite, g.GlassType, i.Amount, n.Ingredient, n.NonAlcohol, "
      "n.Substitute, i.Optional, n.ABV, d.Rating FROM Drinks d LEFT JOIN GlassTypes g ON g.GlassID = d.GlassType "
      "LEFT JOIN DrinkInfo i ON i.DrinkID = d.ID LEFT JOIN Ingredients n ON n.ID = i.IngID "
      "WHERE d.ID <= ? ORDER BY d.ID, i.rowid";

// A NULL column has zero bytes, so it comes back as an empty string, not a failure.
QString textAt(sqlite3_stmt *statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
        sqlite3_column_bytes(statement, column));
}

// One row of DrinkInfo joined to its ingredient. `abv` stays empty when the ingredient's ABV
// column is NULL, so the JSON writer leaves the key out.
struct Line {
    QString amount;
    QString ingredient;
    bool noAlcohol = false;
    QString substitute;
    bool optional = false;
    std::optional<double> abv = std::nullopt;
};

// The order of these fields matters: forEachDrink fills name through rating by aggregate
// initialisation in this order, and sets `id` separately afterwards.
struct Drink {
    QString name;
    QString directions;
    QString glass;
    bool favorite = false;
    QList<Line> lines;
    int rating = 0;
    qint64 id = 0;

    // True only when there is at least one required line and every required line is marked
    // non-alcoholic. For example, a required juice with an optional rum gives true, but a drink
    // with no lines, or only optional ones, gives false.
    bool nonAlcoholic() const
    {
        bool required = false;
        for (const Line &line : lines) {
            if (!line.optional) {
                required = true;
                if (!line.noAlcohol)
                    return false;
            }
        }
        return required;
    }
};

// Steps the statement, handing each drink with its lines to the writer.
template <typename Write> void forEachDrink(BareStatement &rows, qint64 lastId, Write write)
{
    sqlite3_stmt *statement = rows.get();
    sqlite3_bind_int64(statement, 1, lastId);
    Drink drink;
    // The value -1 marks that no drink has been read yet. The rows come ordered by d.ID, so a
    // change of id means the previous drink is complete and can be handed on.
    qint64 current = -1;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const qint64 id = sqlite3_column_int64(statement, 0);
        if (id != current) {
            if (current != -1)
                write(drink);
            current = id;
            // Only the name, directions and amounts pass through DecodeText. The glass, ingredient
            // and substitute columns are taken as stored.
            drink = { DecodeText(textAt(statement, 1)), DecodeText(textAt(statement, 2)), textAt(statement, 4),
                sqlite3_column_int(statement, 3) != 0, {}, sqlite3_column_int(statement, 11) };
            drink.id = id;
        }
        // LEFT JOIN yields one row with a NULL ingredient for a drink without lines. Skipping that
        // row still writes the drink, just with an empty line list.
        if (sqlite3_column_type(statement, 6) != SQLITE_NULL)
            drink.lines.append({ DecodeText(textAt(statement, 5)), textAt(statement, 6),
                sqlite3_column_int(statement, 7) != 0, textAt(statement, 8), sqlite3_column_int(statement, 9) != 0,
                sqlite3_column_type(statement, 10) == SQLITE_NULL
                    ? std::nullopt
                    : std::optional<double>(sqlite3_column_double(statement, 10)) });
    }
    // The last drink has no following id to flush it, so it is written here.
    if (current != -1)
        write(drink);
    // The reset lets the same prepared statement be bound and stepped again on the next floor run.
    sqlite3_reset(statement);
}

QString lineText(const Line &line)
{
    // Runs of whitespace in the amount collapse, so "  2  oz " with "Gin" gives "2 oz Gin". An
    // amount of only spaces leaves the ingredient alone.
    const QString amount = line.amount.simplified();
    return amount.isEmpty() ? line.ingredient : amount + u' ' + line.ingredient;
}

// The output must match RecipeFiles' JSON-LD byte for byte, since setUp compares the two. Key
// choice, order of insertion and indentation all count.
QByteArray bareJsonLd(BareStatement &rows, qint64 lastId)
{
    // The tags of all the drinks first, in one pass, as the program reads them.
    QHash<qint64, QStringList> tags;
    {
        // The tags come ordered by Tag, so each drink's keywords are joined in that order. The
        // statement lives in its own block and is gone before the drink rows are stepped.
        BareStatement tagRows(sqlite3_db_handle(rows.get()),
            "SELECT DrinkID, Tag FROM DrinkTags WHERE DrinkID <= ? ORDER BY DrinkID, Tag");
        sqlite3_bind_int64(tagRows.get(), 1, lastId);
        while (sqlite3_step(tagRows.get()) == SQLITE_ROW)
            tags[sqlite3_column_int64(tagRows.get(), 0)].append(textAt(tagRows.get(), 1));
    }
    QJsonArray items;
    forEachDrink(rows, lastId, [&items, &tags](const Drink &drink) {
        QJsonArray written;
        QJsonArray own;
        for (const Line &line : drink.lines) {
            written.append(lineText(line));
            QJsonObject parts { { QStringLiteral("amount"), line.amount },
                { QStringLiteral("ingredient"), line.ingredient } };
            if (line.noAlcohol)
                parts.insert(QStringLiteral("noAlcohol"), true);
            if (!line.substitute.isEmpty())
                parts.insert(QStringLiteral("substitute"), line.substitute);
            if (line.optional)
                parts.insert(QStringLiteral("optional"), true);
            if (line.abv)
                parts.insert(QStringLiteral("abv"), *line.abv);
            own.append(parts);
        }
        QJsonObject item { { QStringLiteral("@type"), QStringLiteral("Recipe") },
            { QStringLiteral("name"), drink.name }, { QStringLiteral("recipeIngredient"), written },
            { QStringLiteral("pourwell:lines"), own },
            { QStringLiteral("recipeCategory"),
                drink.nonAlcoholic() ? QStringLiteral("Non-alcoholic") : QStringLiteral("Cocktail") } };
        // Directions that are only whitespace are left out, but non-empty directions go in
        // untrimmed.
        if (!drink.directions.trimmed().isEmpty())
            item.insert(QStringLiteral("recipeInstructions"), drink.directions);
        if (!drink.glass.isEmpty())
            item.insert(QStringLiteral("tool"), QJsonArray { drink.glass });
        if (const auto found = tags.constFind(drink.id); found != tags.constEnd())
            item.insert(QStringLiteral("keywords"), found->join(QStringLiteral(", ")));
        // A rating of 0 means unrated, and no aggregateRating is written for it.
        if (drink.rating > 0)
            item.insert(QStringLiteral("aggregateRating"),
                QJsonObject { { QStringLiteral("@type"), QStringLiteral("AggregateRating") },
                    { QStringLiteral("ratingValue"), drink.rating }, { QStringLiteral("bestRating"), 5 },
                    { QStringLiteral("worstRating"), 1 }, { QStringLiteral("ratingCount"), 1 } });
        // The position is read before the append, so it is 1-based: the first drink gets position
        // 1.
        items.append(QJsonObject { { QStringLiteral("@type"), QStringLiteral("ListItem") },
            { QStringLiteral("position"), items.size() + 1 }, { QStringLiteral("item"), item } });
    });
    const QJsonObject document {
        { QStringLiteral("@context"),
            QJsonArray { QStringLiteral("https://schema.org"),
                QJsonObject { { QStringLiteral("pourwell"), QStringLiteral("urn:pourwell:") } } } },
        { QStringLiteral("@type"), QStringLiteral("ItemList") }, { QStringLiteral("numberOfItems"), items.size() },
        { QStringLiteral("itemListElement"), items }
    };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

// csv_write at worst doubles every byte and adds two quotes. So the buffer grows to 2n+2 bytes and
// then shrinks to what was written. For example, `a"b` (3 bytes) becomes `"a""b"` (6 of the 8
// bytes). Every field except a row's first is preceded by a comma.
void addField(QByteArray &out, const QString &field, bool first)
{
    if (!first)
        out += ',';
    const QByteArray text = field.toUtf8();
    const qsizetype at = out.size();
    out.resize(at + 2 * text.size() + 2);
    out.resize(
        at + qsizetype(csv_write(out.data() + at, size_t(2 * text.size() + 2), text.constData(), size_t(text.size()))));
}

QByteArray bareCsv(BareStatement &rows, qint64 lastId)
{
    QByteArray out("\xEF\xBB\xBF");
    const char *const heading[] = { "Name", "Glass", "Ingredients", "Directions", "Favorite", "Non-alcoholic" };
    for (const char *field : heading)
        addField(out, QString::fromLatin1(field), field == heading[0]);
    // Rows end in CRLF.
    out += "\r\n";
    forEachDrink(rows, lastId, [&out](const Drink &drink) {
        QStringList lines;
        for (const Line &line : drink.lines)
            lines.append(lineText(line) + (line.optional ? QStringLiteral(" (optional)") : QString()));
        addField(out, drink.name, true);
        addField(out, drink.glass, false);
        // A drink's lines share one field, separated by newlines, which csv_write encloses in
        // quotes.
        addField(out, lines.join(u'\n'), false);
        addField(out, drink.directions, false);
        addField(out, drink.favorite ? QStringLiteral("Yes") : QStringLiteral("No"), false);
        addField(out, drink.nonAlcoholic() ? QStringLiteral("Yes") : QStringLiteral("No"), false);
        out += "\r\n";
    });
    return out;
}

} // namespace

// The ids and the prepared statement are held through shared pointers, so every copy of the setUp,
// run, floor and finish lambdas sees the same ones. The context is captured by reference and must
// outlive the op.
BenchOp exportOp(StoreBenchContext &context, bool csv)
{
    BenchOp op;
    op.name = csv ? QStringLiteral("export_csv_100k") : QStringLiteral("export_jsonld_100k");
    auto ids = std::make_shared<QList<qint32>>();
    auto rows = std::make_shared<std::unique_ptr<BareStatement>>();
    const RecipeFiles::Format format = csv ? RecipeFiles::Format::Csv : RecipeFiles::Format::JsonLd;
    const auto bare = [csv](BareStatement &statement, qint64 lastId) {
        return csv ? bareCsv(statement, lastId) : bareJsonLd(statement, lastId);
    };
    op.setUp = [&context, ids, rows, format, bare, name = op.name] {
        // The ids are read in ID order, capped at kExported. Both writers therefore cover the same
        // first drinks.
        SqlQuery query = context.store->database().prepare("SELECT ID FROM Drinks ORDER BY ID LIMIT ?");
        query.bind(1, kExported);
        while (query.next())
            ids->append(query.int32(0));
        *rows = std::make_unique<BareStatement>(context.handle(), kExportRows);
        // The last id is the largest because of the ORDER BY, which matches the bare query's `d.ID
        // <= ?`. With no drinks, 0 is bound instead. Any byte difference between the two documents
        // is reported as a disagreement.
        if (RecipeFiles::exportDrinks(*context.store, *ids, format) != bare(**rows, ids->isEmpty() ? 0 : ids->last()))
            FloorQueries::disagree(name, QStringLiteral("they wrote different documents"));
        std::fprintf(stderr, "%s: %lld drinks; the bare writer agrees byte for byte\n", qPrintable(name),
            static_cast<long long>(ids->size()));
    };
    op.run = [&context, ids, format] {
        // Only the program's own export is timed here. The ids were already read in setUp.
        return elapsedNs([&] { keepResult(RecipeFiles::exportDrinks(*context.store, *ids, format).size()); });
    };
    op.floor = [ids, rows, bare] {
        return elapsedNs([&] { keepResult(bare(**rows, ids->isEmpty() ? 0 : ids->last()).size()); });
    };
    // The prepared statement is destroyed once the op is done.
    op.finish = [rows](BenchResult &) { rows->reset(); };
    return op;
}
