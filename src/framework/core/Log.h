#pragma once

#include <string>

// The framework's log functions. Each formats printf-style (at most 4095 bytes a message) and hands the
// text to the console, whose handlers add the level marks; without a console the text is dropped.
// None of them stops the program.
void g_printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void g_printf2(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void g_error(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void g_warning(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void g_confirm(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void g_network(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void g_dbgout(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Assertion banners written as errors; they do not stop the program.
void g_barf(const char* expression, const char* file, int line);
void g_barf2(const char* expression, const char* says, const char* file, int line);

// The fatal assertion of broken data: writes "file (line N): message" to the error stream, shows the
// message in the application's message box titled "error" and ends the program.
[[noreturn]] void _k8assert(const std::string& message, const std::string& file, int line);
