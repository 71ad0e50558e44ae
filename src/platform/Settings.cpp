// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include "platform/PrivateFiles.h"
#include "platform/SettingsLocation.h"

#include <QFileInfo>
#include <QSettings>

namespace Settings {

namespace {

// The settings may hold a key: the file is the user's alone. It is written by replacing it with a new file that takes
// the old one's permissions, so a file made private before the first write stays private.
void makePrivate(const QString &file)
{
    PrivateFiles::makeFolder(QFileInfo(file).path());
    if (!PrivateFiles::createFile(file))
        PrivateFiles::restrictFile(file);
}

} // namespace

QSettings &store()
{
    // One object for the run: opening the file for every value would cost milliseconds each time a view changes.
    static QSettings settings(SettingsLocation::organization(), SettingsLocation::application());
    static const bool madePrivate = (makePrivate(settings.fileName()), true);
    Q_UNUSED(madePrivate);
    return settings;
}

QString fileName()
{
    return store().fileName();
}

void clearAll()
{
    store().clear();
    store().sync();
}

QVariant readStored(const QString &key)
{
    return store().value(key);
}

void writeStored(const QString &key, const QVariant &value)
{
    store().setValue(key, value);
    store().sync();
}

bool writeFirstRunDefaults(quint32 buttonFace, quint32 windowText)
{
    // An empty first value means a first run, as it always has.
    if (!readStored(SaveDrinkListOnExit.key()).toString().isEmpty())
        return false;
    SaveDrinkListOnExit.set(false);
    DrinkListSelection.set(1);
    Background.set(buttonFace);
    Button.set(buttonFace);
    Text.set(windowText);
    TextListBox.set(0xFFFFFFu);
    Title.set(0x800000u);
    return true;
}

} // namespace Settings
