#pragma once

#include <QString>

// Texts that a user or a file supplies are stored in Unicode normal form C, so "é" typed as one character and as
// "e" plus a combining accent are the same text.
QString normalizedText(const QString &text);

// The form in which ingredient names are compared: normal form C, blanks around it removed, letter case folded for
// every alphabet ("CRÈME DE CACAO", "crème de cacao" and "Cre\u0300me de cacao" share one key).
QString ingredientKey(const QString &name);
