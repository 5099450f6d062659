/*
 * Shows text with coloured parts on a single label by colouring its letters one by one. A part is
 * written as a two-character tag, a colour and the text, as in "&&01:FF0000:red&&". SetString
 * unwraps these segments into plain text and a list of runs, puts the plain text on the label and
 * then paints the letters. Positions are counted in UTF-32, because byte offsets would shift the
 * runs behind any non-ASCII character.
 */
#include "ui/UiTextMultiColor.h"

#include "app/UtilManager.h"
#include "data/ResourceManager.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "ui/UiAssert.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

const std::u32string kMarker = U"&&";

struct ColouredRun {
    size_t start = 0;
    size_t length = 0;
    engine::Color3B colour;
};

// "@name" is a named colour of the constants table; anything else is a hexadecimal colour text.
engine::Color3B resolveColour(const std::string& text) {
    UtilManager* util = CSingletonBase<UtilManager>::getInstance();
    if (!text.empty() && text[0] == '@') {
        std::string name = text.substr(1);
        // The name "@red" looks up COLOR_CODE_RED. The parameter is an unsigned char because
        // toupper is undefined for negative values.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        return util->ConvertStringToColor3B(
            ResourceManager::GetConstantString(formatA("COLOR_CODE_%s", name.c_str())).AsStdString());
    }
    return util->ConvertStringToColor3B(text);
}

void replaceAll(std::u32string& text, const std::u32string& from, const std::u32string& to) {
    for (size_t pos = text.find(from); pos != std::u32string::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
}

// Unwraps every well-formed segment, recording where its text now stands and in which colour. A
// segment without its two colons stays as plain text and the search goes on after its first marker.
std::vector<ColouredRun> unwrapSegments(std::u32string& text) {
    std::vector<ColouredRun> runs;
    size_t searchFrom = 0;
    while (true) {
        const size_t open = text.find(kMarker, searchFrom);
        if (open == std::u32string::npos) {
            break;
        }
        const size_t close = text.find(kMarker, open + 1);
        if (close == std::u32string::npos) {
            break;
        }
        // In "&&&" the second marker is found at open + 1, overlapping the first. The length is
        // then set to 0, as the unsigned subtraction would wrap around; the empty inner text has
        // no colons and counts as malformed.
        const std::u32string inner = text.substr(open + 2, close > open + 2 ? close - open - 2 : 0);
        const size_t tagEnd = inner.find(U':');
        const size_t colourEnd = tagEnd == std::u32string::npos ? tagEnd : inner.find(U':', tagEnd + 1);
        if (colourEnd == std::u32string::npos || close < open + 2) {
            UI_ASSERT(false, "colour markup without its colons");
            searchFrom = open + 2;
            continue;
        }
        const std::u32string segment = text.substr(open, close + 2 - open);
        const std::u32string body = inner.substr(colourEnd + 1);
        const std::string colour = engine::utf32ToUtf8(inner.substr(tagEnd + 1, colourEnd - tagEnd - 1));
        // For "Hi &&01:FF0000:red&& x" open is 3, the colons of the inner text are at 2 and 9, and
        // the body is "red". The run is start 3, length 3, which fits the unwrapped "Hi red x".
        runs.push_back({open, body.size(), resolveColour(colour)});
        replaceAll(text, segment, body);
        // Starting over still ends, since each unwrapping makes the text shorter.
        searchFrom = 0;
    }
    return runs;
}

void colourLetters(engine::ui::Text* label, const engine::Color3B& base,
                   const std::vector<ColouredRun>& runs) {
    auto* renderer = dynamic_cast<engine::Label*>(label->getVirtualRenderer());
    if (renderer == nullptr) {
        return;
    }
    const int count = renderer->getStringLength();
    for (int i = 0; i < count; ++i) {
        if (engine::Sprite* letter = renderer->getLetter(i)) {
            letter->setColor(base);
        }
    }
    // The runs are painted after the base colour, which they replace on their letters.
    for (const ColouredRun& run : runs) {
        for (size_t i = run.start; i < run.start + run.length && int(i) < count; ++i) {
            // Blanks have no letter of their own.
            if (engine::Sprite* letter = renderer->getLetter(int(i))) {
                letter->setColor(run.colour);
            }
        }
    }
}

} // namespace

std::shared_ptr<UiTextMultiColor> UiTextMultiColor::create(engine::ui::Text* label) {
    std::shared_ptr<UiTextMultiColor> text(new UiTextMultiColor());
    text->m_Label = label;
    // Read before the first SetString, which turns the label's own colour white.
    const engine::Color4B colour = label->getTextColor();
    text->m_DefaultColor = engine::Color3B(colour.r, colour.g, colour.b);
    return text;
}

void UiTextMultiColor::SetDefaultColor(const engine::Color4B& color) {
    // Letters already shown keep their colour until the next SetString.
    m_DefaultColor = engine::Color3B(color.r, color.g, color.b);
}

void UiTextMultiColor::SetString(const std::string& text) {
    std::vector<ColouredRun> runs;
    std::string shown = text;
    if (IsMultiColoredTextContained(text)) {
        std::u32string letters = engine::utf8ToUtf32(text);
        runs = unwrapSegments(letters);
        shown = engine::utf32ToUtf8(letters);
    }
    // The string must be set before the painting, which works on the letters of the new text. Text
    // without markup has no runs and appears wholly in the default colour.
    m_Label->setString(shown);
    m_Label->setTextColor(engine::Color4B(255, 255, 255, 255));
    colourLetters(m_Label, m_DefaultColor, runs);
}

std::string UiTextMultiColor::GetColorTextFormat(int n) {
    // The doubled percent signs leave two %s for the caller to fill with colour and text: 3 gives
    // "&&03:%s:%s&&". Numbers from 0 to 99 keep the tag at the two characters that
    // IsMultiColoredTextContained expects.
    return formatA("&&%02d:%%s:%%s&&", n);
}

bool UiTextMultiColor::IsMultiColoredTextContained(const std::string& text) {
    const size_t open = text.find("&&");
    if (open == std::string::npos || open + 4 >= text.size() || text[open + 4] != ':' ||
        text[open + 2] == ':' || text[open + 3] == ':') {
        return false;
    }
    // Only the first marker is examined. In "&&01:FF0000:red&&" the colons are at 4 and 11 and the
    // end marker is at 15. That marker is sought from two places after the second colon, so
    // "&&01:FF0000:&&" with its empty text doesn't pass.
    const size_t secondColon = text.find(':', open + 6);
    if (secondColon == std::string::npos) {
        return false;
    }
    return text.find("&&", secondColon + 2) != std::string::npos;
}
