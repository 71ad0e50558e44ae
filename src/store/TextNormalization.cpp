#include "store/TextNormalization.h"

QString normalizedText(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

QString ingredientKey(const QString &name)
{
    // Folding can leave a letter and its accent apart again; composing once more makes equal names equal keys.
    return normalizedText(normalizedText(name.trimmed()).toCaseFolded());
}
