#pragma once

#include "framework/property/PropertyData.h"

#include <sstream>

// The second base of every table row: the row's part of its table's checksum text, made of the fields
// that carry game rules (never the translated texts).
class DataBase {
public:
    // Property names by definition index, as the class registered them.
    virtual const Property::PropertyData::OrderList& GetPropertyOrderList() const = 0;
    virtual ~DataBase() = default;
    virtual void setChecksum(std::ostringstream& stream) = 0;
};
