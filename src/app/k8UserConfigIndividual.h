/*
 * Declares an object with one stored option and the player id that selects its file. SetPlayerId
 * neither loads nor resets anything, so the option keeps its old value until LoadUserConfig or
 * Clear.
 */
#pragma once

#include "framework/core/RefCount.h"
#include "framework/property/PropertyData.h"

#include <map>
#include <string>

// The per-player configuration "user_config_<player id>.xml" in the writable folder, seeded from the
// template "user_config_individual.xml".
class k8UserConfigIndividual : public Core::RefCount {
    CORE_DECLARE_CLASS(k8UserConfigIndividual)
    PROPERTY_DECLARE_TABLE()
public:
    k8UserConfigIndividual() = default;
    ~k8UserConfigIndividual() override = default;

    static std::map<int, std::string> GetPropertyOrderList();

    // Keeps the player id, so a following save still goes to the same player's file.
    void Clear() { IsAutoPlay = false; }
    void SetPlayerId(const std::string& id) { m_PlayerId = id; }
    const std::string& GetPlayerId() const { return m_PlayerId; }

    std::string GetConfigFilePath() const;
    std::string GetTemplateConfigFilePath() const;
    void LoadUserConfig();
    void SaveUserConfig();

    bool IsAutoPlay = false;

private:
    std::string m_PlayerId;
};
