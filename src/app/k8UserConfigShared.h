#pragma once

#include "framework/core/RefCount.h"
#include "framework/property/PropertyData.h"

#include <map>
#include <string>

// The per-device configuration "user_config_shared.xml" in the writable folder; written with its
// defaults when it does not exist yet.
class k8UserConfigShared : public Core::RefCount {
    CORE_DECLARE_CLASS(k8UserConfigShared)
    PROPERTY_DECLARE_TABLE()
public:
    k8UserConfigShared() = default;
    ~k8UserConfigShared() override = default;

    static std::map<int, std::string> GetPropertyOrderList();

    void Clear() { LangType = -1; }
    void LoadUserConfig();
    void SaveUserConfig();

    int LangType = -1;
};
