// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StringBuilder.h"

void StringBuilder::AppendElement(const QString &newStr)
{
    m_elements.append(newStr);
}

bool StringBuilder::UpdateElement(int elementId, const QString &newElementStr)
{
    // The range check comes first because QList's index operator does not check bounds itself.
    if (!isValidIndex(elementId))
        return false;
    m_elements[elementId] = newElementStr;
    return true;
}

QString StringBuilder::GetElement(int elementId) const
{
    return isValidIndex(elementId) ? m_elements.at(elementId) : QString();
}

bool StringBuilder::removeLastElement()
{
    if (m_elements.isEmpty())
        return false;
    m_elements.removeLast();
    return true;
}

QString StringBuilder::toString() const
{
    // Joined with an empty separator: pieces "ab" and "c" give "abc", and no pieces give an empty
    // string.
    return m_elements.join(QString());
}

QString StringBuilder::toDelimitedString(const QString &delimiter) const
{
    // Pieces "a", "b", "c" with ", " give "a, b, c"; a single piece comes back without any
    // delimiter.
    return m_elements.join(delimiter);
}

void StringBuilder::Reset()
{
    // clear() would keep the capacity; assigning an empty list gives the memory back.
    m_elements = QStringList();
}
