#pragma once

#include "data/DataBase.h"
#include "framework/core/RefCount.h"
#include "framework/property/PropertyData.h"
#include "framework/util/Array.h"
#include "framework/util/String.h"

// One design value: a text, and optionally a list of texts, read as text, integer or float.
class DataConstant : public Core::RefCount, public DataBase {
    CORE_DECLARE_CLASS(DataConstant)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    void setChecksum(std::ostringstream& stream) override;

    Util::String Data;
    Util::Array<Util::String> DataArray;
};
