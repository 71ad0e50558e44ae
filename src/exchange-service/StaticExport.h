// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ExchangeData;

// Writes everything the service answers to reads as plain files under `folder`, at the paths the program asks for,
// so that any web server or CDN can serve them and the service takes only submissions:
//   CP/CheckInternet.asp   "0"
//   CP/PLversion.txt       the current version text
//   CP/GetDrinkUpdates.xml the whole update list (every published file with its date: the program skips those
//                          not newer than its last update, so one list serves every last_update)
//   CP/NAME.xml            each published drink file
//   download.asp           the download page
// Each file is written under a temporary name and renamed, so a server never serves half a file; files already
// there are replaced, others left alone. Returns the number of drink files written; throws ExchangeDataError.
int exportStatic(ExchangeData &data, const QString &folder);
