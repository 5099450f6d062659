/*
 * Registers the fields of one dungeon row as properties, derives the working fields from them and
 * writes the row's part of the checksum text. Install has to run after the properties are filled,
 * because it copies from them; setChecksum uses only the registered fields and does not depend on
 * Install.
 */
#include "data/DataDungeon.h"

#include "app/UsefulFunction.h"

PROPERTY_IMPLEMENT_TABLE(DataDungeon)
CORE_IMPLEMENT_CLASS(DataDungeon, "DataDungeon", &Core::RefCount::ms_Rtti, &DataDungeon::m_Property)

void DataDungeon::DefineProperties() {
    m_Property.RegisterProp(Util::Variant::Int, "gameMode", PROPERTY_OFFSET(DataDungeon, gameMode), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "title", PROPERTY_OFFSET(DataDungeon, title), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "timeLimit", PROPERTY_OFFSET(DataDungeon, timeLimit), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "ticketCost", PROPERTY_OFFSET(DataDungeon, ticketCost), "",
                            -1);
    m_Property.RegisterProp(Util::Variant::Int, "chapterNo", PROPERTY_OFFSET(DataDungeon, chapterNo), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "stageNo", PROPERTY_OFFSET(DataDungeon, stageNo), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "defaultSpellLevel",
                            PROPERTY_OFFSET(DataDungeon, defaultSpellLevel), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "difficulty", PROPERTY_OFFSET(DataDungeon, difficulty), "",
                            -1);
    m_Property.RegisterProp(Util::Variant::Int, "scoreGoal", PROPERTY_OFFSET(DataDungeon, scoreGoal), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "scoreStar2", PROPERTY_OFFSET(DataDungeon, scoreStar2), "",
                            -1);
    m_Property.RegisterProp(Util::Variant::Int, "rewardItemSet", PROPERTY_OFFSET(DataDungeon, rewardItemSet),
                            "", -1);
    m_Property.RegisterPropArray<Util::String>(Util::Variant::String, "stageList",
                                               PROPERTY_OFFSET(DataDungeon, stageList), "");
    m_Property.RegisterProp(Util::Variant::String, "bgmPath", PROPERTY_OFFSET(DataDungeon, bgmPath), "", -1);
}

// The copies do not follow later changes to gameMode or difficulty.
void DataDungeon::Install() {
    mode = gameMode;
    stageDifficulty = difficulty;
    // Numbers are appended to defaultSpellLevels, so call this once per row. "1,2,3" gives 1, 2,
    // 3, while "1-3" gives 1 and -3, because a '-' directly before a digit negates it.
    __UsefulFunction::extractNumbersFromString(defaultSpellLevel.AsStdString(), defaultSpellLevels);
}

// title and bgmPath are left out, so a new translation or other music does not alter the checksum.
// The spaces keep neighbouring numbers apart: 1 and 23 would otherwise read the same as 12 and 3.
void DataDungeon::setChecksum(std::ostringstream& stream) {
    stream << gameMode << ' ' << timeLimit << ' ' << ticketCost << ' ' << chapterNo << ' ' << stageNo << ' '
           << defaultSpellLevel.AsCharPtr() << ' ' << difficulty << ' ' << scoreGoal << ' ' << scoreStar2
           << ' ' << rewardItemSet;
    // Entries go in by list order, so reordering the stages changes the text; an empty list adds
    // nothing.
    for (const Util::String& entry : stageList) {
        stream << ' ' << entry.AsCharPtr();
    }
}
