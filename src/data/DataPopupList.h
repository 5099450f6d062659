#pragma once

#include "data/DataListBase.h"
#include "data/DataPopup.h"
#include "framework/property/PropertyData.h"
#include "framework/util/Array.h"

#include <map>
#include <memory>
#include <string>

// The results a popup can stand for. The member list is also kept as text, from which the members'
// names are read at load.
#define DATA_POPUP_RESULT_MEMBERS ENUM_RESULT_OK
enum ENUM_RESULT { DATA_POPUP_RESULT_MEMBERS };

// The name of a result as written in its declaration; empty for a value outside it.
const char* EnumResultName(int result);

// The popup table. A key it lacks is answered with the reserved row, whose caption then shows the
// missing key, so a missing text is visible on screen instead of failing.
class DataPopupList : public Core::RefCount, public DataListBase {
    CORE_DECLARE_CLASS(DataPopupList)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    static constexpr const char* FallbackKey = "__DO_NOT_DELETE_THIS_LINE__";

    ~DataPopupList() override = default;
    void Setup();
    bool Check() override;
    // The row of the key, or the reserved row captioned with the key. An empty key is a fatal error.
    std::shared_ptr<DataPopup> getData(const std::string& key);
    std::string getPopupKey(ENUM_RESULT result);

    std::map<std::string, std::shared_ptr<DataPopup>> m_Popups;
    Util::Array<std::shared_ptr<DataPopup>> List;
    std::map<ENUM_RESULT, std::string> m_ResultKeys;
};
