/*
 * Shows one row per spell and lets the player raise levels through the upgrade manager. Set-up
 * finds the nodes of each row, SetData gives each row its spell and the texts that do not depend
 * on the level, and OnEnter fills in levels and points before playing "show". A level-up click
 * only asks the upgrade manager and refreshes the points; the row itself is redrawn when an
 * "update_skill_setting_popup" message arrives. Closing, by button or by tutorial message, plays
 * "close", and OnAniEnded then hides the popup and lifts the pause.
 */
#include "stage/LayerSpellSettingPopup.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "data/ResourceManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/actiongame/NotifyTutorialMessage.h"
#include "framework/util/StringUtil.h"
#include "progress/TutorialManager.h"
#include "stage/CUpgradeManager.h"
#include "stage/SpellControl.h"
#include "stage/SpellManager.h"
#include "stage/StageAssert.h"
#include "ui/UiCloseButton.h"
#include "ui/UiCommonSmallButton.h"
#include "ui/UiTextMultiColor.h"
#include "ui/UiUtil.h"

namespace {

// The gap between a row's level and its name.
constexpr float kNameGap = 10.0f;

CUpgradeManager* upgrades() {
    return CEnv::getInstance()->upgradeManager();
}

SpellManager* spells() {
    return CEnv::getInstance()->spellManager();
}

// The text stored under the key serves as the format string, so it has to hold one integer
// placeholder: "Level %d" with 3 gives "Level 3".
std::string formatUiString(const std::string& key, int value) {
    return formatA(ResourceManager::GetUiString(key).c_str(), value);
}

void setVisibleIfAny(engine::Node* node, bool visible) {
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

} // namespace

LayerSpellSettingPopup* LayerSpellSettingPopup::create() {
    return createAndInit<LayerSpellSettingPopup>();
}

LayerSpellSettingPopup::LayerSpellSettingPopup() {
    m_CsbPath = "in_game/skill_setting_popup.csb";
    m_HasTimeline = true;
}

LayerSpellSettingPopup::~LayerSpellSettingPopup() = default;

// ---- Set-up -----------------------------------------------------------------------------------------

void LayerSpellSettingPopup::SetupLayoutScene() {
    engine::Node* root = GetRootNode();
    _remainedPointsText = root->getChildByName<engine::ui::Text>("text_remained_skill_point");
    if (engine::Node* close = root->getChildByName("csb_close_button")) {
        _closeButton = UiCloseButton::create(close);
        _closeButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "close", engine::Value()); });
    }
    _listView = root->getChildByName<engine::ui::ListView>("listview");
    STAGE_ASSERT(_remainedPointsText != nullptr && _closeButton != nullptr && _listView != nullptr);
    if (_listView != nullptr) {
        _listView->setScrollBarEnabled(false);
        // The rows are taken from the layout, not created here, so the list needs at least
        // ROW_COUNT items. Item i becomes row i, which SetData later gives the spell with index i.
        for (int i = 0; i < ROW_COUNT; ++i) {
            setupRow(i, _listView->getItem(i));
        }
    }
    // These names must match those started with Play and tested in OnAniEnded.
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

// A missing item leaves the row's pointers null, which is why the update methods test them before
// use.
void LayerSpellSettingPopup::setupRow(int index, engine::Node* item) {
    STAGE_ASSERT(item != nullptr);
    if (item == nullptr) {
        return;
    }
    SpellRow& row = _rows[index];
    row.icon = item->getChildByName<engine::ui::ImageView>("spell_icon");
    row.locked = item->getChildByName<engine::ui::ImageView>("locked");
    row.levelText = item->getChildByName<engine::ui::Text>("text_level");
    row.nameText = item->getChildByName<engine::ui::Text>("text_name");
    // Wrapped only if the text exists, so a null currentText or levelUpText is all that later code
    // has to test for.
    if (auto* current = item->getChildByName<engine::ui::Text>("text_current")) {
        row.currentText = UiTextMultiColor::create(current);
    }
    if (auto* levelUp = item->getChildByName<engine::ui::Text>("text_levelup")) {
        row.levelUpText = UiTextMultiColor::create(levelUp);
    }
    row.infoButton = makeSmallButton(item->getChildByName("csb_btn_info"), "Info.png", "spell_info", index);
    row.levelUpButton =
        makeSmallButton(item->getChildByName("csb_btn_levelup"), "More.png", "level_up", index);
    STAGE_ASSERT(row.icon != nullptr && row.locked != nullptr && row.levelText != nullptr &&
                 row.nameText != nullptr && row.currentText != nullptr && row.levelUpText != nullptr);
}

