/*
 * Supplies the score and the banner texts of an ordinary stage, filling text formats from the
 * resource table with numbers.
 */
#include "stage/GameRuleAdventureNormal.h"

#include "data/ResourceManager.h"
#include "stage/UiCommonInGameMessage.h"

#include <cstdio>
#include <string>

namespace {

// A banner text: a table format that takes one whole number.
std::string formatBannerText(const char* key, int value) {
    // The table text is itself the format, so it has to take exactly one int. A result over 259
    // bytes is cut to fit the buffer.
    const std::string format = ResourceManager::GetUiString(key);
    char text[260];
    std::snprintf(text, sizeof text, format.c_str(), value);
    return text;
}

} // namespace

int GameRuleAdventureNormal::getScore() const {
    return GameRuleBase::getScore();
}

void GameRuleAdventureNormal::presetCommonMessages(std::shared_ptr<UiCommonInGameMessage> banner) {
    if (!banner) {
        return;
    }
    // The amount comes from the virtual getGemScore, so a derived rule with another gem value
    // changes the banner too.
    banner->presetMessage(IN_GAME_MESSAGE_EXTRA_SCORE,
                          formatBannerText("UI_COMMON_MESSAGE_BONUS_SCORE", getGemScore()));
    banner->presetMessage(IN_GAME_MESSAGE_SPELL_POINT, formatBannerText("UI_COMMON_MESSAGE_SKILL_POINT", 1));
    banner->presetMessage(IN_GAME_MESSAGE_EXTRA_TIME,
                          formatBannerText("UI_COMMON_MESSAGE_REMAINED_TIME", 10));
}
