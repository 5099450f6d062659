/*
 * Maps class names to type records and creates objects through them. Records add themselves from
 * their constructors, and both lookup and creation go through GetClassRtti, so an unknown name
 * ends as null.
 */
#include "framework/core/Factory.h"

#include "framework/core/RefCount.h"
#include "framework/core/Rtti.h"

namespace Core {

Factory* Factory::ms_pSingleton = nullptr;

Factory::Factory() : m_Table(BucketCount) {}

Factory* Factory::Instance() {
    // Made on first use, since type records in other source files may register before this file's
    // own statics are set up.
    if (ms_pSingleton == nullptr) {
        ms_pSingleton = new Factory();
    }
    return ms_pSingleton;
}

void Factory::Destroy() {
    // Frees only the table, not the records it points to. The next Instance() starts with an empty
    // one.
    delete ms_pSingleton;
    ms_pSingleton = nullptr;
}

void Factory::Register(const Rtti* rtti, const Util::String& name) {
    if (!m_Table.Contains(name)) {
        m_Table.Add(name, rtti);
    }
}

bool Factory::ClassExists(const Util::String& name) const {
    return m_Table.Contains(name);
}

const Rtti* Factory::GetClassRtti(const Util::String& name) const {
    const Rtti* const* found = m_Table.Find(name);
    // Find gives the address of the stored pointer, hence the extra dereference.
    return found ? *found : nullptr;
}

std::shared_ptr<RefCount> Factory::Create(const Util::String& name) const {
    const Rtti* rtti = GetClassRtti(name);
    return rtti ? rtti->Create() : nullptr;
}

Util::Array<const Rtti*> Factory::GetDerivedClassList(const Util::String& name) const {
    Util::Array<const Rtti*> list;
    for (const auto& pair : m_Table.Content()) {
        if (pair.Value()->IsDerivedFrom(name)) {
            list.Append(pair.Value());
        }
    }
    return list;
}

} // namespace Core
