/*
 * Stores a text either in a small inline buffer or in a malloc block, with its length kept beside
 * the terminating zero that the C library calls need. Copying, formatting and appending lead to
 * Set or AppendRange, which choose between the inline buffer, the present block and a new one. A
 * text that gets shorter stays in its block. The searching, splitting and path methods scan the
 * characters and hand back indexes or new strings, while copies between strings and comparisons go
 * by the terminating zero.
 */
#include "framework/util/String.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>

#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"
#include "framework/math/matrix44.h"
#include "framework/util/Array.h"
#include "framework/util/Map.h"

namespace Util {

namespace {

constexpr int FormatBufferSize = 4096;

// The zero character is never a member, so scans do not treat the terminator as part of a set.
bool InSet(char c, const String& set) {
    return c != '\0' && std::memchr(set.AsCharPtr(), c, set.Length()) != nullptr;
}

} // namespace

// The other constructors run this one first, because Set reads m_pHeap and m_HeapCapacity to
// decide where the text goes.
String::String() : m_pHeap(nullptr), m_Length(0), m_HeapCapacity(0) {
    m_Inline[0] = '\0';
}

String::String(const char* text) : String() {
    SetCharPtr(text);
}

String::String(const char* text, int len) : String() {
    Set(text, len);
}

String::String(const std::string& text) : String() {
    Set(text.data(), static_cast<int>(text.size()));
}

String::String(const String& other) : String() {
    SetCharPtr(other.AsCharPtr());
}

String::String(String&& other) noexcept : String() {
    *this = std::move(other);
}

String::~String() {
    FreeHeap();
}

String& String::operator=(const String& other) {
    if (this != &other) {
        SetCharPtr(other.AsCharPtr());
    }
    return *this;
}

String& String::operator=(String&& other) noexcept {
    if (this == &other) {
        return *this;
    }
    // Inline text lies inside the source object, so it can only be copied, and the source keeps
    // it; a heap block is taken over and the source is left empty.
    if (other.m_pHeap == nullptr) {
        Set(other.m_Inline, other.m_Length);
        return *this;
    }
    FreeHeap();
    m_Inline[0] = '\0';
    m_pHeap = other.m_pHeap;
    m_Length = other.m_Length;
    m_HeapCapacity = other.m_HeapCapacity;
    other.m_pHeap = nullptr;
    other.m_Length = 0;
    other.m_HeapCapacity = 0;
    other.m_Inline[0] = '\0';
    return *this;
}

String& String::operator=(const char* text) {
    SetCharPtr(text);
    return *this;
}

String& String::operator=(const std::string& text) {
    Set(text.data(), static_cast<int>(text.size()));
    return *this;
}

String& String::operator+=(const String& other) {
    Append(other);
    return *this;
}

String& String::operator+=(const char* text) {
    Append(text);
    return *this;
}

String& String::operator+=(char c) {
    AppendRange(&c, 1);
    return *this;
}

void String::FreeHeap() {
    std::free(m_pHeap);
    m_pHeap = nullptr;
    m_HeapCapacity = 0;
}

// Null text frees the block; empty text keeps it. A short text goes inline only while there is no
// block, and a block is reused when the text and its terminator fit: a capacity of 20 takes up to
// 19 characters.
void String::Set(const char* text, int len) {
    if (text == nullptr) {
        FreeHeap();
        m_Inline[0] = '\0';
        m_Length = 0;
        return;
    }
    if (len < 0) {
        len = 0;
    }
    if (len < InlineSize && m_pHeap == nullptr) {
        // The text may be part of this very string, as when TrimLeft drops its start, so the
        // ranges can overlap.
        std::memmove(m_Inline, text, len);
        m_Inline[len] = '\0';
    } else if (len < m_HeapCapacity) {
        std::memmove(m_pHeap, text, len);
        m_pHeap[len] = '\0';
    } else {
        // The new block is filled before the old one goes, as the text may come from it.
        char* block = static_cast<char*>(std::malloc(len + 1));
        std::memcpy(block, text, len);
        block[len] = '\0';
        std::free(m_pHeap);
        m_pHeap = block;
        m_HeapCapacity = len + 1;
        m_Inline[0] = '\0';
    }
    m_Length = len;
}

void String::SetCharPtr(const char* text) {
    if (text == nullptr) {
        Set(nullptr, 0);
        return;
    }
    Set(text, static_cast<int>(std::strlen(text)));
}

void String::Clear() {
    Set("", 0);
}

void String::Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FormatArgList(fmt, args);
    va_end(args);
}

