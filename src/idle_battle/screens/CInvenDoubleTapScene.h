#pragma once

#include "idle_battle/constants/InvenSceneType.h"
#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/screens/CModalessPopupSupport.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

class CCharacterDetailScene;
class CGamePlayScene;
class CInventoryScene;
class CItemInfoScene;
class CRelicInventoryScene;
class CStashScene;
class GameDetails;

// The small context menu over the inventory or the stash, for a slot or for the pane's sort button.
// Which of its buttons it shows depends on the pane and on the kind of menu that was tapped; they move
// the item between inventory and stash, equip, enchant or decompose it, or sort the pane. The hub
// opens it with the tapped menu and closes it again; any finished touch closes it too. It starts hidden
// and deaf, so that its unseen buttons take none of the hub's taps.
class CInvenDoubleTapScene : public CBasePopupScene, public CModalessPopupSupport {
public:
    // A button of the menu with its label, both found by the button's name.
    class ButtonUiSet {
    public:
        CAlmightyMenu* menu = nullptr;
        engine::Label* label = nullptr;
    };

    static CInvenDoubleTapScene* create();

    bool init() override;
    void procMenu(const std::string& name) override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void open() override;
    void close() override;
    bool isOpened() override;

    void createEntireButtonMap();
    void createButtonsByMenuTagMap();
    void initLabels();
    void setMenuTag(enInvenSceneType type, const std::string& name);
    void setInitialPosition();
    void initButtonsVisible();

    // "%d %s" of type and name, cut after its last character that is neither a digit nor '_'.
    static std::string getKey(int type, const std::string& name);

    enInvenSceneType getMenuTagType() const { return _menuTagType; }
    const std::string& getMenuTag() const { return _menuTag; }

protected:
    CInvenDoubleTapScene();

private:
    void addButtonsForKey(int type, const std::string& menuName, std::initializer_list<const char*> buttons);
    void hideAllButtons();
    void layoutShownButtons(const std::vector<std::shared_ptr<ButtonUiSet>>& shown);
    void showTooltip(const std::string& key);
    void sendBetweenPanes(bool toStash);
    void arrangeTaggedPane(int arrangeType);

    GameDetails* _gameDetails = nullptr;
    engine::Scale9Sprite* _background = nullptr;
    enInvenSceneType _menuTagType = INVEN_SCENE_COUNT;
    std::string _menuTag;
    CGamePlayScene* _hub = nullptr;
    CInventoryScene* _inventory = nullptr;
    CStashScene* _stash = nullptr;
    CCharacterDetailScene* _characterDetail = nullptr;
    CRelicInventoryScene* _relicInventory = nullptr;
    CItemInfoScene* _itemInfo = nullptr;
    std::map<std::string, std::shared_ptr<ButtonUiSet>> _buttons;
    std::multimap<std::string, std::shared_ptr<ButtonUiSet>> _buttonsByKey;
};
