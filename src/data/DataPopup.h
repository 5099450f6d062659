#pragma once

#include "data/DataBase.h"
#include "framework/core/RefCount.h"
#include "framework/property/PropertyData.h"
#include "framework/util/String.h"

// One message box of the game under its popup key: the button set (type) and the localised caption
// and message.
class DataPopup : public Core::RefCount, public DataBase {
    CORE_DECLARE_CLASS(DataPopup)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    ~DataPopup() override = default;
    void setChecksum(std::ostringstream& stream) override;
    // Nothing to complete in a popup row: deliberately empty.
    void Setup() {}

    Util::String Key;
    bool IsNotImplemented = false;
    Util::String Type;
    Util::String Caption_g;
    Util::String Message_g;
};
