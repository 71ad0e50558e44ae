// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TerminalPassphrase.h"

#include "store/ProtectedRecipes.h"

#include <QByteArray>

#include <cstdio>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {

// Turns the terminal's echo off for its lifetime, and back on whatever happens.
class EchoOff
{
public:
    // Saves the terminal's settings and turns echo off; the destructor puts them back, so echo
    // returns even when the read in between throws.
    EchoOff()
    {
        // tcgetattr fails when standard input is not a terminal; then nothing is changed, and the
        // destructor restores nothing.
        m_saved = ::tcgetattr(STDIN_FILENO, &m_old) == 0;
        if (m_saved) {
            termios quiet = m_old;
            // Only ECHO is cleared: line mode stays on, so getline still gets one whole line when
            // Enter is pressed. TCSAFLUSH drops anything typed before the prompt.
            quiet.c_lflag &= ~tcflag_t(ECHO);
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        }
    }
    ~EchoOff()
    {
        if (m_saved)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_old);
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    termios m_old {};
    bool m_saved = false;
};

// A line typed on the terminal without echo, after the prompt already written; nullopt when the input ends.
std::optional<QString> readUnechoedLine()
{
    // Makes sure the prompt is written before the read starts to wait.
    std::fflush(stderr);
    std::string line;
    bool read = false;
    {
        // The inner scope turns echo back on before the newline below is written.
        const EchoOff echoOff;
        read = bool(std::getline(std::cin, line));
    }
    // The Enter key was not echoed, so this newline moves off the prompt's line; it is written
    // even when the input has ended.
    std::fputs("\n", stderr);
    if (!read)
        return std::nullopt;
    return QString::fromLocal8Bit(QByteArray::fromStdString(line));
}

} // namespace

std::optional<QString> terminalPassphrase(int attempt)
{
    if (qEnvironmentVariableIsSet("POURWELL_PASSPHRASE")) {
        // The variable's value is offered on the first try only; a later call returns nullopt, so
        // the caller stops instead of trying the same wrong value again.
        if (attempt > 1)
            return std::nullopt;
        return qEnvironmentVariable("POURWELL_PASSPHRASE");
    }
    // With no terminal there is nobody to ask.
    if (!::isatty(STDIN_FILENO))
        return std::nullopt;
    std::fprintf(stderr,
        attempt == 1 ? "Passphrase of the recipes: " : "Not accepted (try %d of %d). Passphrase: ", attempt,
        ProtectedRecipes::kTries);
    return readUnechoedLine();
}

std::optional<QString> barArchivePassphrase(bool askOnTerminal)
{
    if (qEnvironmentVariableIsSet("POURWELL_BAR_PASSPHRASE"))
        return qEnvironmentVariable("POURWELL_BAR_PASSPHRASE");
    if (!askOnTerminal || !::isatty(STDIN_FILENO))
        return std::nullopt;
    std::fputs("Passphrase of the bar archive: ", stderr);
    return readUnechoedLine();
}
