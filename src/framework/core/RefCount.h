#pragma once

#include <memory>

#include "framework/core/Factory.h"
#include "framework/core/Rtti.h"

namespace Core {

// The root of every reflected class. Objects are owned through std::shared_ptr; the class's type record
// names it and lets the factory create it by name.
class RefCount {
public:
    static Rtti ms_Rtti;
    virtual const Rtti* GetRtti() const { return &ms_Rtti; }
    virtual ~RefCount() = default;

    static std::shared_ptr<RefCount> Create();
    static std::shared_ptr<RefCount> FactoryCreator();
    static bool RegisterWithFactory();

    bool IsA(const Rtti& rtti) const { return GetRtti()->IsDerivedFrom(rtti); }
};

// The base of property tables: reflected, but never created by name.
class PropertyBase {
public:
    static Rtti ms_Rtti;
    virtual const Rtti* GetRtti() const { return &ms_Rtti; }
    virtual ~PropertyBase() = default;
};

} // namespace Core

// The members every reflected class declares: its type record, GetRtti, Create, FactoryCreator and
// RegisterWithFactory. CORE_DECLARE_CLASS_NO_CREATE leaves Create to the class (singletons store the
// new object).
#define CORE_DECLARE_CLASS_NO_CREATE(type)                                                                   \
public:                                                                                                      \
    static Core::Rtti ms_Rtti;                                                                               \
    const Core::Rtti* GetRtti() const override {                                                             \
        return &ms_Rtti;                                                                                     \
    }                                                                                                        \
    static std::shared_ptr<Core::RefCount> FactoryCreator();                                                 \
    static bool RegisterWithFactory();

#define CORE_DECLARE_CLASS(type)                                                                             \
    CORE_DECLARE_CLASS_NO_CREATE(type)                                                                       \
    static std::shared_ptr<type> Create();

// Defines the type record (registered at load under `name`), FactoryCreator and RegisterWithFactory.
// `parent` is the address of the parent's type record; `properties` the class's property table or
// nullptr.
#define CORE_IMPLEMENT_RTTI(type, name, parent, properties)                                                  \
    Core::Rtti type::ms_Rtti(name, &type::FactoryCreator, parent, static_cast<int>(sizeof(type)),            \
                             properties);                                                                    \
    std::shared_ptr<Core::RefCount> type::FactoryCreator() {                                                 \
        return type::Create();                                                                               \
    }                                                                                                        \
    bool type::RegisterWithFactory() {                                                                       \
        if (!Core::Factory::Instance()->ClassExists(ms_Rtti.GetName())) {                                    \
            Core::Factory::Instance()->Register(&ms_Rtti, ms_Rtti.GetName());                                \
        }                                                                                                    \
        return true;                                                                                         \
    }

#define CORE_IMPLEMENT_CREATE(type)                                                                          \
    std::shared_ptr<type> type::Create() {                                                                   \
        return std::make_shared<type>();                                                                     \
    }

// The usual case: type record plus a Create that makes a new instance.
#define CORE_IMPLEMENT_CLASS(type, name, parent, properties)                                                 \
    CORE_IMPLEMENT_RTTI(type, name, parent, properties)                                                      \
    CORE_IMPLEMENT_CREATE(type)