void String::FormatArgList(const char* fmt, va_list args) {
    char buffer[FormatBufferSize];
    va_list copy;
    // vsnprintf uses up the list it is given, so it works on a copy and the caller's list is left
    // as it was.
    va_copy(copy, args);
    int n = std::vsnprintf(buffer, sizeof(buffer), fmt, copy);
    va_end(copy);
    if (n < 0) {
        n = 0;
        buffer[0] = '\0';
    }
    // vsnprintf returns the length the full text would have had, so a longer result is cut to the
    // 4095 characters that were stored.
    if (n > FormatBufferSize - 1) {
        n = FormatBufferSize - 1;
    }
    Set(buffer, n);
}

void String::StaticFormat(const char* fmt, ...) {
    m_pHeap = nullptr;
    m_Length = 0;
    m_HeapCapacity = 0;
    m_Inline[0] = '\0';
    va_list args;
    va_start(args, fmt);
    FormatArgList(fmt, args);
    va_end(args);
}

bool String::CopyToBuffer(char* dst, int size) const {
    if (dst == nullptr || size <= 0) {
        return false;
    }
    // strncpy adds no terminator when the text fills the space, hence the explicit one. The result
    // is true when nothing was cut: 4 characters fit a size of 5, but not a size of 4.
    std::strncpy(dst, AsCharPtr(), size - 1);
    dst[size - 1] = '\0';
    return m_Length < size;
}

int String::HashCode() const {
    // Unsigned arithmetic gives the wrap-around; the right shifts are arithmetic on the signed value.
    uint32_t h = 0;
    const char* text = AsCharPtr();
    for (int i = 0; i < m_Length; ++i) {
        // Going through signed char gives bytes above 127 the same negative value whether plain
        // char is signed on the platform or not.
        h += static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(text[i])));
        h += h << 10;
        h ^= static_cast<uint32_t>(static_cast<int32_t>(h) >> 6);
    }
    if (m_Length > 0) {
        h += h << 3;
    }
    h ^= static_cast<uint32_t>(static_cast<int32_t>(h) >> 11);
    h += h << 15;
    // Clearing the top bit keeps the result non-negative, as HashTable takes it modulo the bucket
    // count to get an index.
    return static_cast<int>(h & 0x7FFFFFFFu);
}

void String::AppendRange(const char* text, int n) {
    if (n <= 0 || text == nullptr) {
        return;
    }
    int newLength = m_Length + n;
    if (m_pHeap == nullptr && newLength < InlineSize) {
        std::memmove(m_Inline + m_Length, text, n);
        m_Inline[newLength] = '\0';
    } else if (m_pHeap != nullptr && newLength < m_HeapCapacity) {
        std::memmove(m_pHeap + m_Length, text, n);
        m_pHeap[newLength] = '\0';
    } else {
        // Half as much again is allocated so that repeated appends seldom need a new block:
        // reaching 40 characters takes 60 bytes. The text may lie in this string, as the old block
        // is freed after both copies.
        int capacity = newLength + newLength / 2;
        char* block = static_cast<char*>(std::malloc(capacity));
        std::memcpy(block, AsCharPtr(), m_Length);
        std::memcpy(block + m_Length, text, n);
        block[newLength] = '\0';
        std::free(m_pHeap);
        m_pHeap = block;
        m_HeapCapacity = capacity;
        m_Inline[0] = '\0';
    }
    m_Length = newLength;
}

void String::Append(const char* text) {
    if (text != nullptr) {
        AppendRange(text, static_cast<int>(std::strlen(text)));
    }
}

