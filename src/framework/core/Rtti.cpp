/*
 * Describes a class at run time and links it to its parent's record. Constructing a record
 * registers it, and ancestry questions are answered by following the parent links up to null.
 */
#include "framework/core/Rtti.h"

#include <cstdlib>

#include "framework/core/Factory.h"
#include "framework/core/RefCount.h"

namespace Core {

Rtti::Rtti(const char* name, Creator creator, const Rtti* parent, int instanceSize, PropertyBase* properties)
    : m_Name(name), m_pParent(parent), m_Creator(creator), m_InstanceSize(instanceSize),
      m_pProperties(properties) {
    // The first record of a name wins; a later one still works through its own address.
    if (!Factory::Instance()->ClassExists(m_Name)) {
        Factory::Instance()->Register(this, m_Name);
    }
}

std::shared_ptr<RefCount> Rtti::Create() const {
    return m_Creator ? m_Creator() : nullptr;
}

bool Rtti::IsDerivedFrom(const Rtti& other) const {
    // Starts at this record, so a class counts as derived from itself.
    for (const Rtti* r = this; r != nullptr; r = r->m_pParent) {
        if (r == &other) {
            return true;
        }
    }
    return false;
}

bool Rtti::IsDerivedFrom(const Util::String& name) const {
    for (const Rtti* r = this; r != nullptr; r = r->m_pParent) {
        if (r->m_Name == name) {
            return true;
        }
    }
    return false;
}

void* Rtti::AllocInstanceMemory() const {
    // Asks for at least one byte, since malloc(0) may return null. The memory is raw: no
    // constructor has run.
    return std::malloc(m_InstanceSize > 0 ? m_InstanceSize : 1);
}

void Rtti::FreeInstanceMemory(void* memory) {
    std::free(memory);
}

} // namespace Core
