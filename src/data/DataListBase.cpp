/*
 * Checks a table by hashing the text its rows wrote during installation and comparing the result
 * with the preset for its file. SetChecksums must fill the shared presets before a table calls
 * Check.
 */
#include "data/DataListBase.h"

#include "app/CSingletonBase.h"
#include "app/GameStop.h"
#include "app/UsefulFunction.h"
#include "app/UtilManager.h"
#include "data/DataPresets.h"
#include "framework/core/Log.h"

namespace {

// A change to any of these three values changes the table hashes, so the presets would no longer
// match.
constexpr uint32_t kTableHashSeed = 0x811C9DC5u;
constexpr uint32_t kTableHashM1 = 0x01000193u;
constexpr uint32_t kTableHashM2 = 0x9E3779B1u;

} // namespace

int hashString(const std::string& text) {
    return static_cast<int>(
        __UsefulFunction::hashBytes(text.data(), text.size(), kTableHashSeed, kTableHashM1, kTableHashM2));
}

bool DataListBase::Check() {
    const int hash = hashString(m_ChecksumStream.str());
    // The file name is the key, so SetFileName must be given the same text the presets use.
    const auto preset = _presetChecksums.find(m_FileName);
    if (preset != _presetChecksums.end() && preset->second == hash) {
        return true;
    }
    UtilManager* util = CSingletonBase<UtilManager>::getInstance();
    // A table without a preset fails too; the message then shows "none", as there is no second
    // value to print.
    if (preset == _presetChecksums.end()) {
        util->ShowMessageBox("%s [%d != none]", m_FileName.c_str(), hash);
    } else {
        util->ShowMessageBox("%s [%d != %d]", m_FileName.c_str(), hash, preset->second);
    }
    GameStop::Stop("Found Invalid Data: " + m_FileName);
    return false;
}

void DataListBase::AssertData(const std::string& message) const {
    _k8assert("file : " + m_FileName + "\n" + "msg : " + message, __FILE__, __LINE__);
}

void DataListBase::AssertData(const Util::String& message) const {
    AssertData(message.AsStdString());
}

void DataListBase::SetChecksums() {
    _presetChecksums = DataPresets::Get().tableChecksums;
}
