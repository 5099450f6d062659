#pragma once

#include <memory>

#include "framework/util/Array.h"
#include "framework/util/HashTable.h"
#include "framework/util/String.h"

namespace Core {

class RefCount;
class Rtti;

// The process-wide class registry: type records by class name, so that objects named in data files can
// be created. Filled while the program loads, by the type records themselves.
class Factory {
public:
    static constexpr int BucketCount = 512;

    static Factory* Instance();
    static void Destroy();

    // A name that is already registered keeps its first record.
    void Register(const Rtti* rtti, const Util::String& name);
    bool ClassExists(const Util::String& name) const;
    // The record of a registered name; null for a name that is not registered.
    const Rtti* GetClassRtti(const Util::String& name) const;
    // A new object of the named class, or empty when the name is unknown or the class has no creator.
    std::shared_ptr<RefCount> Create(const Util::String& name) const;
    // Every registered record whose chain reaches the named class, the class itself included, in the
    // registry's order.
    Util::Array<const Rtti*> GetDerivedClassList(const Util::String& name) const;

    int Count() const { return m_Table.Size(); }

private:
    Factory();

    static Factory* ms_pSingleton;
    Util::HashTable<Util::String, const Rtti*> m_Table;
};

} // namespace Core
