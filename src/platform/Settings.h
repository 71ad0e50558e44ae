// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <utility>

class QSettings;

// Every value the program keeps in the user's settings, each with its type and the value it reads as
// when it is missing, and the values a new user starts with. All of them live in one store for the run,
// filed under the company and product names (Software\Zentu Software\Pourwell); numbers and switches are
// kept as decimal text so that older settings files read the same.
namespace Settings {

// The one settings store of the run. Written values reach the file at once.
QSettings &store();
// Where the store keeps its file, for the system information window.
QString fileName();
// Forgets every value (tests start from a clean slate with it).
void clearAll();

// How a value of one type is read from and written to its stored text.
template <typename T> struct Codec;

template <> struct Codec<QString> {
    static QString read(const QVariant &stored) { return stored.toString(); }
    static QVariant write(const QString &value) { return value; }
};

template <> struct Codec<bool> {
    static bool read(const QVariant &stored) { return stored.toString().trimmed() == u"1"; }
    static QVariant write(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
};

template <> struct Codec<int> {
    static int read(const QVariant &stored) { return stored.toString().trimmed().toInt(); }
    static QVariant write(int value) { return QString::number(value); }
};

// A color as 0x00BBGGRR; text that is no number reads as 0, which is black.
template <> struct Codec<quint32> {
    static quint32 read(const QVariant &stored) { return stored.toString().trimmed().toUInt() & 0xFFFFFFu; }
    static QVariant write(quint32 value) { return QString::number(value); }
};

template <> struct Codec<QByteArray> {
    static QByteArray read(const QVariant &stored) { return stored.toByteArray(); }
    static QVariant write(const QByteArray &value) { return value; }
};

// The stored form of one value; invalid when it is missing.
QVariant readStored(const QString &key);
void writeStored(const QString &key, const QVariant &value);

// One setting: its key, its type, and what it reads as while it is missing.
template <typename T> class Value
{
public:
    Value(const char *key, T whenMissing)
        : m_key(key)
        , m_whenMissing(std::move(whenMissing))
    { }

    QString key() const { return QString::fromLatin1(m_key); }
    T get() const
    {
        const QVariant stored = readStored(key());
        return stored.isValid() ? Codec<T>::read(stored) : m_whenMissing;
    }
    void set(const T &value) const { writeStored(key(), Codec<T>::write(value)); }
    bool isStored() const { return readStored(key()).isValid(); }
    const T &whenMissing() const { return m_whenMissing; }

private:
    const char *m_key;
    T m_whenMissing;
};

// --- The values ------------------------------------------------------------------------------------
// Whether the next start shows the view last chosen (first run: off).
inline const Value<bool> SaveDrinkListOnExit { "saveDrinkListInExit", false };
// The view last chosen: 1 all drinks, 2 in stock, 3 non-alcoholic, 4 both, 5 favorites (first run: 1).
inline const Value<int> DrinkListSelection { "saveDrinkListSelection", 0 };
// The five colors of the scheme (first run: the system's button face and window text, white, navy).
inline const Value<quint32> Background { "Background", 0 };
inline const Value<quint32> Button { "Button", 0 };
inline const Value<quint32> Text { "Text", 0 };
inline const Value<quint32> TextListBox { "TextListBox", 0 };
inline const Value<quint32> Title { "Title", 0 };
// Count an ingredient as in stock when an ingredient of its substitute group is (first run: off).
inline const Value<bool> CountSubstitutes { "countSubstitutes", false };
// The language the program speaks ("de", "es", "en"); empty: the system's.
inline const Value<QString> Language { "language", QString() };
// The standard drink a drink's strength is counted in ("US" 14 g, "UK" 8 g, "AU" 10 g); empty: the country's.
inline const Value<QString> StandardDrinkUnit { "standardDrink", QString() };
// How recipes print: "lines" (line by line, as always) or "card" (a laid-out recipe card); and the card's paper
// ("a4", "letter", "card" for 4 x 6 inches; empty: the country's sheet).
inline const Value<QString> RecipePrintStyle { "recipePrintStyle", QStringLiteral("lines") };
inline const Value<QString> RecipeCardPaper { "recipeCardPaper", QString() };
// Whether the drink list puts the strongest drinks first instead of going by name.
inline const Value<bool> SortByStrength { "sortByStrength", false };
// The date of the last drink update received.
inline const Value<QString> LastUpdate { "lastUpdate", QString() };
// Where the drink exchange service answers: http:// or https://, a host and an optional port.
inline const Value<QString> ExchangeAddress { "exchangeAddress", QStringLiteral("http://127.0.0.1:8080") };
// Where users of the exchange write when updates keep failing.
inline const Value<QString> SupportAddress { "supportAddress", QStringLiteral("support@zentu-software.example") };
// An opaque token that tells the exchange service one installation from another; made on first use.
inline const Value<QString> InstallationToken { "installationToken", QString() };
// Never offer to submit a new drink again.
inline const Value<bool> NeverAsk { "neverAsk", false };
// The key the recipe database is encrypted with; the default opens the shipped starter database.
// Never log or show it.
inline const Value<QString> DatabaseKey { "databaseKey", QStringLiteral("rv#p2M83t") };
// What the recipe file was last opened as: the encryption library's major version that wrote it (3 or 4; 0 before
// it was recorded), and whether a passphrase of the user's protects it. An older build reads them to name why it
// cannot open the file, and asks for a passphrase only when one was set.
inline const Value<int> RecipeFileFormat { "recipeFileFormat", 0 };
inline const Value<bool> RecipesProtected { "recipesProtected", false };
// The main window's size, position and maximised state, and where its divider stands.
inline const Value<QByteArray> MainWindowGeometry { "mainWindowGeometry", QByteArray() };
inline const Value<QByteArray> MainWindowSplitter { "mainWindowSplitter", QByteArray() };

// Writes the values a new user starts with when the store has none yet; returns true on that first run.
// The two system colors are the platform's button face and window text, as 0x00BBGGRR.
bool writeFirstRunDefaults(quint32 buttonFace, quint32 windowText);

} // namespace Settings
