#pragma once

#include "framework/util/String.h"

#include <string>
#include <unordered_map>

// The order in which a table class defines its properties: definition index -> property name. The
// file forms list properties by name, so nothing reads it to load or save; it records the layout the
// class was written with.
using PropertyOrderList = std::unordered_map<int, std::string>;

// Notes each property name, in the order of the registrations it is used in.
class PropertyOrder {
public:
    explicit PropertyOrder(PropertyOrderList& list) : m_List(list) { m_List.clear(); }
    Util::String operator()(const char* name) {
        m_List.emplace(static_cast<int>(m_List.size()), name);
        return name;
    }

private:
    PropertyOrderList& m_List;
};

// In a class: its order list and the virtual that hands it out.
#define DATA_DECLARE_PROPERTY_ORDER()                                                                        \
public:                                                                                                      \
    static PropertyOrderList ms_PropertyOrderList;                                                           \
    const PropertyOrderList& GetPropertyOrderList() const override {                                         \
        return ms_PropertyOrderList;                                                                         \
    }

// In the class's source, before PROPERTY_IMPLEMENT_TABLE: the property table fills the list while it is
// constructed, so the list must be constructed first.
#define DATA_IMPLEMENT_PROPERTY_ORDER(type) PropertyOrderList type::ms_PropertyOrderList;
