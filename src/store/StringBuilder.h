// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Collects string pieces in order and joins them in one pass, so text built a character at a time is not
// copied over and over. Pieces can also be read, replaced or dropped from the end by index.
class StringBuilder
{
public:
    // A copy of the pieces, in append order.
    QStringList Items() const { return m_elements; }
    void AppendElement(const QString &newStr);
    // Replaces the piece at elementId; false, with nothing changed, when the index is out of range.
    bool UpdateElement(int elementId, const QString &newElementStr);
    // The piece at elementId, or an empty string when the index is out of range.
    QString GetElement(int elementId) const;
    // Drops the last piece; false when there is none.
    bool removeLastElement();
    int Elements() const { return static_cast<int>(m_elements.size()); }
    // All pieces with nothing between them.
    QString toString() const;
    // All pieces with the delimiter between neighbours only.
    QString toDelimitedString(const QString &delimiter) const;
    // Empties the builder and releases its storage.
    void Reset();

private:
    bool isValidIndex(int elementId) const { return elementId >= 0 && elementId < m_elements.size(); }

    QStringList m_elements;
};
