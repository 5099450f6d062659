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
    DATA_DECLARE_PROPERTY_ORDER()
public:
    ~DataUiStringList() override = default;
    void Install();

    Util::Map<Util::String, std::shared_ptr<DataUiString>> List;
};
