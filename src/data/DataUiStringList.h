/*
 * Keeps the UI texts in one map that the property reader fills; Install then only feeds the
 * checksum stream. ResourceManager looks a key up in List and returns the row's text.
 */
#pragma once

#include "data/DataListBase.h"
#include "data/DataUiString.h"
#include "framework/property/PropertyData.h"
#include "framework/util/Map.h"

#include <memory>

// The UI-string table: text key -> text.
class DataUiStringList : public Core::RefCount, public DataListBase {
    CORE_DECLARE_CLASS(DataUiStringList)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    ~DataUiStringList() override = default;
    void Install();

    Util::Map<Util::String, std::shared_ptr<DataUiString>> List;
};
