/*
 * Splits a copy of the member list in place and records where each word begins, so a name is
 * returned as a pointer into that copy. The order of the steps matters: separators become NULs,
 * the words are counted, then the offset table is sized and filled. For "A, B, C" the length is 7,
 * the count 3 and the offsets 0, 3 and 6.
 */
#include "framework/core/EnumHelpers.h"

#include <cctype>
#include <cstring>

namespace ENUM_HELPERS {

int ReplaceCommasAndSpacesWithNull(char* text) {
    // Measured before the loop, because strlen would stop at the first NUL written.
    int len = static_cast<int>(std::strlen(text));
    for (int i = 0; i < len; ++i) {
        if (text[i] == ',' || std::isspace(static_cast<unsigned char>(text[i]))) {
            text[i] = '\0';
        }
    }
    return len;
}

int CountWordsNullDelim(char* text, int len) {
    int count = 0;
    bool inWord = false;
    for (int i = 0; i < len; ++i) {
        if (text[i] != '\0' && !inWord) {
            ++count;
        }
        inWord = text[i] != '\0';
    }
    return count;
}

int GetNullCharacterOffsets(char* text, int len, int index) {
    int word = -1;
    bool inWord = false;
    for (int i = 0; i < len; ++i) {
        if (text[i] != '\0' && !inWord) {
            if (++word == index) {
                return i;
            }
        }
        inWord = text[i] != '\0';
    }
    // With no such word, len is the offset of the closing NUL, which reads as an empty text.
    return len;
}

int FindOffsets(int* offsets, char* text, int len, int count) {
    for (int i = 0; i < count; ++i) {
        offsets[i] = GetNullCharacterOffsets(text, len, i);
    }
    return 0;
}

EnumNameTable::EnumNameTable(const char* memberList) {
    m_Length = static_cast<int>(std::strlen(memberList));
    m_pBuffer = new char[m_Length + 1];
    // The extra byte is the closing NUL, which ends the last name.
    std::memcpy(m_pBuffer, memberList, m_Length + 1);
    ReplaceCommasAndSpacesWithNull(m_pBuffer);
    m_Count = CountWordsNullDelim(m_pBuffer, m_Length);
    m_pOffsets = new int[m_Count > 0 ? m_Count : 1];
    FindOffsets(m_pOffsets, m_pBuffer, m_Length, m_Count);
}

EnumNameTable::~EnumNameTable() {
    delete[] m_pOffsets;
    delete[] m_pBuffer;
}

const char* EnumNameTable::Name(int i) const {
    if (i < 0 || i >= m_Count) {
        return "";
    }
    return m_pBuffer + m_pOffsets[i];
}

} // namespace ENUM_HELPERS
