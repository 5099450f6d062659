#pragma once

#include <memory>

#include "framework/core/RefCount.h"
#include "framework/io/URI.h"
#include "framework/util/HashTable.h"
#include "framework/util/KeyValuePair.h"
#include "framework/util/String.h"

namespace IO {

// An assign: a short name that stands for a path ("data" in "data:items.xml").
using Assign = Util::KeyValuePair<Util::String, Util::String>;

// The table of assigns that location texts are resolved against. One exists at a time.
class AssignRegistry : public Core::RefCount {
    CORE_DECLARE_CLASS_NO_CREATE(AssignRegistry)
public:
    static std::shared_ptr<AssignRegistry> Create();
    static AssignRegistry* Instance() { return ms_pSingleton; }

    AssignRegistry();
    ~AssignRegistry() override;

    void Setup();
    void Discard();
    bool IsValid() const { return m_IsValid; }
    // Nothing beyond the project's own assigns.
    void SetupSystemAssigns() {}
    void SetupProjectAssigns();

    void SetAssign(const Assign& assign);
    bool HasAssign(const Util::String& name) const;
    // The path of a registered name; an empty text for one that is not registered.
    Util::String GetAssign(const Util::String& name) const;
    void ClearAssign(const Util::String& name);
    Util::Array<Assign> GetAllAssigns() const;

    URI ResolveAssigns(const URI& uri) const;
    Util::String ResolveAssignsInString(const Util::String& text) const;

private:
    static AssignRegistry* ms_pSingleton;
    bool m_IsValid = false;
    Util::HashTable<Util::String, Util::String> m_Assigns;
};

} // namespace IO
