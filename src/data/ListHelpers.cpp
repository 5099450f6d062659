/*
 * Splits comma-separated text into numbers or trimmed strings and joins numbers back into such
 * text.
 */
#include "data/ListHelpers.h"

std::vector<int> ArrayIntFromString(Util::String& text) {
    std::vector<int> values;
    for (const Util::String& piece : text.Tokenize(",")) {
        values.push_back(piece.AsInt());
    }
    return values;
}

Util::String StringFromArrayInt(std::vector<int>& values) {
    Util::String text;
    for (size_t i = 0; i < values.size(); ++i) {
        Util::String number;
        // The comma goes before each number but the first, so 1, 2, 3 becomes "1,2,3" and an empty
        // list gives an empty text.
        number.Format(i == 0 ? "%d" : ",%d", values[i]);
        text += number;
    }
    return text;
}

Util::Array<Util::String> ArrayStringFromString(Util::String& text) {
    Util::Array<Util::String> pieces = text.Tokenize(",");
    for (Util::String& piece : pieces) {
        piece.TrimLeft(" ");
        piece.TrimRight(" ");
    }
    return pieces;
}
