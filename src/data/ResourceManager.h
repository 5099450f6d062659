#pragma once

#include "app/CSingletonBase.h"
#include "framework/util/String.h"

#include <memory>
#include <string>
#include <vector>

namespace Core {
class RefCount;
}

class DataListBase;
class DataItemList;
class DataItemSetList;
class DataPopupList;
class DataUiStringList;
class DataTutorialFlowList;
class DataConstantList;
class DataDungeonList;
class DataShopList;
class DataQuestList;

// Loads the nine data tables once at start-up, keeps them for the life of the process and checks them
// against the values built into the program; answers the two lookups the whole game uses, localised
// UI texts and design constants.
class ResourceManager : public CSingletonBase<ResourceManager> {
public:
    virtual ~ResourceManager();

    // Reads, installs and checks the nine tables; nothing when they are loaded and force is false. A
    // missing or unreadable table stops the game with a message naming it, before any later table is
    // read.
    void LoadScriptData(bool force);
    // Reads and installs the nine tables without checking them; false after a stop.
    bool LoadTables();
    // Fills the preset checksums and runs every table's check in load order; false after a stop.
    bool Check();

    // The text of a UI-string key; empty, with an error line, for a key the table lacks.
    static std::string GetUiString(const std::string& key);
    // A design constant; a key the table lacks or an index outside its list gives an empty text or 0
    // with an error line.
    static Util::String GetConstantString(const Util::String& key);
    static int GetConstantInt(const Util::String& key);
    static float GetConstantFloat(const Util::String& key);
    static int GetConstantIntArray(const Util::String& key, int index);
    static float GetConstantFloatArray(const Util::String& key, int index);
    static Util::String GetConstantStringArray(const Util::String& key, int index);

    std::shared_ptr<DataItemList> m_DataItemList;
    std::shared_ptr<DataItemSetList> m_DataItemSetList;
    std::shared_ptr<DataPopupList> m_DataPopupList;
    std::shared_ptr<DataUiStringList> m_DataUiStringList;
    std::shared_ptr<DataTutorialFlowList> m_DataTutorialFlowList;
    std::shared_ptr<DataConstantList> m_DataConstantList;
    std::shared_ptr<DataDungeonList> m_DataDungeonList;
    std::shared_ptr<DataShopList> m_DataShopList;
    std::shared_ptr<DataQuestList> m_DataQuestList;
    std::vector<std::shared_ptr<DataListBase>> m_DataLists;
    bool m_IsLoaded = false;

    // Reads one table file into a new list of class T; false (after stopping the game) when the file is
    // missing or is not well-formed.
    template <typename T> bool ReadScriptFromFile(const std::string& path, std::shared_ptr<T>& member);

private:
    static bool readXml(const std::string& path, const std::shared_ptr<Core::RefCount>& list);
    static void failedToRead(const std::string& path);
};