void String::Concatenate(const Array<String>& parts, const String& separator) {
    // The old text is dropped before anything is read, so neither the separator nor a part may be
    // this string. Separators go only between parts, and an empty list gives empty text.
    FreeHeap();
    m_pHeap = static_cast<char*>(std::malloc(256));
    m_pHeap[0] = '\0';
    m_HeapCapacity = 256;
    m_Inline[0] = '\0';
    m_Length = 0;
    for (int i = 0; i < parts.Size(); ++i) {
        if (i > 0) {
            Append(separator);
        }
        Append(parts[i]);
    }
}

String String::ExtractRange(int start, int n) const {
    if (start < 0) {
        // A start before the text uses up part of the count: start -2 with n 5 gives the first 3
        // characters.
        n += start;
        start = 0;
    }
    if (start >= m_Length || n <= 0) {
        return String();
    }
    if (n > m_Length - start) {
        n = m_Length - start;
    }
    return String(AsCharPtr() + start, n);
}

String String::ExtractToEnd(int start) const {
    return ExtractRange(start, m_Length - start);
}

int String::FindStringIndex(const String& sub, int start) const {
    if (start < 0) {
        start = 0;
    }
    if (start >= m_Length) {
        return -1;
    }
    const char* text = AsCharPtr();
    // The loop ends where sub would no longer fit, so memcmp stays inside the text. An empty sub
    // matches at once at start.
    for (int i = start; i + sub.Length() <= m_Length; ++i) {
        if (std::memcmp(text + i, sub.AsCharPtr(), sub.Length()) == 0) {
            return i;
        }
    }
    return -1;
}

int String::FindCharIndex(char c, int start) const {
    if (m_Length == 0 || start < 0 || start >= m_Length) {
        return -1;
    }
    const char* text = AsCharPtr();
    const char* found = std::strchr(text + start, c);
    return found ? static_cast<int>(found - text) : -1;
}

bool String::ContainsCharFromSet(const String& set) const {
    const char* text = AsCharPtr();
    for (int i = 0; i < m_Length; ++i) {
        if (InSet(text[i], set)) {
            return true;
        }
    }
    return false;
}

// Cuts the text at the first character from the set and returns the length that is left: "a;b"
// with the set ";" becomes "a" and gives 1.
int String::Strip(const String& set) {
    const char* text = AsCharPtr();
    for (int i = 0; i < m_Length; ++i) {
        if (InSet(text[i], set)) {
            return TerminateAtIndex(i);
        }
    }
    return m_Length;
}

int String::TerminateAtIndex(int i) {
    if (i >= 0 && i < m_Length) {
        Buffer()[i] = '\0';
        m_Length = i;
    }
    return m_Length;
}

void String::TrimLeft(const String& set) {
    if (m_Length == 0 || set.IsEmpty()) {
        return;
    }
    const char* text = AsCharPtr();
    int skip = 0;
    while (skip < m_Length && InSet(text[skip], set)) {
        ++skip;
    }
    if (skip > 0) {
        Set(text + skip, m_Length - skip);
    }
}

void String::TrimRight(const String& set) {
    if (m_Length == 0 || set.IsEmpty()) {
        return;
    }
    const char* text = AsCharPtr();
    int end = m_Length;
    while (end > 0 && InSet(text[end - 1], set)) {
        --end;
    }
    TerminateAtIndex(end);
}

void String::Trim(const String& set) {
    TrimLeft(set);
    TrimRight(set);
}

void String::SubstituteString(const String& what, const String& with) {
    if (what.IsEmpty() || m_Length == 0) {
        return;
    }
    // The result is built apart, so the search keeps seeing the unchanged text and inserted text
    // is not searched again. Replacing "aa" by "b" in "aaa" finds index 0, goes on at 2 and gives
    // "ba".
    String result;
    int pos = 0;
    for (int found = FindStringIndex(what, 0); found != -1; found = FindStringIndex(what, pos)) {
        result.AppendRange(AsCharPtr() + pos, found - pos);
        result.Append(with);
        pos = found + what.Length();
    }
    result.AppendRange(AsCharPtr() + pos, m_Length - pos);
    *this = result;
}

void String::ReplaceChars(const String& set, char replacement) {
    char* text = Buffer();
    for (int i = 0; i < m_Length; ++i) {
        if (InSet(text[i], set)) {
            text[i] = replacement;
        }
    }
}

