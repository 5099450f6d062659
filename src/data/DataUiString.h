#pragma once

#include "data/DataBase.h"
#include "framework/core/RefCount.h"
#include "framework/property/PropertyData.h"
#include "framework/util/String.h"

#include <string>

// One text shown by the screens, in the player's language.
class DataUiString : public Core::RefCount, public DataBase {
    CORE_DECLARE_CLASS(DataUiString)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    ~DataUiString() override = default;
    // The same text for every row: the table's checksum counts rows and never looks at translations.
    void setChecksum(std::ostringstream& stream) override;
    std::string getExplain() const { return Explain_g.AsStdString(); }

    Util::String Explain_g;
};
