/*
 * Defines the two root type records, whose null parent ends every walk up a class chain that
 * reaches them.
 */
#include "framework/core/RefCount.h"

#include "framework/core/Factory.h"

namespace Core {

Rtti RefCount::ms_Rtti("RefCount", &RefCount::FactoryCreator, nullptr, static_cast<int>(sizeof(RefCount)),
                       nullptr);

std::shared_ptr<RefCount> RefCount::Create() {
    return std::make_shared<RefCount>();
}

std::shared_ptr<RefCount> RefCount::FactoryCreator() {
    return Create();
}

// The record's constructor has already registered the name, so this adds it again only after
// Factory::Destroy has emptied the registry.
bool RefCount::RegisterWithFactory() {
    if (!Factory::Instance()->ClassExists(ms_Rtti.GetName())) {
        Factory::Instance()->Register(&ms_Rtti, ms_Rtti.GetName());
    }
    return true;
}

// The null creator makes creation by name return an empty pointer.
Rtti PropertyBase::ms_Rtti("Core::PropertyBase", nullptr, nullptr, static_cast<int>(sizeof(PropertyBase)),
                           nullptr);

} // namespace Core