// Returns null when the layout lacks the node.
std::shared_ptr<UiCommonSmallButton> LayerSpellSettingPopup::makeSmallButton(engine::Node* node,
                                                                             const std::string& icon,
                                                                             const std::string& callbackName,
                                                                             int row) {
    STAGE_ASSERT(node != nullptr);
    if (node == nullptr) {
        return nullptr;
    }
    std::shared_ptr<UiCommonSmallButton> button = UiCommonSmallButton::create(node);
    button->setIconImage(icon);
    // All rows share the same callback names, so the row number travels in the value: a level-up
    // click in row 2 arrives as "level_up" with 2 and ends in onButtonLevelUp(2). Name and number
    // are captured by copy because the lambda outlives this call.
    button->setClickCallback(this, [this, callbackName, row](engine::Ref* sender) {
        OnBtnClick(sender, callbackName, engine::Value(row));
    });
    return button;
}

void LayerSpellSettingPopup::SetData(ArgumentMap* arguments) {
    // Reset first, so that a pointer from an earlier opening cannot remain when the argument is
    // absent.
    _spellControl = nullptr;
    if (arguments != nullptr) {
        const auto found = arguments->find("spell_control_ptr");
        // The type is tested before the pointer is read, so a value of another kind counts as
        // absent.
        if (found != arguments->end() && found->second.GetType() == Util::Variant::VoidPtr) {
            // A cast from void* checks nothing: the caller must have stored the address of a
            // SpellControl as exactly that type.
            _spellControl = static_cast<SpellControl*>(found->second.GetVoidPtr());
        }
    }
    STAGE_ASSERT(_spellControl != nullptr);
    for (int i = 0; i < ROW_COUNT; ++i) {
        // Has to be set before the call below, which builds its icon paths and text keys from the
        // row's spell.
        _rows[i].spell = spells()->getSpellName(i);
        updateSpellConstantInfo(i);
    }
}

// Fills in what depends on the spell alone, so it runs from SetData and not at each level change;
// updateSpellInfo does the part that varies with the level.
void LayerSpellSettingPopup::updateSpellConstantInfo(int index) {
    SpellRow& row = _rows[index];
    if (row.icon != nullptr) {
        row.icon->loadTexture(UiUtil::getSpellIconPath(row.spell));
    }
    if (row.locked != nullptr) {
        row.locked->loadTexture(UiUtil::getSpellLockedIconPath(row.spell));
    }
    if (row.nameText != nullptr) {
        // The key is built from the spell's enum value and not from the row number: a spell with
        // value 3 uses "UI_SPELL_NAME_3" in whichever row it stands.
        row.nameText->setString(ResourceManager::GetUiString(formatA("UI_SPELL_NAME_%d", row.spell)));
    }
    if (row.levelUpText != nullptr) {
        row.levelUpText->SetString(
            ResourceManager::GetUiString(formatA("UI_SPELL_LEVEL_UP_DESC_%d", row.spell)));
    }
}

// ---- Showing ----------------------------------------------------------------------------------------

