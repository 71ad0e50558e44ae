// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipes/RecipeAmount.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

struct Unit {
    double milliliters; // 0: counted in pieces
    const char *piece; // the singular for pieces
};

// Every spelling of a unit, lower case.
const QHash<QString, Unit> &units()
{
    static const QHash<QString, Unit> table = [] {
        QHash<QString, Unit> t;
        const auto add = [&t](std::initializer_list<const char *> names, double ml, const char *piece = "") {
            for (const char *name : names)
                t.insert(QString::fromLatin1(name), { ml, piece });
        };
        add({ "oz", "oz.", "ounce", "ounces", "fl oz", "fl. oz", "fl. oz." }, Measures::kOunce);
        add({ "ml", "milliliter", "milliliters", "millilitre", "millilitres" }, 1.0);
        add({ "cl", "centiliter", "centiliters", "centilitre", "centilitres" }, 10.0);
        add({ "dl", "deciliter", "deciliters" }, 100.0);
        add({ "l", "liter", "liters", "litre", "litres" }, 1000.0);
        add({ "tsp", "tsp.", "teaspoon", "teaspoons" }, Measures::kTeaspoon);
        add({ "tbsp", "tbsp.", "tablespoon", "tablespoons", "tbs" }, Measures::kTablespoon);
        add({ "barspoon", "barspoons", "bar spoon", "bar spoons" }, Measures::kBarspoon);
        add({ "cup", "cups" }, Measures::kCup);
        add({ "pint", "pints" }, 473.176);
        add({ "quart", "quarts" }, 946.353);
        add({ "gallon", "gallons" }, 3785.41);
        add({ "jigger", "jiggers", "shot", "shots" }, 1.5 * Measures::kOunce);
        add({ "dash", "dashes" }, Measures::kDash);
        add({ "drop", "drops" }, Measures::kDrop);
        add({ "splash", "splashes" }, Measures::kSplash);
        add({ "rinse", "rinses" }, Measures::kRinse);
        add({ "bottle", "bottles" }, 750.0);
        add({ "slice", "slices" }, 0, "slice");
        add({ "wedge", "wedges" }, 0, "wedge");
        add({ "wheel", "wheels" }, 0, "wheel");
        add({ "twist", "twists" }, 0, "twist");
        add({ "peel", "peels" }, 0, "peel");
        add({ "sprig", "sprigs" }, 0, "sprig");
        add({ "leaf", "leaves" }, 0, "leaf");
        add({ "stick", "sticks" }, 0, "stick");
        add({ "scoop", "scoops" }, 0, "scoop");
        add({ "cube", "cubes" }, 0, "cube");
        add({ "piece", "pieces" }, 0, "piece");
        add({ "pinch", "pinches" }, 0, "pinch");
        add({ "cherry", "cherries" }, 0, "cherry");
        add({ "olive", "olives" }, 0, "olive");
        add({ "egg", "eggs" }, 0, "egg");
        add({ "can", "cans" }, 0, "can");
        return t;
    }();
    return table;
}

// Words that stand for a measure without a number.
const QHash<QString, Unit> &numberlessMeasures()
{
    static const QHash<QString, Unit> table = {
        { QStringLiteral("top with"), { Measures::kTopWith, "" } },
        { QStringLiteral("top up"), { Measures::kTopWith, "" } },
        { QStringLiteral("fill with"), { Measures::kTopWith, "" } },
        { QStringLiteral("splash"), { Measures::kSplash, "" } },
        { QStringLiteral("a splash"), { Measures::kSplash, "" } },
        { QStringLiteral("dash"), { Measures::kDash, "" } },
        { QStringLiteral("a dash"), { Measures::kDash, "" } },
        { QStringLiteral("rinse"), { Measures::kRinse, "" } },
    };
    return table;
}

// Every vulgar fraction Unicode has, as the numerator and denominator it stands for: the one table both the reader of
// amounts and the splitter of recipe lines use.
struct VulgarFraction {
    char16_t character;
    int numerator;
    int denominator;
};
constexpr VulgarFraction kVulgarFractions[]
    = { { u'¼', 1, 4 }, { u'½', 1, 2 }, { u'¾', 3, 4 }, { u'⅐', 1, 7 }, { u'⅑', 1, 9 }, { u'⅒', 1, 10 }, { u'⅓', 1, 3 },
          { u'⅔', 2, 3 }, { u'⅕', 1, 5 }, { u'⅖', 2, 5 }, { u'⅗', 3, 5 }, { u'⅘', 4, 5 }, { u'⅙', 1, 6 },
          { u'⅚', 5, 6 }, { u'⅛', 1, 8 }, { u'⅜', 3, 8 }, { u'⅝', 5, 8 }, { u'⅞', 7, 8 }, { u'↉', 0, 3 } };

