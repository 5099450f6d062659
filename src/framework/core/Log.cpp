/*
 * Turns printf-style calls into console calls, one console method per level. The console is looked
 * up anew on each call, so logging starts working as soon as one exists. Without it the plain
 * print and debug functions return at once, while the level functions still format their text and
 * discard it. Only _k8assert bypasses the console and ends the program.
 */
#include "framework/core/Log.h"

#include <cstdarg>
#include <cstdlib>
#include <iostream>

#include "framework/core/AppHooks.h"
#include "framework/io/Console.h"
#include "framework/util/String.h"

namespace {

// Null until a console exists, so callers test the result before using it.
IO::Console* CurrentConsole() {
    return IO::Console::Instance();
}

// Formats and drops: a message logged before the console exists costs the same as one that is shown.
void Drop(const char* fmt, va_list args) {
    Util::String text;
    text.FormatArgList(fmt, args);
}

} // namespace

void g_printf(const char* fmt, ...) {
    if (IO::Console* console = CurrentConsole()) {
        va_list args;
        va_start(args, fmt);
        console->Print(fmt, args);
        va_end(args);
    }
}

void g_printf2(const char* fmt, ...) {
    if (IO::Console* console = CurrentConsole()) {
        va_list args;
        va_start(args, fmt);
        console->Print(fmt, args);
        va_end(args);
    }
}

// Generates one variadic function per level. The argument list is started before the console test
// because both branches consume it, and each uses it just once, as a va_list cannot be read again
// after being passed on.
#define ORVIK_LOG_LEVEL(function, method)                                                                    \
    void function(const char* fmt, ...) {                                                                    \
        va_list args;                                                                                        \
        va_start(args, fmt);                                                                                 \
        if (IO::Console* console = CurrentConsole()) {                                                       \
            console->method(fmt, args);                                                                      \
        } else {                                                                                             \
            Drop(fmt, args);                                                                                 \
        }                                                                                                    \
        va_end(args);                                                                                        \
    }

ORVIK_LOG_LEVEL(g_error, Error)
ORVIK_LOG_LEVEL(g_warning, Warning)
ORVIK_LOG_LEVEL(g_confirm, Confirm)
ORVIK_LOG_LEVEL(g_network, Network)

#undef ORVIK_LOG_LEVEL

void g_dbgout(const char* fmt, ...) {
    if (IO::Console* console = CurrentConsole()) {
        va_list args;
        va_start(args, fmt);
        console->DebugOut(fmt, args);
        va_end(args);
        // The line end goes out as a second call once the message's own arguments are finished, so
        // callers leave it off their format.
        console->DebugOut("%s", "\n");
    }
}

void g_barf(const char* expression, const char* file, int line) {
    // Shared by both branches, so the arguments must stay in the order expression, file, line.
    static const char* const banner = "*** ASSERTION ***\nexpression: %s\nfile: %s\nline: %d\n";
    if (CurrentConsole()) {
        g_error(banner, expression, file, line);
    } else {
        Util::String text;
        text.Format(banner, expression, file, line);
    }
}

void g_barf2(const char* expression, const char* says, const char* file, int line) {
    if (CurrentConsole()) {
        g_error("*** ASSERTION FAILED ***\nprogrammer says: %s\nexpression: %s\nfile: %s\nline: %d\n", says,
                expression, file, line);
    } else {
        Util::String text;
        text.Format("*** ASSERTION FAILED ***\nexpression: %s\nfile: %s\nline: %d\n", expression, file, line);
    }
}

// The text is written and flushed to the error stream first, so it is already out if the message
// box hook blocks or fails. abort then ends the process without running destructors or exit
// handlers, so nothing may count on cleanup after this call.
void _k8assert(const std::string& message, const std::string& file, int line) {
    std::cerr << file << " (line " << line << "): " << message << "\n";
    std::cerr.flush();
    Core::ShowMessageBox(message.c_str(), "error");
    std::abort();
}
