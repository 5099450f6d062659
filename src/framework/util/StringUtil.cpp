/*
 * Formats, replaces, case-maps, trims and splits standard strings through free functions that keep
 * no state between calls. The variadic formatters hand their arguments to the va_list forms, which
 * write into a fixed stack buffer. The replace functions share one backward-walking template. The
 * wide tokenizers carry their progress in the caller's pos, which starts at 0 and is handed back
 * for the next piece; readlineW and splitW build on the separator form.
 */
#include "framework/util/StringUtil.h"

#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <regex>

namespace {

constexpr int FormatBufferSize = 260;

// From the end towards the start: each occurrence found must start before the previous one, but may
// run into text inserted by the previous replacement.
template <class S> int ReplaceFromEnd(S& text, const S& what, const S& with, size_t count) {
    // p is the text size at first, then the start of the last replacement. Searching from p - 1
    // makes each match start strictly earlier, so the loop ends even if the new text contains the
    // old. Replacing X by YY in aXbX changes index 3, then index 1, giving aYYbYY.
    size_t p = text.size();
    for (;;) {
        size_t pos = text.rfind(what, p - 1);
        if (pos == S::npos) {
            // Also reached after replacements, once no earlier match is left: the aXbX walk
            // returns 0. Only a replacement at index 0 returns 1.
            return 0;
        }
        text.replace(pos, count, with);
        // Must stop here: with p at 0, p - 1 would wrap round and search the whole text again.
        if (pos == 0) {
            return 1;
        }
        p = pos;
    }
}

bool IsWhite(wchar_t c) {
    return std::iswspace(static_cast<wint_t>(c)) != 0;
}

} // namespace

std::string format_arg_listA(const char* fmt, va_list args) {
    char buffer[FormatBufferSize];
    int n = std::vsnprintf(buffer, sizeof(buffer), fmt, args);
    if (n < 0) {
        return std::string();
    }
    // n is the length the full output would have had, so 300 is cut to the 259 bytes really stored
    // before the terminator.
    return std::string(buffer, n < FormatBufferSize ? n : FormatBufferSize - 1);
}

std::string formatA(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format_arg_listA(fmt, args);
    va_end(args);
    return text;
}

std::wstring format_arg_listW(const wchar_t* fmt, va_list args) {
    wchar_t buffer[FormatBufferSize] = {};
    int n = std::vswprintf(buffer, FormatBufferSize, fmt, args);
    buffer[FormatBufferSize - 1] = L'\0';
    // Output that does not fit reports failure; what was written is kept.
    return std::wstring(buffer, n >= 0 ? static_cast<size_t>(n) : std::wcslen(buffer));
}

std::wstring formatW(const wchar_t* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::wstring text = format_arg_listW(fmt, args);
    va_end(args);
    return text;
}

int replaceA(std::string& text, const char* what, const char* with) {
    std::string w(what);
    return ReplaceFromEnd(text, w, std::string(with), w.size());
}

int replaceW(std::wstring& text, const wchar_t* what, const wchar_t* with) {
    std::wstring w(what);
    return ReplaceFromEnd(text, w, std::wstring(with), w.size());
}

int replaceUtf16(std::u16string& text, const char16_t* what, const char16_t* with, int count) {
    // A negative count becomes 0, which inserts the new text before each match and removes
    // nothing.
    return ReplaceFromEnd(text, std::u16string(what), std::u16string(with), count > 0 ? count : 0);
}