const VulgarFraction *vulgarFraction(QChar c)
{
    for (const VulgarFraction &fraction : kVulgarFractions) {
        if (fraction.character == c.unicode())
            return &fraction;
    }
    return nullptr;
}

// The fractions as a character class of a pattern: "[¼½…]".
QString vulgarFractionClass()
{
    QString characters;
    for (const VulgarFraction &fraction : kVulgarFractions)
        characters += QChar(fraction.character);
    return u'[' + characters + u']';
}

// Unicode fractions become " n/d" so one rule reads both ways of writing them.
QString withPlainFractions(const QString &text)
{
    QString plain;
    for (const QChar c : text) {
        if (const VulgarFraction *fraction = vulgarFraction(c))
            plain += QStringLiteral(" %1/%2").arg(fraction->numerator).arg(fraction->denominator);
        else
            plain += c;
    }
    return plain;
}

// A number: "1", "1.5", "1,5", "3/4", "1 1/2", "1-2" (the upper end). Consumes it from the front of text.
std::optional<double> takeNumber(QString &text)
{
    static const QRegularExpression number(QStringLiteral(
        R"(^\s*(\d+(?:[.,]\d+)?)(?:\s+(\d+)\s*/\s*(\d+)|\s*/\s*(\d+))?(?:\s*(?:-|–|to)\s*(\d+(?:[.,]\d+)?(?:\s*/\s*\d+)?))?)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto decimal = [](QString digits) { return digits.replace(u',', u'.').toDouble(); };
    double value = decimal(match.captured(1));
    if (match.hasCaptured(2)) {
        const double denominator = match.captured(3).toDouble();
        if (denominator == 0)
            return std::nullopt;
        value += match.captured(2).toDouble() / denominator;
    } else if (match.hasCaptured(4)) {
        const double denominator = match.captured(4).toDouble();
        if (denominator == 0)
            return std::nullopt;
        value /= denominator;
    }
    if (match.hasCaptured(5)) {
        QString upper = match.captured(5);
        if (const qsizetype slash = upper.indexOf(u'/'); slash >= 0) {
            const double denominator = upper.mid(slash + 1).toDouble();
            value = denominator == 0 ? value : qMax(value, upper.left(slash).toDouble() / denominator);
        } else {
            value = qMax(value, decimal(upper));
        }
    }
    text = text.mid(match.capturedLength());
    return value;
}

// The unit at the front of text (longest spelling first), consumed; nothing when none is there.
std::optional<Unit> takeUnit(QString &text)
{
    const QString lower = text.trimmed().toLower();
    std::optional<Unit> best;
    qsizetype bestLength = 0;
    for (auto it = units().cbegin(); it != units().cend(); ++it) {
        const QString &name = it.key();
        if (name.size() <= bestLength || !lower.startsWith(name))
            continue;
        // A whole word only: "l" must not read the "l" of "leaves".
        if (lower.size() > name.size() && lower.at(name.size()).isLetter())
            continue;
        best = it.value();
        bestLength = name.size();
    }
    if (best)
        text = lower.mid(bestLength);
    return best;
}

// One part of an amount: a number and an optional unit, then anything ("2, halved", "6 cups, cubed").
bool readPart(QString part, RecipeAmount &amount)
{
    part = part.trimmed();
    const QString lower = part.toLower();
    for (auto it = numberlessMeasures().cbegin(); it != numberlessMeasures().cend(); ++it) {
        if (lower == it.key() || lower.startsWith(it.key() + u' ')) {
            amount.milliliters += it.value().milliliters;
            return true;
        }
    }
    if (lower.startsWith(QStringLiteral("a ")) || lower.startsWith(QStringLiteral("an ")))
        part = QStringLiteral("1 ") + part.section(u' ', 1);
    const std::optional<double> number = takeNumber(part);
    if (!number || *number <= 0)
        return false;
    const std::optional<Unit> unit = takeUnit(part);
    const QString rest = part.trimmed();
    if (!unit) {
        // Plain pieces: "3", "2, halved"; not "2 parts" or "1 handful", which name no quantity we can buy.
        if (!rest.isEmpty() && !rest.startsWith(u','))
            return false;
        amount.pieces.append({ *number, QString() });
        return true;
    }
    if (unit->milliliters > 0)
        amount.milliliters += *number * unit->milliliters;
    else
        amount.pieces.append({ *number, QString::fromLatin1(unit->piece) });
    return true;
}

} // namespace

RecipeAmount readRecipeAmount(const QString &text)
{
    RecipeAmount amount;
    const QString plain = withPlainFractions(text).simplified();
    if (plain.isEmpty())
        return amount;
    // "8 leaves + 1 sprig", "1 oz and 2 dashes"
    static const QRegularExpression joiner(QStringLiteral(R"(\s*(?:\+|\band\b|&)\s*)"));
    for (const QString &part : plain.split(joiner, Qt::SkipEmptyParts)) {
        if (!readPart(part, amount))
            return {};
    }
    amount.readable = amount.milliliters > 0 || !amount.pieces.isEmpty();
    return amount;
}

namespace {

// How many characters of lower-case text, from its start, name a unit (the longest spelling, a whole word).
qsizetype unitLength(const QString &lower)
{
    // Looked up at each place a word ends, rather than trying every spelling: an import splits every line it reads.
    static const qsizetype longest = [] {
        qsizetype length = 0;
        for (auto it = units().cbegin(); it != units().cend(); ++it)
            length = std::max(length, it.key().size());
        return length;
    }();
    qsizetype best = 0;
    for (qsizetype end = 1; end <= std::min(longest, lower.size()); ++end) {
        if ((end == lower.size() || !lower.at(end).isLetterOrNumber()) && units().contains(lower.left(end)))
            best = end;
    }
    return best;
}

// The words that may join an amount to its ingredient: "2 dashes of bitters", "top with soda".
qsizetype joiningWordLength(const QString &lower)
{
    for (const QLatin1StringView word : { QLatin1StringView("of "), QLatin1StringView("with ") }) {
        if (lower.startsWith(word))
            return word.size();
    }
    return 0;
}

} // namespace

namespace {

// The line's text with blanks simplified, and the same in lower case.
IngredientLineParts splitAmountAndName(const QString &text, const QString &lower)
{
    qsizetype end = 0;
    // Measures without a number come first: "Top with soda water", "a splash of grenadine".
    static const char *const numberless[] = { "top up with ", "top with ", "top up ", "fill with ", "fill up with " };
    for (const char *measure : numberless) {
        if (lower.startsWith(QLatin1StringView(measure))) {
            end = qsizetype(std::strlen(measure)) - 1;
            break;
        }
    }
    // A measure as a word alone: "splash of soda", "dash of bitters".
    if (const qsizetype unit = unitLength(lower); end == 0 && unit > 0 && lower.mid(unit).startsWith(u" of "))
        end = unit;
    if (end == 0) {
        // A number, unicode fractions and ranges included ("1 1/2", "½", "1½", "7.5", "1-2"), then a unit.
        static const QRegularExpression number(
            QStringLiteral(R"(^(?:a |an |(?:\d+(?:[.,]\d+)?(?:\s+\d+\s*/\s*\d+|\s*/\s*\d+)?\s*F?|F)(?:\s*(?:-|–|to)\s*)"
                           R"((?:\d+(?:[.,]\d+)?(?:\s*/\s*\d+)?\s*F?|F))?)(?![\d/]))")
                .replace(u'F', vulgarFractionClass()));
        const QRegularExpressionMatch match = number.match(lower);
        if (!match.hasMatch())
            return { QString(), text };
        end = match.capturedLength();
        const bool article = lower.startsWith(QLatin1StringView("a ")) || lower.startsWith(QLatin1StringView("an "));
        const qsizetype space = end < lower.size() && lower.at(end) == u' ' ? 1 : 0;
        const qsizetype unit = unitLength(lower.mid(end + space));
        if (unit > 0)
            end += space + unit;
        else if (article)
            return { QString(), text }; // "a lemon twist" is all name
    }
    QString rest = lower.mid(end).trimmed();
    qsizetype nameStart = text.size() - rest.size();
    nameStart += joiningWordLength(rest);
    const QString name = text.mid(nameStart).trimmed();
    if (name.isEmpty())
        return { QString(), text };
    return { text.left(end).trimmed(), name };
}

} // namespace

IngredientLineParts splitIngredientLine(const QString &line)
{
    // What the line says of itself at its end: ", to garnish", "for garnish", "(optional)".
    static const QRegularExpression garnish(
        QStringLiteral(
            R"((?:\s*,\s*(?:(?:to|for|as)\s+(?:a\s+|the\s+)?)?garnish(?:\s+if\s+you\s+like)?|\s+(?:to|for)\s+garnish|\s*\(\s*(?:(?:to|for|as)\s+)?(?:garnish|optional)\s*\)|\s*,\s*optional)\s*\.?$)"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = line.simplified();
    QString lower = text.toLower();
    // Most lines say nothing of the kind: the expression runs only on those that name a garnish or an option.
    const bool mayTell = lower.contains(QLatin1StringView("garnish")) || lower.contains(QLatin1StringView("optional"));
    bool optional = false;
    if (mayTell) {
        const QRegularExpressionMatch said = garnish.match(text);
        optional = said.hasMatch() && said.capturedStart() > 0;
        if (optional) {
            text.truncate(said.capturedStart());
            lower.truncate(said.capturedStart());
        }
    }
    IngredientLineParts parts = splitAmountAndName(text, lower);
    parts.optional = optional;
    return parts;
}
