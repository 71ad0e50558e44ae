#pragma once

#include <QString>

// Capitalises the first letter of every word and lower-cases the rest. Words are separated by
// blanks and control white space only, so "ROSE'S LIME" becomes "Rose's Lime" and
// "half-and-half" becomes "Half-and-half".
QString ProperCase(const QString &text);
