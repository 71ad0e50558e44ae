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

namespace {

// The letters of a name without their accents, case folded.
QString sortKey(const QString &name)
{
    const QString decomposed = name.normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        if (ch.category() != QChar::Mark_NonSpacing)
            key.append(ch);
    }
    return key.toCaseFolded();
}

} // namespace

int compareNames(const QString &a, const QString &b)
{
    if (const int order = sortKey(a).compare(sortKey(b)))
        return order;
    if (const int order = a.compare(b, Qt::CaseInsensitive))
        return order;
    return a.compare(b);
}