std::string makelowerA(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

std::string makeupperA(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::wstring makelowerW(std::wstring text) {
    for (wchar_t& c : text) {
        if (c >= L'A' && c <= L'Z') {
            c = c - L'A' + L'a';
        }
    }
    return text;
}

std::wstring makeupperW(std::wstring text) {
    for (wchar_t& c : text) {
        if (c >= L'a' && c <= L'z') {
            c = c - L'a' + L'A';
        }
    }
    return text;
}

int strcmp_ignore_caseW(const wchar_t* a, const wchar_t* b) {
    // Both lowered temporaries live until the comparison returns, so their c_str pointers stay
    // valid.
    return std::wcscmp(makelowerW(a).c_str(), makelowerW(b).c_str());
}

std::string rightA(const char* text, unsigned n) {
    std::string s(text);
    // Testing the size first keeps the unsigned subtraction from wrapping.
    return s.size() <= n ? s : s.substr(s.size() - n);
}

std::wstring rightW(const wchar_t* text, unsigned n) {
    std::wstring s(text);
    return s.size() <= n ? s : s.substr(s.size() - n);
}

void safeStringCopy(wchar_t* dst, const wchar_t* src, int size) {
    if (size <= 0) {
        return;
    }
    dst[size - 1] = L'\0';
    // Writes at most size - 1 characters, leaving the terminator intact, and fills unused room
    // with zeros; dst must therefore really hold size wide characters.
    std::wcsncpy(dst, src, size - 1);
}

void splitA(const std::string& pattern, std::string& text, std::vector<std::string>& out) {
    std::regex expression(pattern);
    // Index -1 selects the text between matches. Splitting ",a," at commas gives an empty piece
    // and "a"; an empty tail adds nothing.
    for (std::sregex_token_iterator it(text.begin(), text.end(), expression, -1), end; it != end; ++it) {
        out.push_back(*it);
    }
}

std::wstring& trimleftW(std::wstring& text) {
    size_t i = 0;
    while (i < text.size() && IsWhite(text[i])) {
        ++i;
    }
    text.erase(0, i);
    return text;
}

std::wstring& trimrightW(std::wstring& text) {
    size_t end = text.size();
    while (end > 0 && IsWhite(text[end - 1])) {
        --end;
    }
    text.erase(end);
    return text;
}

std::wstring trimW(std::wstring text) {
    trimleftW(text);
    trimrightW(text);
    return text;
}

std::wstring tokenizeW(const std::wstring& text, int& pos) {
    if (pos < 0 || static_cast<size_t>(pos) >= text.size()) {
        return std::wstring();
    }
    size_t i = pos;
    while (i < text.size() && IsWhite(text[i])) {
        ++i;
    }
    size_t start = i;
    while (i < text.size() && !IsWhite(text[i])) {
        ++i;
    }
    std::wstring token = text.substr(start, i - start);
    // Steps over the one white character that ended the token: "ab cd" gives "ab" with pos 3, then
    // "cd" with pos -1.
    pos = i < text.size() ? static_cast<int>(i + 1) : -1;
    if (token.empty()) {
        pos = -1;
    }
    return token;
}

std::wstring tokenizeW(const std::wstring& text, const std::wstring& separator, int& pos) {
    if (pos < 0 || static_cast<size_t>(pos) >= text.size()) {
        return std::wstring();
    }
    size_t found = text.find(separator, pos);
    if (found == std::wstring::npos) {
        std::wstring rest = trimW(text.substr(pos));
        pos = -1;
        return rest;
    }
    // Adjacent separators give an empty token while pos still advances, so an empty result does
    // not mean the end.
    std::wstring token = trimW(text.substr(pos, found - pos));
    pos = static_cast<int>(found + 1);
    return token;
}

std::wstring readlineW(const std::wstring& text, int& pos) {
    // Trimming also drops indentation and a carriage return before the newline.
    return tokenizeW(text, L"\n", pos);
}

bool splitW(const std::wstring& text, const wchar_t* separator, std::wstring& first, std::wstring& second) {
    int pos = 0;
    // first is written before text is read again, so they must be different objects. Splitting
    // "a=b=c" at "=" gives "a" and "b".
    first = tokenizeW(text, separator, pos);
    if (pos == -1) {
        // No separator found: first holds the whole trimmed text and second keeps its old value.
        return false;
    }
    second = tokenizeW(text, separator, pos);
    return true;
}

// Development traces: deliberately empty in this program.
void _nptrace(wchar_t*, const char*, ...) {}
// Callers still evaluate the arguments they pass, so side effects in them remain.
void _nptrace(wchar_t*, const wchar_t*, ...) {}
void _nptrace(wchar_t*, const char*, va_list) {}
void _nptrace(wchar_t*, const wchar_t*, va_list) {}
void nptrace(wchar_t*, ...) {}
void nptrace2(wchar_t*, const char*, ...) {}
void nptrace2(wchar_t*, const wchar_t*, ...) {}
void nptrace2(wchar_t*, const char*, va_list) {}
void nptrace2(wchar_t*, const wchar_t*, va_list) {}
void _mactrace(const char*, ...) {}
void _mactrace(const wchar_t*, ...) {}
