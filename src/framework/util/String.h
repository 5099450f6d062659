#pragma once

#include <cstdarg>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace Math {
struct float2;
struct float3;
struct float4;
struct matrix44;
} // namespace Math

namespace Util {

template <class T> class Array;
template <class K, class V> class Map;

// The framework's byte string. Short texts (up to 31 bytes) live inside the object; longer ones move to
// a heap block that is kept and reused while later texts fit, so a string that has grown stays cheap to
// refill. No encoding is assumed: comparisons are byte order and case mapping works byte by byte.
class String {
public:
    static constexpr int InlineSize = 32;

    String();
    String(const char* text);
    String(const char* text, int len);
    String(const std::string& text);
    String(const String& other);
    String(String&& other) noexcept;
    ~String();

    String& operator=(const String& other);
    String& operator=(String&& other) noexcept;
    String& operator=(const char* text);
    String& operator=(const std::string& text);
    String& operator+=(const String& other);
    String& operator+=(const char* text);
    String& operator+=(char c);

    // Construction and assignment.
    void Set(const char* text, int len);
    void SetCharPtr(const char* text);
    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void FormatArgList(const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));
    // For storage that has never been constructed: starts from an empty inline string.
    void StaticFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    bool CopyToBuffer(char* dst, int size) const;
    void Clear();

    // Access.
    int Length() const { return m_Length; }
    bool IsEmpty() const { return m_Length == 0; }
    bool IsValid() const { return m_Length > 0; }
    const char* AsCharPtr() const { return m_pHeap ? m_pHeap : m_Inline; }
    const char* c_str() const { return AsCharPtr(); }
    std::string AsStdString() const { return std::string(AsCharPtr(), m_Length); }
    char operator[](int i) const { return AsCharPtr()[i]; }
    char& operator[](int i) { return Buffer()[i]; }
    int HeapCapacity() const { return m_HeapCapacity; }
    bool IsInline() const { return m_pHeap == nullptr; }
    // The registry's name hash: one-at-a-time over signed bytes, cut to 31 bits.
    int HashCode() const;

    // Appending.
    void AppendRange(const char* text, int n);
    void Append(const char* text);
    void Append(const String& other) { AppendRange(other.AsCharPtr(), other.Length()); }
    void Concatenate(const Array<String>& parts, const String& separator);

    // Pieces and searches.
    String ExtractRange(int start, int n) const;
    String ExtractToEnd(int start) const;
    int FindStringIndex(const String& sub, int start) const;
    int FindCharIndex(char c, int start) const;
    bool ContainsCharFromSet(const String& set) const;
    int Strip(const String& set);
    int TerminateAtIndex(int i);
    void TrimLeft(const String& set);
    void TrimRight(const String& set);
    void Trim(const String& set);
    void SubstituteString(const String& what, const String& with);
    void ReplaceChars(const String& set, char replacement);
    void ToLower();
    void ToUpper();
    void FirstCharToUpper();

    // Tokenising.
    int Tokenize(const String& separators, Array<String>& out) const;
    Array<String> Tokenize(const String& separators) const;
    int Tokenize(const String& separators, char fence, Array<String>& out) const;
    Array<String> Tokenize(const String& separators, char fence) const;
    static Map<String, String> ParseKeyValuePairs(const String& text);

    // Paths.
    const char* GetLastSlash() const;
    String ExtractDirName() const;
    String ExtractLastDirName() const;
    String GetFileExtension() const;
    int StripFileExtension();
    void ChangeFileExtension(const String& ext);
    static bool MatchPattern(const String& text, const String& pattern);

    // Conversions.
    int AsInt() const;
    long AsLong() const;
    float AsFloat() const;
    intptr_t AsPtr() const;
    bool IsValidBool() const;
    bool AsBool() const;
    static String FromPtr(const void* ptr);
    // Components from the tokens between ", \t" separators; a missing component is 0. AsFloat2 of
    // exactly three tokens sums the last two into y.
    Math::float2 AsFloat2() const;
    Math::float3 AsFloat3() const;
    Math::float4 AsFloat4() const;
    // The first 16 numbers in storage order; a missing one is 0.
    Math::matrix44 AsMatrix44() const;

    static int StrCmp(const char* a, const char* b);
    static int StrLen(const char* text);
    static const char* StrChr(const char* text, int c);
    static bool IsDigit(char c);
    static bool IsAlpha(char c);
    static bool IsAlNum(char c);
    static bool IsLower(char c);
    static bool IsUpper(char c);

private:
    char* Buffer() { return m_pHeap ? m_pHeap : m_Inline; }
    void FreeHeap();

    char m_Inline[InlineSize];
    char* m_pHeap;
    int m_Length;
    int m_HeapCapacity;
};

bool operator==(const String& a, const String& b);
bool operator!=(const String& a, const String& b);
bool operator==(const String& a, const char* b);
bool operator==(const char* a, const String& b);
bool operator!=(const String& a, const char* b);
bool operator!=(const char* a, const String& b);
bool operator<(const String& a, const String& b);
bool operator>(const String& a, const String& b);
bool operator<=(const String& a, const String& b);
bool operator>=(const String& a, const String& b);
String operator+(const String& a, const String& b);
std::ostream& operator<<(std::ostream& out, const String& text);

} // namespace Util