void LayerSpellSettingPopup::OnEnter() {
    LayerBase::OnEnter();
    // The popup is reused: the blocker of its last close may still be up.
    SetTouchBlockerVisible(false, "close");
    for (int i = 0; i < ROW_COUNT; ++i) {
        // Levels may have changed since the popup was last open, so the rows are read again at
        // each opening.
        updateSpellInfo(i);
    }
    updateRemainedSpellPoints();
    // Keeps touches away until the opening animation ends, where OnAniEnded lowers it under the
    // same name.
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

// Redraws the part of a row that depends on the level. It changes nothing when the upgrade or one
// of the two main texts is missing.
void LayerSpellSettingPopup::updateSpellInfo(int index) {
    if (index < 0 || index >= ROW_COUNT) {
        STAGE_ASSERT(false);
        return;
    }
    SpellRow& row = _rows[index];
    const std::shared_ptr<UpgradeInfo> upgrade = upgrades()->getUpgradeInfo(row.spell);
    if (upgrade == nullptr || row.levelText == nullptr || row.nameText == nullptr) {
        return;
    }
    const int level = upgrade->level;
    // Below level 1 the spell is not yet learned: the locked image covers the row, and name and
    // level turn grey.
    if (level < 1) {
        setVisibleIfAny(row.locked, true);
        row.nameText->setTextColor(UiUtil::getCommonColor4B(COMMON_COLOR_GRAY));
        row.levelText->setString(formatUiString("UI_SPELL_LEVEL_ZERO", level));
        row.levelText->setTextColor(UiUtil::getCommonColor4B(COMMON_COLOR_GRAY));
    } else {
        setVisibleIfAny(row.locked, false);
        row.nameText->setTextColor(UiUtil::getCommonColor4B(COMMON_COLOR_SKY));
        const bool atMax = upgrades()->isMaxLevel(row.spell);
        if (atMax) {
            row.levelText->setString(ResourceManager::GetUiString("UI_SPELL_LEVEL_MAX"));
            row.levelText->setTextColor(UiUtil::getCommonColor4B(COMMON_COLOR_RED));
        } else {
            row.levelText->setString(formatUiString("UI_SPELL_LEVEL", level));
            row.levelText->setTextColor(UiUtil::getCommonColor4B(COMMON_COLOR_SKY));
        }
        if (row.levelUpButton != nullptr) {
            // At the highest level there is nothing left to buy, so the button is switched off.
            row.levelUpButton->setButtonEnabled(!atMax);
        }
    }
    // Must follow the setString calls above, because the name is placed by the width of the new
    // level text.
    arrangeLevelAndName(index);
    if (row.currentText != nullptr) {
        // Two steps: the inner call builds the key from the spell, and the outer one puts the
        // number into the text found under that key.
        row.currentText->SetString(
            formatUiString(formatA("UI_SPELL_CURRENT_DESC_%d", row.spell), currentValue(index, *upgrade)));
    }
}

int LayerSpellSettingPopup::currentValue(int index, const UpgradeInfo& upgrade) const {
    const int level = upgrade.level;
    // The cooldown is asked for by row index, whereas the switch below goes by the row's spell.
    // Without a SpellControl it counts as 0.
    const float cooltime = _spellControl != nullptr ? _spellControl->getSpellCooltime(index) : 0.0f;
    switch (_rows[index].spell) {
    // Level 1 gives (1 + 0) * 2 = 2, the same number that is shown before the spell is learned.
    // With an increment of 0.25, level 3 gives (1 + 0.5) * 2 = 3. The cast drops any fraction, so
    // 2.5 at level 2 shows as 2.
    case SPELL_NAME_FREEZE:
        return level < 1
                   ? 2
                   : static_cast<int>((1.0f + upgrade.increment * static_cast<float>(level - 1)) * 2.0f);
    case SPELL_NAME_BOOSTER:
        // A percentage, in which an unlearned spell counts as level 1. With an increment of 0.125,
        // level 2 shows 25, and level 3 gives 37.5, which is cut to 37.
        return static_cast<int>(upgrade.increment * static_cast<float>(level < 1 ? 1 : level) * 100.0f);
    case SPELL_NAME_NIGHTMARE:
        // Before the spell is learned a fixed number stands in for the cooldown; from level 1 on
        // it is the control's cooldown, cut to a whole number. The case below works alike with its
        // own number.
        return level < 1 ? 60 : static_cast<int>(cooltime);
    case SPELL_NAME_REWIND:
        return level < 1 ? 30 : static_cast<int>(cooltime);
    // Also covers SPELL_NAME_NONE, the value a row holds until SetData has run.
    default:
        return 0;
    }
}

void LayerSpellSettingPopup::updateRemainedSpellPoints() {
    if (_remainedPointsText != nullptr) {
        _remainedPointsText->setString(formatA("%d", upgrades()->getRemainedSpellPoints()));
    }
}

void LayerSpellSettingPopup::arrangeLevelAndName(int index) {
    SpellRow& row = _rows[index];
    if (row.levelText == nullptr || row.nameText == nullptr) {
        return;
    }
    // Both texts are children of the same list item, so the level's box can position the name
    // directly. If the level ends at x = 84, the name goes to 94 and keeps its height.
    const engine::Rect level = row.levelText->getBoundingBox();
    row.nameText->setPosition(engine::Vec2(level.getMaxX() + kNameGap, row.nameText->getPosition().y));
}

// ---- Input ------------------------------------------------------------------------------------------

bool LayerSpellSettingPopup::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                        const engine::Value& value) {
    // The base class sees the click first; the names below are tried only if it did not take it.
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "close") {
        onButtonClose();
    } else if (callbackName == "spell_info") {
        onButtonSpellInfo(value.asInt());
    } else if (callbackName == "level_up") {
        onButtonLevelUp(value.asInt());
    }
    return false;
}

