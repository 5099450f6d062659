/*
 * Loads the game's data tables from XML files, has each table complete itself and answers queries
 * for UI texts and constants. LoadScriptData drives the load: LoadTables reads the tables one
 * after another, ReadScriptFromFile registers each in m_DataLists, and Check then runs over that
 * list. A table that cannot be read ends the load through failedToRead. The getters find the
 * manager through loaded() and, when a value is missing, log an error and return an empty or zero
 * value.
 */
#include "data/ResourceManager.h"

#include "app/GameStop.h"
#include "app/UtilManager.h"
#include "data/DataConstantList.h"
#include "data/DataDungeonList.h"
#include "data/DataItemList.h"
#include "data/DataItemSetList.h"
#include "data/DataPopupList.h"
#include "data/DataQuestList.h"
#include "data/DataShopList.h"
#include "data/DataTutorialFlowList.h"
#include "data/DataUiStringList.h"
#include "engine/files/FileUtils.h"
#include "framework/core/Log.h"
#include "framework/io/MemoryStream.h"
#include "framework/io/XmlReader.h"
#include "framework/property/PropertyUtil.h"

#include <cstdlib>

namespace {

// Null when no manager has been published, which callers must test. Paired with a release store of
// the pointer, the acquire load also makes the writes before that store visible.
ResourceManager* loaded() {
    return CSingletonBase<ResourceManager>::_instance.load(std::memory_order_acquire);
}

std::shared_ptr<DataConstant> constantRow(const Util::String& key) {
    ResourceManager* manager = loaded();
    if (manager != nullptr && manager->m_DataConstantList) {
        const auto& rows = manager->m_DataConstantList->List;
        const int index = rows.FindIndex(key);
        if (index != -1) {
            return rows.ValueAtIndex(index);
        }
    }
    g_error("ResourceManager: no constant %s", key.AsCharPtr());
    return nullptr;
}

// The element at index of the constant's list, or null after an error line.
const Util::String* constantElement(const Util::String& key, int index) {
    const std::shared_ptr<DataConstant> row = constantRow(key);
    if (!row) {
        return nullptr;
    }
    if (index < 0 || index >= row->DataArray.Size()) {
        g_error("ResourceManager: constant %s has no element %d", key.AsCharPtr(), index);
        return nullptr;
    }
    // The address outlives the local shared_ptr because the table also owns the row; it must not
    // be kept across a reload.
    return &row->DataArray[index];
}

// Takes a leading number only: "12abc" gives 12, and text that does not start with a number gives
// 0.
int asInt(const Util::String& text) {
    return std::atoi(text.AsCharPtr());
}

float asFloat(const Util::String& text) {
    return static_cast<float>(std::strtod(text.AsCharPtr(), nullptr));
}

} // namespace

ResourceManager::~ResourceManager() = default;

void ResourceManager::failedToRead(const std::string& path) {
    CSingletonBase<UtilManager>::getInstance()->ShowMessageBox(
        "%s : the data table is missing or is not well-formed XML", path.c_str());
    GameStop::Stop("Found Invalid Data: " + path);
}

bool ResourceManager::readXml(const std::string& path, const std::shared_ptr<Core::RefCount>& list) {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
    // Empty text counts as a failed read, since no well-formed XML document is empty.
    if (text.empty()) {
        return false;
    }
    // The reader takes a stream, so the text is first written into one in memory, which is closed
    // again before it is handed over.
    auto stream = IO::MemoryStream::Create();
    stream->SetAccessMode(IO::Stream::WriteAccess);
    stream->Open();
    stream->Write(text.data(), static_cast<int>(text.size()));
    stream->Close();
    auto reader = IO::XmlReader::Create();
    reader->SetStream(stream);
    if (!reader->Open()) {
        return false;
    }
    Propoerty::PropertyUtil::ReadObjectFromXML(list.get(), reader);
    reader->Close();
    return true;
}

// Reads into a fresh list and assigns member only on success, so a failed read leaves the previous
// table in place. Afterwards member and m_DataLists share ownership of the same list.
template <typename T>
bool ResourceManager::ReadScriptFromFile(const std::string& path, std::shared_ptr<T>& member) {
    std::shared_ptr<T> list = T::Create();
    if (!readXml(path, list)) {
        failedToRead(path);
        return false;
    }
    member = list;
    member->SetFileName(path);
    m_DataLists.push_back(member);
    return true;
}

