// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUndoCommand>

#include <functional>

// A change to the recipes that has already been made, kept so Edit > Undo can take it back and Edit > Redo make it
// again. Pushing it does not make the change a second time. Each direction runs in one transaction of its own, so a
// failure leaves the recipes, and the stack, where they were.
class UndoStep : public QUndoCommand
{
public:
    UndoStep(const QString &text, std::function<void()> undo, std::function<void()> redo, std::function<void()> shown)
        : QUndoCommand(text)
        , m_undo(std::move(undo))
        , m_redo(std::move(redo))
        , m_shown(std::move(shown))
    { }

    void undo() override
    {
        m_undo();
        m_shown();
    }

    void redo() override
    {
        if (m_alreadyDone) {
            m_alreadyDone = false;
            return;
        }
        m_redo();
        m_shown();
    }

private:
    std::function<void()> m_undo;
    std::function<void()> m_redo;
    std::function<void()> m_shown; // brings the window up to date with the recipes
    bool m_alreadyDone = true;
};
