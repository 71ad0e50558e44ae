// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/GlassNames.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// The glasses of the starter data (data/glasstypes.xml), for the translators.
constexpr const char *kStarterGlasses[] = {
    QT_TRANSLATE_NOOP("GlassNames", "Beer Mug"),
    QT_TRANSLATE_NOOP("GlassNames", "Beer Pilsner"),
    QT_TRANSLATE_NOOP("GlassNames", "Brandy Snifter"),
    QT_TRANSLATE_NOOP("GlassNames", "Champagne Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "Cocktail Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "Collins Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "Cordial Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "Coupette Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "Fish Bowl"),
    QT_TRANSLATE_NOOP("GlassNames", "Highball Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "Hurricane Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "Irish Coffee Cup"),
    QT_TRANSLATE_NOOP("GlassNames", "Margarita Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "Mason Jar"),
    QT_TRANSLATE_NOOP("GlassNames", "Old Fashioned Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "Parfait Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "Pitcher"),
    QT_TRANSLATE_NOOP("GlassNames", "Pousse-Cafe Cup"),
    QT_TRANSLATE_NOOP("GlassNames", "Punch Bowl"),
    QT_TRANSLATE_NOOP("GlassNames", "Red Wine Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "Sherry Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "Shot Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "Unknown Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "Whiskey Sour Glass"),
    QT_TRANSLATE_NOOP("GlassNames", "White Wine Glass"),
};

} // namespace

// The stored name is compared as UTF-8 bytes with each starter glass, exactly and
// case-sensitively. Only an exact match is translated, under the "GlassNames" context the table
// was marked with. For example, "Pitcher" is shown in the program's language, while "pitcher" or a
// glass added by hand comes back unchanged.
QString shownGlassName(const QString &storedName)
{
    const QByteArray name = storedName.toUtf8();
    const auto known = std::find_if(
        std::begin(kStarterGlasses), std::end(kStarterGlasses), [&name](const char *glass) { return name == glass; });
    // The translation is looked up with the English source text itself, so a language without an
    // entry for that glass shows the English name.
    return known == std::end(kStarterGlasses) ? storedName : QCoreApplication::translate("GlassNames", *known);
}
