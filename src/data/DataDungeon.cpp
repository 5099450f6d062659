#include "data/DataDungeon.h"

#include "app/UsefulFunction.h"

CORE_IMPLEMENT_CLASS(DataDungeon, "DataDungeon", &Core::RefCount::ms_Rtti, nullptr)

void DataDungeon::Install() {
    mode = gameMode;
    stageDifficulty = difficulty;
    __UsefulFunction::extractNumbersFromString(defaultSpellLevel.AsStdString(), defaultSpellLevels);
}

void DataDungeon::setChecksum(std::ostringstream& stream) {
    stream << gameMode << ' ' << timeLimit << ' ' << ticketCost << ' ' << chapterNo << ' ' << stageNo << ' '
           << defaultSpellLevel.AsCharPtr() << ' ' << difficulty << ' ' << scoreGoal << ' ' << scoreStar2
           << ' ' << rewardItemSet;
    for (const Util::String& entry : stageList) {
        stream << ' ' << entry.AsCharPtr();
    }
}
