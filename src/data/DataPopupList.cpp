/*
 * Turns the rows read into List into a lookup by popup key and answers key and result queries from
 * it. Setup must run after the table is read and before getData, which searches m_Popups and not
 * List. Check tests the finished map and the result-to-key map before handing over to the base
 * class.
 */
#include "data/DataPopupList.h"

#include "framework/core/EnumHelpers.h"

PROPERTY_IMPLEMENT_TABLE(DataPopupList)
CORE_IMPLEMENT_CLASS(DataPopupList, "DataPopupList", &Core::RefCount::ms_Rtti, &DataPopupList::m_Property)

namespace {

const ENUM_HELPERS::EnumNameTable enumResultNames(ENUM_HELPERS_TEXT(DATA_POPUP_RESULT_MEMBERS));

} // namespace

const char* EnumResultName(int result) {
    return enumResultNames.Name(result);
}

void DataPopupList::DefineProperties() {
    m_Property.RegisterPropArrayObject<DataPopup>(Util::Variant::Object, "List",
                                                  PROPERTY_OFFSET(DataPopupList, List), "");
}

void DataPopupList::Setup() {
    for (const std::shared_ptr<DataPopup>& row : List) {
        row->Setup();
        // With a duplicate key the later row replaces the earlier one here, yet both still go into
        // the checksum.
        m_Popups[row->Key.AsStdString()] = row;
        row->setChecksum(m_ChecksumStream);
    }
}

bool DataPopupList::Check() {
    if (m_Popups.find(FallbackKey) == m_Popups.end()) {
        AssertData(std::string("Someone deleted key [") + FallbackKey + "] in data_popup.xlsm!!!!!!!!!!!!");
    }
    for (const auto& [key, row] : m_Popups) {
        if (!row->IsNotImplemented && key.empty()) {
            AssertData(std::string("EMPTY STRING KEY EXISTS !!!!!!!!!!!!"));
        }
    }
    for (const auto& [result, key] : m_ResultKeys) {
        // ENUM_RESULT_OK needs no popup, so other results alone must name an existing row.
        if (result != ENUM_RESULT_OK && m_Popups.find(key) == m_Popups.end()) {
            AssertData("ADD POPUP KEY [" + key + "] to data_popup.xlsm ...!");
        }
    }
    return DataListBase::Check();
}

std::shared_ptr<DataPopup> DataPopupList::getData(const std::string& key) {
    if (key.empty()) {
        AssertData(std::string("[k8DataPopupList::GetData] parameter is EMPTY STRING!!!!!!!!!!!!"));
    }
    const auto found = m_Popups.find(key);
    if (found != m_Popups.end()) {
        return found->second;
    }
    // The reserved row is shared: its caption changes for everyone holding it, and a second
    // missing key overwrites the first.
    std::shared_ptr<DataPopup> fallback = m_Popups.at(FallbackKey);
    fallback->Caption_g = key;
    return fallback;
}

std::string DataPopupList::getPopupKey(ENUM_RESULT result) {
    return m_ResultKeys[result];
}