void String::ToLower() {
    char* text = Buffer();
    for (int i = 0; i < m_Length; ++i) {
        // tolower is defined for unsigned char values and EOF, so a negative char must be
        // converted first.
        text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
}

void String::ToUpper() {
    char* text = Buffer();
    for (int i = 0; i < m_Length; ++i) {
        text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    }
}

void String::FirstCharToUpper() {
    if (m_Length > 0) {
        char* text = Buffer();
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
}

// out is cleared first, so neither this string nor the separators may be one of its elements. Runs
// of separators give no empty tokens: "a,,b" yields "a" and "b".
int String::Tokenize(const String& separators, Array<String>& out) const {
    out.Clear();
    const char* text = AsCharPtr();
    int i = 0;
    while (i < m_Length) {
        while (i < m_Length && InSet(text[i], separators)) {
            ++i;
        }
        int start = i;
        while (i < m_Length && !InSet(text[i], separators)) {
            ++i;
        }
        if (i > start) {
            out.Append(String(text + start, i - start));
        }
    }
    return out.Size();
}

Array<String> String::Tokenize(const String& separators) const {
    Array<String> out;
    Tokenize(separators, out);
    return out;
}

// A fence counts only at the start of a token, and between two fences separators are plain text.
// An empty pair of fences still gives an empty token, which keeps keys and values in step in
// ParseKeyValuePairs.
int String::Tokenize(const String& separators, char fence, Array<String>& out) const {
    out.Clear();
    const char* text = AsCharPtr();
    int i = 0;
    for (;;) {
        while (i < m_Length && InSet(text[i], separators)) {
            ++i;
        }
        if (i >= m_Length) {
            break;
        }
        if (text[i] == fence) {
            const void* close = std::memchr(text + i + 1, fence, m_Length - i - 1);
            if (close != nullptr) {
                int end = static_cast<int>(static_cast<const char*>(close) - text);
                out.Append(String(text + i + 1, end - i - 1));
                i = end + 1;
                continue;
            }
            ++i; // an unclosed fence is dropped
        }
        int start = i;
        while (i < m_Length && !InSet(text[i], separators)) {
            ++i;
        }
        if (i > start) {
            out.Append(String(text + start, i - start));
        }
        if (i < m_Length) {
            ++i;
        }
    }
    return out.Size();
}

Array<String> String::Tokenize(const String& separators, char fence) const {
    Array<String> out;
    Tokenize(separators, fence, out);
    return out;
}

Map<String, String> String::ParseKeyValuePairs(const String& text) {
    Array<String> tokens;
    // '=' is a separator like the blanks, so the tokens simply alternate between key and value:
    // title="a b" n=5 gives title, a b, n and 5. Repeated keys are all kept, as Map.Add does not
    // replace.
    text.Tokenize(" \t\n=", '"', tokens);
    Map<String, String> pairs;
    // A key left without a value at the end is dropped.
    for (int i = 0; i + 1 < tokens.Size(); i += 2) {
        pairs.Add(tokens[i], tokens[i + 1]);
    }
    return pairs;
}

// The kinds are tried in turn, so a '/' wins over a '\' further right, and ':' counts only when
// there is neither. The pointer leads into this string's own text and must not be used after that
// text changes.
const char* String::GetLastSlash() const {
    const char* text = AsCharPtr();
    const char* found = std::strrchr(text, '/');
    if (found == nullptr) {
        found = std::strrchr(text, '\\');
    }
    if (found == nullptr) {
        found = std::strrchr(text, ':');
    }
    return found;
}

// Gives the part up to and including the last slash: "a/b/c" becomes "a/b/". Text without a slash
// comes back whole.
String String::ExtractDirName() const {
    String copy(*this);
    const char* slash = copy.GetLastSlash();
    if (slash == nullptr) {
        return copy;
    }
    int index = static_cast<int>(slash - copy.AsCharPtr());
    // A slash at the very end is passed over and the one before it is used, so "a/b/" gives "a/";
    // "a/" has no other and gives "a".
    if (index == copy.Length() - 1) {
        String shorter(copy.AsCharPtr(), index);
        const char* before = shorter.GetLastSlash();
        if (before == nullptr) {
            return shorter;
        }
        index = static_cast<int>(before - shorter.AsCharPtr());
    }
    copy.TerminateAtIndex(index + 1);
    return copy;
}

// Names the directory that holds the last part of the path: "x/a/b.txt" gives "a", and so does
// "x/a/b/", whose final slash is removed first. With fewer than two slashes left after that, the
// result is empty.
String String::ExtractLastDirName() const {
    String path(*this);
    const char* slash = path.GetLastSlash();
    if (slash != nullptr && slash - path.AsCharPtr() == path.Length() - 1) {
        path.TerminateAtIndex(path.Length() - 1);
        slash = path.GetLastSlash();
    }
    if (slash == nullptr) {
        return String();
    }
    path.TerminateAtIndex(static_cast<int>(slash - path.AsCharPtr()));
    const char* before = path.GetLastSlash();
    if (before == nullptr) {
        return String();
    }
    return String(before + 1);
}

String String::GetFileExtension() const {
    const char* dot = std::strrchr(AsCharPtr(), '.');
    return dot ? String(dot + 1) : String();
}

int String::StripFileExtension() {
    const char* dot = std::strrchr(AsCharPtr(), '.');
    if (dot == nullptr) {
        return 0;
    }
    return TerminateAtIndex(static_cast<int>(dot - AsCharPtr()));
}

// ext is given without its dot: "a.txt" with "bin" becomes "a.bin". Text that has no dot simply
// gains the extension.
void String::ChangeFileExtension(const String& ext) {
    StripFileExtension();
    Append(".");
    Append(ext);
}

namespace {

// Compares text and pattern from the left; both must end together unless a last '*' takes the
// rest. '*' stands for a run of characters, '?' for one, a backslash makes the next character
// literal, and brackets hold a set with ranges.
bool MatchFrom(const char* text, const char* pattern) {
    for (;;) {
        char p = *pattern;
        if (p == '\0') {
            return *text == '\0';
        }
        // '*' is handled before the test for the end of the text, as it can stand for nothing:
        // "ab*" matches "ab".
        if (p == '*') {
            if (pattern[1] == '\0') {
                return true;
            }
            // Each possible end of the run is tried by a recursive call, the terminator included,
            // so what follows the '*' may also be matched against the empty rest.
            for (const char* t = text;; ++t) {
                if (MatchFrom(t, pattern + 1)) {
                    return true;
                }
                if (*t == '\0') {
                    return false;
                }
            }
        }
        if (*text == '\0') {
            return false;
        }
        if (p == '?') {
            ++text;
            ++pattern;
            continue;
        }
        if (p == '\\') {
            if (pattern[1] == '\0' || pattern[1] != *text) {
                return false;
            }
            ++text;
            pattern += 2;
            continue;
        }
        if (p == '[') {
            const char* q = pattern + 1;
            bool matched = false;
            while (*q != ']') {
                if (*q == '\0') {
                    return false;
                }
                // A '-' makes a range only when a character follows it inside the set, so in
                // "[a-]" it stands for itself. The two ends are put in order, which makes "[z-a]"
                // the same as "[a-z]".
                if (q[1] == '-' && q[2] != '\0' && q[2] != ']') {
                    char lo = q[0] < q[2] ? q[0] : q[2];
                    char hi = q[0] < q[2] ? q[2] : q[0];
                    matched = matched || (*text >= lo && *text <= hi);
                    q += 3;
                } else {
                    matched = matched || *q == *text;
                    ++q;
                }
            }
            if (!matched) {
                return false;
            }
            ++text;
            pattern = q + 1;
            continue;
        }
        if (p != *text) {
            return false;
        }
        ++text;
        ++pattern;
    }
}

} // namespace

bool String::MatchPattern(const String& text, const String& pattern) {
    return MatchFrom(text.AsCharPtr(), pattern.AsCharPtr());
}

int String::AsInt() const {
    return std::atoi(AsCharPtr());
}

long String::AsLong() const {
    return std::atol(AsCharPtr());
}

float String::AsFloat() const {
    return static_cast<float>(std::strtod(AsCharPtr(), nullptr));
}

intptr_t String::AsPtr() const {
    return static_cast<intptr_t>(std::atoi(AsCharPtr()));
}

bool String::IsValidBool() const {
    static const char* const words[] = {"no", "yes", "off", "on", "false", "true"};
    for (const char* word : words) {
        if (*this == word) {
            return true;
        }
    }
    return false;
}

// The comparison is exact and case-sensitive, and any other text, the empty one included, gives
// false.
bool String::AsBool() const {
    static const char* const words[] = {"yes", "on", "true", "TRUE", "True"};
    for (const char* word : words) {
        if (*this == word) {
            return true;
        }
    }
    return false;
}

String String::FromPtr(const void* ptr) {
    String text;
    text.Format("0x%" PRIxPTR, reinterpret_cast<uintptr_t>(ptr));
    return text;
}

namespace {

float TokenAsFloat(const Array<String>& tokens, int i) {
    // A missing token counts as 0, so short text still gives a full vector.
    return i < tokens.Size() ? tokens[i].AsFloat() : 0.0f;
}

} // namespace

Math::float2 String::AsFloat2() const {
    Array<String> t = Tokenize(", \t");
    // Exactly three tokens are a case of their own: the last two are added up, so "1 2 3" gives 1
    // and 5.
    if (t.Size() == 3) {
        return Math::float2(TokenAsFloat(t, 0), TokenAsFloat(t, 1) + TokenAsFloat(t, 2));
    }
    return Math::float2(TokenAsFloat(t, 0), TokenAsFloat(t, 1));
}

Math::float3 String::AsFloat3() const {
    Array<String> t = Tokenize(", \t");
    return Math::float3(TokenAsFloat(t, 0), TokenAsFloat(t, 1), TokenAsFloat(t, 2));
}

Math::float4 String::AsFloat4() const {
    Array<String> t = Tokenize(", \t");
    return Math::float4(TokenAsFloat(t, 0), TokenAsFloat(t, 1), TokenAsFloat(t, 2), TokenAsFloat(t, 3));
}

Math::matrix44 String::AsMatrix44() const {
    Array<String> t = Tokenize(", \t");
    Math::matrix44 m;
    for (int i = 0; i < 16; ++i) {
        // The tokens fill m.m in order from index 0; those past the sixteenth are ignored and
        // missing ones become 0.
        m.m[i] = static_cast<float>(i < t.Size() ? std::strtod(t[i].AsCharPtr(), nullptr) : 0.0);
    }
    return m;
}

int String::StrCmp(const char* a, const char* b) {
    return std::strcmp(a, b);
}

int String::StrLen(const char* text) {
    return static_cast<int>(std::strlen(text));
}

const char* String::StrChr(const char* text, int c) {
    return std::strchr(text, c);
}

bool String::IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool String::IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool String::IsAlNum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool String::IsLower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}

bool String::IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

bool operator==(const String& a, const String& b) {
    return std::strcmp(a.AsCharPtr(), b.AsCharPtr()) == 0;
}
bool operator!=(const String& a, const String& b) {
    return !(a == b);
}
bool operator==(const String& a, const char* b) {
    // A null right side is compared as empty text.
    return std::strcmp(a.AsCharPtr(), b ? b : "") == 0;
}
bool operator==(const char* a, const String& b) {
    return b == a;
}
bool operator!=(const String& a, const char* b) {
    return !(a == b);
}
bool operator!=(const char* a, const String& b) {
    return !(b == a);
}
bool operator<(const String& a, const String& b) {
    // The order is that of strcmp, which == uses too, so binary search over sorted strings gets
    // consistent answers from both operators.
    return std::strcmp(a.AsCharPtr(), b.AsCharPtr()) < 0;
}
bool operator>(const String& a, const String& b) {
    return std::strcmp(a.AsCharPtr(), b.AsCharPtr()) > 0;
}
bool operator<=(const String& a, const String& b) {
    return std::strcmp(a.AsCharPtr(), b.AsCharPtr()) <= 0;
}
bool operator>=(const String& a, const String& b) {
    return std::strcmp(a.AsCharPtr(), b.AsCharPtr()) >= 0;
}

String operator+(const String& a, const String& b) {
    String result(a);
    result.Append(b);
    return result;
}

std::ostream& operator<<(std::ostream& out, const String& text) {
    return out << text.AsCharPtr();
}

} // namespace Util
