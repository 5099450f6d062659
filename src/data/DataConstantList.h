/*
 * Holds the constants as shared objects under text keys. List has to be filled before Setup, which
 * passes each row the inherited checksum stream to write into.
 */
#pragma once

#include "data/DataConstant.h"
#include "data/DataListBase.h"
#include "framework/property/PropertyData.h"
#include "framework/util/Map.h"

#include <memory>

// The constants table: key -> design value.
class DataConstantList : public Core::RefCount, public DataListBase {
    CORE_DECLARE_CLASS(DataConstantList)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    void Setup();

    Util::Map<Util::String, std::shared_ptr<DataConstant>> List;
};
