#pragma once

#include "framework/util/Array.h"

// Routines that turn an enum declared as one stringified comma list ("A, B, C") into member names: the
// buffer's commas and white space become NULs and an offset table points at each word.
// The member list of an enum as one text: ENUM_HELPERS_TEXT(LIST) with LIST a macro naming the members.
#define ENUM_HELPERS_STRINGIFY(...) #__VA_ARGS__
#define ENUM_HELPERS_TEXT(list) ENUM_HELPERS_STRINGIFY(list)

namespace ENUM_HELPERS {

int ReplaceCommasAndSpacesWithNull(char* text);
int CountWordsNullDelim(char* text, int len);
int GetNullCharacterOffsets(char* text, int len, int index);
int FindOffsets(int* offsets, char* text, int len, int count);

// The names of one enum's members, built from its stringified member list at load.
class EnumNameTable {
public:
    explicit EnumNameTable(const char* memberList);
    EnumNameTable(const EnumNameTable&) = delete;
    EnumNameTable& operator=(const EnumNameTable&) = delete;
    ~EnumNameTable();

    int Count() const { return m_Count; }
    // The name of member i; an empty text for an index outside the list.
    const char* Name(int i) const;

private:
    char* m_pBuffer;
    int m_Length;
    int m_Count;
    int* m_pOffsets;
};

} // namespace ENUM_HELPERS
