#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class DBLib;

// Color schemes the user saved under a name (table Schemes). Colors are 0x00BBGGRR numbers.
namespace SavedSchemes {

struct Colors {
    quint32 background = 0;
    quint32 text = 0;
    quint32 title = 0;
    quint32 button = 0;
    quint32 textListBox = 0;
};

// The saved names, alphabetical.
QStringList names(DBLib &db);
std::optional<Colors> find(DBLib &db, const QString &name);
// Saves the scheme, replacing one of the same name.
void save(DBLib &db, const QString &name, const Colors &colors);

} // namespace SavedSchemes
