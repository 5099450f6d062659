#pragma once

#include <memory>

#include "framework/util/String.h"

namespace Core {

class RefCount;
class PropertyBase;

// The type record of a reflected class: its registered name, its parent's record, a creator, the
// instance size and the property table. Records are statics; constructing one registers the class
// with the factory, so every class defined in a linked source file can be created by name.
class Rtti {
public:
    using Creator = std::shared_ptr<RefCount> (*)();

    Rtti(const char* name, Creator creator, const Rtti* parent, int instanceSize, PropertyBase* properties);
    Rtti(const Rtti&) = delete;
    Rtti& operator=(const Rtti&) = delete;

    std::shared_ptr<RefCount> Create() const;
    bool IsDerivedFrom(const Rtti& other) const;
    bool IsDerivedFrom(const Util::String& name) const;
    void* AllocInstanceMemory() const;
    static void FreeInstanceMemory(void* memory);

    const Util::String& GetName() const { return m_Name; }
    const Rtti* GetParent() const { return m_pParent; }
    Creator GetCreator() const { return m_Creator; }
    int GetInstanceSize() const { return m_InstanceSize; }
    PropertyBase* GetPropertyTable() const { return m_pProperties; }

private:
    Util::String m_Name;
    const Rtti* m_pParent;
    Creator m_Creator;
    int m_InstanceSize;
    PropertyBase* m_pProperties;
};

} // namespace Core