bool ResourceManager::LoadTables() {
    // Emptied so that a forced reload does not leave old lists to be checked along with the new
    // ones.
    m_DataLists.clear();
    if (!ReadScriptFromFile("data/data_item.xml", m_DataItemList)) {
        return false;
    }
    m_DataItemList->Install();
    if (!ReadScriptFromFile("data/data_item_set.xml", m_DataItemSetList)) {
        return false;
    }
    // The item-set table is given the item table before its Install, so the items must be loaded
    // first.
    m_DataItemSetList->SetItemList(m_DataItemList);
    m_DataItemSetList->Install();
    if (!ReadScriptFromFile("data/data_popup.xml", m_DataPopupList)) {
        return false;
    }
    m_DataPopupList->Setup();
    if (!ReadScriptFromFile("data/data_ui_string.xml", m_DataUiStringList)) {
        return false;
    }
    m_DataUiStringList->Install();
    if (!ReadScriptFromFile("data/data_tutorial_flow.xml", m_DataTutorialFlowList)) {
        return false;
    }
    m_DataTutorialFlowList->Setup();
    if (!ReadScriptFromFile("data/data_constants.xml", m_DataConstantList)) {
        return false;
    }
    m_DataConstantList->Setup();
    if (!ReadScriptFromFile("data/data_dungeon.xml", m_DataDungeonList)) {
        return false;
    }
    m_DataDungeonList->Install();
    if (!ReadScriptFromFile("data/data_shop.xml", m_DataShopList)) {
        return false;
    }
    m_DataShopList->Setup();
    if (!ReadScriptFromFile("data/data_quest.xml", m_DataQuestList)) {
        return false;
    }
    m_DataQuestList->Install();
    return true;
}

void ResourceManager::LoadScriptData(bool force) {
    if (m_IsLoaded && !force) {
        return;
    }
    // When a first load fails, m_IsLoaded stays false, so the next call tries again.
    if (!LoadTables()) {
        return;
    }
    m_IsLoaded = true;
    Check();
}

bool ResourceManager::Check() {
    // Runs once before the tables' own checks; the loop then goes in load order and stops at the
    // first table that reports false.
    DataListBase::SetChecksums();
    for (const std::shared_ptr<DataListBase>& list : m_DataLists) {
        if (!list->Check()) {
            return false;
        }
    }
    return true;
}

std::string ResourceManager::GetUiString(const std::string& key) {
    ResourceManager* manager = loaded();
    if (manager != nullptr && manager->m_DataUiStringList) {
        const auto& rows = manager->m_DataUiStringList->List;
        // FindIndex gives -1 for a key the table lacks, which falls through to the error line and
        // an empty string.
        const int index = rows.FindIndex(Util::String(key));
        if (index != -1) {
            return rows.ValueAtIndex(index)->getExplain();
        }
    }
    g_error("ResourceManager: no UI string %s", key.c_str());
    return {};
}

Util::String ResourceManager::GetConstantString(const Util::String& key) {
    const std::shared_ptr<DataConstant> row = constantRow(key);
    return row ? row->Data : Util::String();
}

int ResourceManager::GetConstantInt(const Util::String& key) {
    const std::shared_ptr<DataConstant> row = constantRow(key);
    // A missing constant yields 0, the same as a stored 0; the error line tells them apart.
    return row ? asInt(row->Data) : 0;
}

float ResourceManager::GetConstantFloat(const Util::String& key) {
    const std::shared_ptr<DataConstant> row = constantRow(key);
    return row ? asFloat(row->Data) : 0.0f;
}

int ResourceManager::GetConstantIntArray(const Util::String& key, int index) {
    const Util::String* element = constantElement(key, index);
    // An unknown key and an index outside the list both give 0: with three elements, indexes 0 to
    // 2 are valid.
    return element != nullptr ? asInt(*element) : 0;
}

float ResourceManager::GetConstantFloatArray(const Util::String& key, int index) {
    const Util::String* element = constantElement(key, index);
    return element != nullptr ? asFloat(*element) : 0.0f;
}

Util::String ResourceManager::GetConstantStringArray(const Util::String& key, int index) {
    const Util::String* element = constantElement(key, index);
    // Returned by value, so the caller holds no pointer into the table.
    return element != nullptr ? *element : Util::String();
}
