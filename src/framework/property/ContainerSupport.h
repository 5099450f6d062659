#pragma once

#include <memory>

#include "framework/core/Factory.h"
#include "framework/core/RefCount.h"
#include "framework/util/String.h"

// Helpers the container descriptors share: key conversions and creating elements by class name.
namespace Property::detail {

template <class K> struct KeyText;

template <> struct KeyText<int> {
    static int FromText(const Util::String& text) { return text.AsInt(); }
    static Util::String ToText(int key) {
        Util::String text;
        text.Format("%d", key);
        return text;
    }
};

template <> struct KeyText<Util::String> {
    static Util::String FromText(const Util::String& text) { return text; }
    static Util::String ToText(const Util::String& key) { return key; }
};

// An object of the named class when that class is V or derives from it; empty otherwise.
template <class V> std::shared_ptr<V> CreateAs(const Util::String& className) {
    const Core::Rtti* rtti = Core::Factory::Instance()->GetClassRtti(className);
    if (rtti == nullptr || !rtti->IsDerivedFrom(V::ms_Rtti)) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<V>(rtti->Create());
}

} // namespace Property::detail