// Reached from the close button and from the tutorial message alike. It only starts the animation;
// the popup is hidden and play goes on when OnAniEnded sees "close".
void LayerSpellSettingPopup::onButtonClose() {
    SetTouchBlockerVisible(true, "close");
    Play("close", false);
}

void LayerSpellSettingPopup::onButtonSpellInfo(int index) {
    // The index arrives inside a generic value, so it is checked before it is used on the array.
    if (index < 0 || index >= ROW_COUNT) {
        return;
    }
    const int spell = _rows[index].spell;
    // Passes the text keys, not the texts themselves; for spell 2 these are "UI_SPELL_NAME_2" and
    // "UI_SPELL_INFO_2".
    ShowCommonNotyPopupByKey(formatA("UI_SPELL_NAME_%d", spell), formatA("UI_SPELL_INFO_%d", spell));
}

// Leaves the row's level text alone: HandleMessage redraws it when told which upgrade changed.
void LayerSpellSettingPopup::onButtonLevelUp(int index) {
    upgrades()->addUpgradeLevel(spells()->getSpellName(index));
    // Read after the upgrade call, so that the total shown takes its effect into account.
    updateRemainedSpellPoints();
}

void LayerSpellSettingPopup::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
        Play("loop", true);
        // Sent at the end of the animation, once the touch blocker is down, so the tutorial's next
        // step finds a popup that can be used.
        TutorialManager::SendTutorialStepEndMessage("SHOW_SPELL_SETTING_POPUP");
    } else if (name == "close") {
        HidePopup(this, true);
        // Without this the stage would stay frozen after the popup had closed. It comes before the
        // tutorial is told, so the pause is already lifted by then.
        CEnv::getInstance()->getGameStatus()->_isPaused = false;
        TutorialManager::PostTutorialStepEndMessage("CLOSE_SPELL_SETTING_POPUP");
    }
}

bool LayerSpellSettingPopup::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    if (message == nullptr) {
        return false;
    }
    if (message->CheckId(ActionGame::NotifyCommonMessage::Id)) {
        // The cast is valid only because the id was checked just before.
        const auto& notify = static_cast<const ActionGame::NotifyCommonMessage&>(*message);
        // The first argument is read below, so a message without arguments is turned down here, as
        // is one with another text.
        if (!(notify.m_Text == "update_skill_setting_popup") || notify.m_Args.Size() < 1) {
            return false;
        }
        const auto upgrade = upgrades()->getUpgradeInfo(static_cast<UpgradeName>(notify.m_Args[0].GetInt()));
        // An unknown upgrade gives -1, and any negative index means that no row shows it. Nothing
        // is redrawn then, yet the message still counts as handled.
        const int row = upgrade != nullptr ? spells()->getSpellIndex(static_cast<int>(upgrade->name)) : -1;
        if (row >= 0) {
            updateSpellInfo(row);
        }
        return true;
    }
    if (message->CheckId(ActionGame::NotifyTutorialMessage::Id)) {
        const auto& notify = static_cast<const ActionGame::NotifyTutorialMessage&>(*message);
        // Lets the tutorial close the popup by the same path as the button, animation included.
        if (notify.m_Text == "CLOSE_SPELL_SETTING_POPUP") {
            onButtonClose();
            return true;
        }
    }
    return false;
}
