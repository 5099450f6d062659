#pragma once

#include <cstdarg>
#include <string>
#include <vector>

// Free functions over the standard strings that the game uses beside Util::String.

// printf-style formatting into a new string of at most 259 bytes (longer output is cut).
std::string formatA(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format_arg_listA(const char* fmt, va_list args) __attribute__((format(printf, 1, 0)));
// The same for wide text: at most 259 characters.
std::wstring formatW(const wchar_t* fmt, ...);
std::wstring format_arg_listW(const wchar_t* fmt, va_list args);

// Replaces occurrences from the end of the text towards its start; see the source for the exact walk.
int replaceA(std::string& text, const char* what, const char* with);
int replaceW(std::wstring& text, const wchar_t* what, const wchar_t* with);
// As replaceA, replacing `count` characters at each occurrence.
int replaceUtf16(std::u16string& text, const char16_t* what, const char16_t* with, int count);

// ASCII letters only; other bytes stay as they are.
std::string makelowerA(std::string text);
std::string makeupperA(std::string text);
std::wstring makelowerW(std::wstring text);
std::wstring makeupperW(std::wstring text);
int strcmp_ignore_caseW(const wchar_t* a, const wchar_t* b);

// The last n characters, or the whole text when it is shorter.
std::string rightA(const char* text, unsigned n);
std::wstring rightW(const wchar_t* text, unsigned n);
void safeStringCopy(wchar_t* dst, const wchar_t* src, int size);

// Appends to out the pieces of text between matches of the regular expression.
void splitA(const std::string& pattern, std::string& text, std::vector<std::string>& out);

std::wstring& trimleftW(std::wstring& text);
std::wstring& trimrightW(std::wstring& text);
std::wstring trimW(std::wstring text);
// The next run of non-white characters from pos; pos moves past it, or becomes -1 at the end.
std::wstring tokenizeW(const std::wstring& text, int& pos);
// The trimmed text from pos to the next separator; pos moves past it, or becomes -1 at the end.
std::wstring tokenizeW(const std::wstring& text, const std::wstring& separator, int& pos);
std::wstring readlineW(const std::wstring& text, int& pos);
bool splitW(const std::wstring& text, const wchar_t* separator, std::wstring& first, std::wstring& second);

// Trace hooks of development builds; in this program they take their arguments and do nothing.
void _nptrace(wchar_t* buffer, const char* fmt, ...);
void _nptrace(wchar_t* buffer, const wchar_t* fmt, ...);
void _nptrace(wchar_t* buffer, const char* fmt, va_list args);
void _nptrace(wchar_t* buffer, const wchar_t* fmt, va_list args);
void nptrace(wchar_t* fmt, ...);
void nptrace2(wchar_t* buffer, const char* fmt, ...);
void nptrace2(wchar_t* buffer, const wchar_t* fmt, ...);
void nptrace2(wchar_t* buffer, const char* fmt, va_list args);
void nptrace2(wchar_t* buffer, const wchar_t* fmt, va_list args);
void _mactrace(const char* fmt, ...);
void _mactrace(const wchar_t* fmt, ...);
