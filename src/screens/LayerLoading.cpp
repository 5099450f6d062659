/*
 * Runs the bar as a timed display rather than as a measure of work, then asks for the next scene.
 * Nothing counts until the entry animation has ended; from then on each update adds one percent,
 * and the update after 100 checks the stage's files and posts the message. The tip index and tip
 * count are static and carry over between loading screens. setNextTipIndex has to run before the
 * first OnEnter, because the index starts at -1.
 */
#include "screens/LayerLoading.h"

#include "app/SceneLoading.h"
#include "data/DataDungeonList.h"
#include "data/DataUiStringList.h"
#include "data/ResourceManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "progress/InGameInfo.h"
#include "progress/UserInfoManager.h"
#include "ui/UiAssert.h"

namespace {

constexpr int kFullPercent = 100;

std::string tipKey(int index) {
    return formatA("LOADING_TIP_%d", index);
}

// The tips run from "LOADING_TIP_0" without gaps; the first missing key ends them.
int countTips() {
    std::shared_ptr<DataUiStringList> strings = ResourceManager::getInstance()->m_DataUiStringList;
    int count = 0;
    while (strings != nullptr && strings->List.Contains(Util::String(tipKey(count).c_str()))) {
        ++count;
    }
    return count;
}

// Every map file of the stage about to be played must match its built-in hash; a mismatch stops the
// game. Only a way into a stage is checked.
bool stageFilesPass() {
    // The current scene is not a SceneLoading when this layer is the overlay of another scene, and
    // then there is nothing to check.
    auto* loading = dynamic_cast<SceneLoading*>(LayerBase::_currentScene);
    if (loading == nullptr || loading->GetNextScene() != ENUM_SCENE_INGAME) {
        return true;
    }
    std::shared_ptr<InGameInfo> stage = UserInfoManager::getInstance()->getInGameInfo();
    std::shared_ptr<DataDungeonList> dungeons = ResourceManager::getInstance()->m_DataDungeonList;
    if (stage == nullptr || dungeons == nullptr) {
        return true;
    }
    return dungeons->checkValidation(stage->dungeonKey);
}

} // namespace

LayerLoading* LayerLoading::create() {
    return createAndInit<LayerLoading>();
}

LayerLoading::LayerLoading() {
    m_CsbPath = "loading/loading.csb";
    m_HasTimeline = true;
}

void LayerLoading::setNextTipIndex() {
    // With three tips the index runs -1, 0, 1, 2, 0. While the tips are still uncounted the result
    // is 0, which is the first tip.
    _tipIndex = _tipIndex + 1 < _maxTipCount ? _tipIndex + 1 : 0;
}

void LayerLoading::SetupLayoutScene() {
    if (_maxTipCount < 1) {
        _maxTipCount = countTips();
        UI_ASSERT(_maxTipCount > 0, "no loading tip in the UI-string table");
    }
    m_PercentLabel = getChildByName<engine::ui::Text>("text_percent");
    m_ProgressBar = getChildByName<engine::ui::LoadingBar>("progress_bar");
    if (m_PercentLabel != nullptr) {
        m_PercentLabel->setString("100%");
    }
    if (m_ProgressBar != nullptr) {
        m_ProgressBar->setPercent(kFullPercent);
    }
    m_LoadingImage = getChildByName<engine::ui::ImageView>("image_loading");
    m_TipLabel = getChildByName<engine::ui::Text>("text_tip");
    Play("show", false);
    SetAnimationEndCallFunc("show", this, "");
}

void LayerLoading::OnEnter() {
    LayerBase::OnEnter();
    if (m_TipLabel != nullptr) {
        m_TipLabel->setString(ResourceManager::GetUiString(tipKey(_tipIndex)));
    }
    // The percent is a member and is not reset here, so an entry below 100 goes on from where it
    // stood.
    if (m_Percent >= kFullPercent) {
        m_Percent = kFullPercent;
        m_IsRunning = false;
    }
    if (m_ProgressBar != nullptr) {
        m_ProgressBar->setPercent(static_cast<float>(m_Percent));
    }
    if (m_PercentLabel != nullptr) {
        m_PercentLabel->setString(formatA("%d%%", m_Percent));
    }
}

void LayerLoading::OnAniEnded(const std::string& name) {
    if (name == "show") {
        m_IsRunning = true;
    }
}

void LayerLoading::update(float) {
    if (!m_IsRunning) {
        return;
    }
    const int before = m_Percent;
    if (before < kFullPercent) {
        m_Percent = before + 1;
        if (m_ProgressBar != nullptr) {
            m_ProgressBar->setPercent(static_cast<float>(m_Percent));
        }
        if (m_PercentLabel != nullptr) {
            m_PercentLabel->setString(formatA("%d%%", m_Percent));
        }
        // The update that reaches 100 also returns here, so the full bar is set one update before
        // the files are checked.
        return;
    }
    // Cleared before the message goes out, so that later updates do not post it again.
    m_IsRunning = false;
    m_Percent = kFullPercent;
    if (stageFilesPass()) {
        SendSceneMessage(Util::String("START_NEXT_SCENE"));
    }
}
