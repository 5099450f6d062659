/*
 * Binds the table's columns to the fields of a quest step and prepares the row for use. The reader
 * fills category and completeType, Install copies them on, and setChecksum writes out the values
 * as read. DataQuestList calls both for each row and sets key and step itself, as no column
 * registered here holds them.
 */
#include "data/DataQuest.h"

PROPERTY_IMPLEMENT_TABLE(DataQuest)
CORE_IMPLEMENT_CLASS(DataQuest, "DataQuest", &Core::RefCount::ms_Rtti, &DataQuest::m_Property)

void DataQuest::DefineProperties() {
    m_Property.RegisterProp(Util::Variant::Int, "category", PROPERTY_OFFSET(DataQuest, category), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "title_g", PROPERTY_OFFSET(DataQuest, title_g), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "desc_g", PROPERTY_OFFSET(DataQuest, desc_g), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "completeType", PROPERTY_OFFSET(DataQuest, completeType), "",
                            -1);
    m_Property.RegisterProp(Util::Variant::Int, "completeArg", PROPERTY_OFFSET(DataQuest, completeArg), "",
                            -1);
    m_Property.RegisterProp(Util::Variant::Int, "completeValue", PROPERTY_OFFSET(DataQuest, completeValue),
                            "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "rewardType", PROPERTY_OFFSET(DataQuest, rewardType), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "rewardAmount", PROPERTY_OFFSET(DataQuest, rewardAmount), "",
                            -1);
    m_Property.RegisterProp(Util::Variant::Int, "score", PROPERTY_OFFSET(DataQuest, score), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "linkedDungeonKey",
                            PROPERTY_OFFSET(DataQuest, linkedDungeonKey), "", -1);
}

void DataQuest::Install() {
    // Until this copy both targets hold -1, while the fields read from the table start at 0.
    questCategory = category;
    questCompleteType = completeType;
}

void DataQuest::setChecksum(std::ostringstream& stream) {
    // The texts title_g and desc_g are left out, so translating them does not change the checksum.
    // The spaces keep neighbours apart: 1 and 23 give "1 23", 12 and 3 give "12 3".
    stream << category << ' ' << completeType << ' ' << completeArg << ' ' << completeValue << ' '
           << rewardType << ' ' << rewardAmount << ' ' << score << ' ' << linkedDungeonKey.AsCharPtr();
}
