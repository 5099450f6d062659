#pragma once

#include "data/PropertyOrder.h"

#include <sstream>

// The second base of every table row: the row's part of its table's checksum text, made of the fields
// that carry game rules (never the translated texts).
class DataBase {
public:
    virtual const PropertyOrderList& GetPropertyOrderList() const = 0;
    virtual ~DataBase() = default;
    virtual void setChecksum(std::ostringstream& stream) = 0;
};
