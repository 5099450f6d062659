// The record builders of CBaseScene and the loader that reads a screen's record file and runs them.
#include "app/CEnv.h"
#include "app/GameStop.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CBaseScene.h"
#include "idle_battle/framework/CCustomListView.h"
#include "idle_battle/framework/CDragObject.h"
#include "idle_battle/framework/CLayoutRecordFile.h"
#include "idle_battle/framework/CParticleObject.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/framework/CTransparentObject.h"
#include "idle_battle/framework/SceneTool.h"
#include "idle_battle/model/CStringTable.h"
#include "ui/CSpriteAnimation.h"
#include "ui/CsbPlayer.h"

namespace {

// The picture of a record: the image file when the record names one, else the named frame.
engine::Sprite* makeSprite(const ImageResource& r, const engine::Vec2& position, const engine::Vec2& anchor,
                           bool visible, const engine::Vec2& scale, float rotation) {
    // The choice is made on fileName, but the file itself is opened through filePath. A record
    // that names both a file and a frame uses the file.
    return r.fileName.empty()
               ? __SceneTool::createSpriteWithSpriteFrameName(r.frameName, position, anchor, visible, scale,
                                                              rotation)
               : __SceneTool::createSprite(r.filePath, position, anchor, visible, scale, rotation);
}

// Takes the placement from the record; hidden is inverted because the factories ask for visible.
engine::Sprite* makeSprite(const ImageResource& r) {
    return makeSprite(r, r.position, r.anchor, !r.hidden, r.scale, r.rotation);
}

// The record's content size is not applied here; createOne sets it once it knows that the
// nine-patch exists.
engine::Scale9Sprite* makeScale9Sprite(const ImageResource& r) {
    return r.fileName.empty() ? __SceneTool::createScale9SpriteWithSpriteFrameName(
                                    r.frameName, r.position, r.anchor, !r.hidden, r.scale, r.rotation)
                              : __SceneTool::createScale9Sprite(r.filePath, r.position, r.anchor, !r.hidden,
                                                                r.scale, r.rotation);
}

// Makes the same choice as makeSprite, so an error message names the picture that was really
// tried.
std::string pictureName(const ImageResource& r) {
    return r.fileName.empty() ? r.frameName : r.filePath;
}

// For elements that are of no use without a name, because screens reach them only by lookup. The
// caller must still return on false, since building has to end there.
bool requireName(const ImageResource& r, const char* kind) {
    if (r.name.empty()) {
        GameStop::Stop(std::string(kind) + " record without a name");
        return false;
    }
    return true;
}

// Takes an untyped pointer so that sprites and nine-patches share one check. It has to run before
// the first use of the node.
bool requireNode(const void* node, const ImageResource& r, const char* kind) {
    if (node == nullptr) {
        GameStop::Stop(std::string(kind) + " \"" + r.name + "\": cannot make \"" + pictureName(r) + "\"");
        return false;
    }
    return true;
}

// Files an object under its name; an entry of that name stays and the new object goes.
template <typename T> void fileOwned(std::map<std::string, T*>& map, const std::string& name, T* object) {
    // A duplicate name deletes the object right here, so the caller must finish its work on the
    // object before filing it and must not touch it afterwards.
    if (!map.emplace(name, object).second) {
        delete object;
    }
}

} // namespace

// Turns the parent or batch name of a record into a node. The builders call it even where they do
// not attach anything, because it also validates the names and keeps _maxZOrder up to date.
engine::Node* CBaseScene::resolveParent(ImageResource* record) {
    // This runs before the checks, so a record counts even if it then fails. Orders 3, 10 and 7
    // leave 10; since the field starts at 0, negative orders never lower it.
    _maxZOrder = std::max(_maxZOrder, record->zOrder);
    if (!record->parentName.empty() && !record->batchNodeName.empty()) {
        GameStop::Stop("scene \"" + _sceneName + "\": record \"" + record->name +
                       "\" names both a parent and a sprite batch");
        return nullptr;
    }
    if (!record->parentName.empty()) {
        // Only direct children of the scene are searched here. A sprite that sits on another
        // sprite is not among them, so the filed sprites and nine-patches are tried next. When a
        // name exists in several places, the child of the scene wins.
        for (engine::Node* child : getChildren()) {
            if (child->getName() == record->parentName) {
                return child;
            }
        }
        if (engine::Sprite* sprite = getSprite(record->parentName)) {
            return sprite;
        }
        if (engine::Scale9Sprite* nine = getScale9Sprite(record->parentName)) {
            return nine;
        }
        GameStop::Stop("scene \"" + _sceneName + "\": record \"" + record->name + "\": no parent \"" +
                       record->parentName + "\"");
        return nullptr;
    }
    if (!record->batchNodeName.empty()) {
        // Batch nodes exist only for sprite sheets of subType 1, so a record can't name a sheet of
        // another kind here.
        return getBatchNode(record->batchNodeName);
    }
    return this;
}

// --- containers ---------------------------------------------------------------------------------

bool CBaseScene::runBuilder(std::multimap<std::string, ImageResource*>& records,
                            bool (CBaseScene::*build)(ImageResource*)) {
    // The first failure ends the pass; what was built before it stays in the scene. Records with
    // equal keys are handled in the order in which they were inserted.
    for (auto& [key, record] : records) {
        if (!(this->*build)(record)) {
            return false;
        }
    }
    return true;
}

// The result of the pass is dropped here, so a caller that must know about a failure has to use
// runBuilder directly, as loadLayoutRecords does.
void CBaseScene::precreateImageResources(std::multimap<std::string, ImageResource*>& records) {
    runBuilder(records, &CBaseScene::precreateOne);
}

// First of three passes over the same record list. Types that belong to a later pass fall to the
// default case and count as success, since answering false would end the whole load.
bool CBaseScene::precreateOne(ImageResource* record) {
    const ImageResource& r = *record;
    switch (r.type) {
    case RESOURCE_SCROLL_VIEW: {
        engine::Node* parent = resolveParent(record);
        if (parent == nullptr || !requireName(r, "scroll view")) {
            return false;
        }
        engine::ui::ScrollView* view =
            __SceneTool::createScrollView(r.scrollContainerSize, r.scrollViewSize, r.scrollDirection);
        if (view == nullptr) {
            return false;
        }
        parent->addChild(view, r.zOrder, r.name);
        // As with the other nodes that the tree holds, a second view of the same name is still
        // added and shown, but lookups keep finding the first one.
        _scrollViews.emplace(r.name, view);
        return true;
    }
    case RESOURCE_LIST_VIEW: {
        engine::Node* parent = resolveParent(record);
        if (parent == nullptr || !requireName(r, "list view")) {
            return false;
        }
        CCustomListView* view =
            __SceneTool::createListView(r.position, r.listViewSize, r.listDirection, r.listItemsMargin);
        if (view == nullptr) {
            return false;
        }
        view->setParentScene(this);
        parent->addChild(view, r.zOrder, r.name);
        _listViews.emplace(r.name, view);
        return true;
    }
    case RESOURCE_LAYER_COLOR: {
        engine::Node* parent = resolveParent(record);
        if (parent == nullptr) {
            return false;
        }
        engine::LayerColor* layer = __SceneTool::createLayerColor(record);
        if (layer == nullptr) {
            return false;
        }
        // A nameless layer is shown but not filed, so neither a lookup nor another record's
        // parentName can reach it.
        if (r.name.empty()) {
            parent->addChild(layer, r.zOrder);
        } else {
            parent->addChild(layer, r.zOrder, r.name);
            _layers.emplace(r.name, layer);
        }
        return true;
    }
    case RESOURCE_SPRITE_SHEET: {
        // The sheet itself is attached to nothing; the parent is resolved only for its name checks
        // and for the z order.
        if (resolveParent(record) == nullptr) {
            return false;
        }
        // The frames go into the cache shared by the whole game. This has to happen in the first
        // pass, because sprites of the second pass ask for them by frame name.
        if (!engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(r.filePath)) {
            GameStop::Stop("sprite sheet \"" + r.filePath + "\" cannot be read");
            return false;
        }
        if (r.subType == 1) {
            // The renderer batches the quads of one texture by itself, so the batch is a plain node that
            // gathers the sheet's sprites in one place of the scene.
            engine::Node* batch = engine::Node::create();
            // The batch is added to the scene itself, even if the record names a parent.
            addChild(batch, r.zOrder, r.name);
            _batchNodes.emplace(r.name, batch);
        }
        return true;
    }
    case RESOURCE_FILE_PATH:
        if (resolveParent(record) == nullptr) {
            return false;
        }
        _paths.emplace(r.name, r.filePath);
        return true;
    default:
        return true;
    }
}

// --- elements -----------------------------------------------------------------------------------

void CBaseScene::createAllImageResources(std::multimap<std::string, ImageResource*>& records) {
    runBuilder(records, &CBaseScene::createOne);
}

// Second pass: builds everything that may stand in a container. Objects that are not nodes are
// created with new and handed to fileOwned; nodes are handed to their parent, and the maps only
// point to them.
bool CBaseScene::createOne(ImageResource* record) {
    const ImageResource& r = *record;
    // Filters before the parent is resolved. A label, for example, may name a sprite that this
    // pass has not reached yet, and resolving it now would stop the game. A new element type must
    // be listed here as well as in the second switch.
    switch (r.type) {
    case RESOURCE_SPRITE:
    case RESOURCE_SPRITE_FRAME:
    case RESOURCE_SCALE9_SPRITE:
    case RESOURCE_MENU:
    case RESOURCE_MENU_WITHOUT_PICTURE:
    case RESOURCE_SPRITE_ANIMATION:
    case RESOURCE_LIST_ITEM:
    case RESOURCE_PROGRESS_TIMER:
    case RESOURCE_TOGGLE:
    case RESOURCE_DRAG_OBJECT:
    case RESOURCE_TRANSPARENT_OBJECT:
    case RESOURCE_GAME_DETAIL_INFO:
    case RESOURCE_PARTICLE:
        break;
    default:
        return true;
    }
    // A parent sprite must have been built earlier in this pass, so its key must sort first. Keys
    // are compared as text: "10" comes before "9", and an element keyed "10" can't sit on a sprite
    // keyed "9".
    engine::Node* parent = resolveParent(record);
    if (parent == nullptr) {
        return false;
    }
    switch (r.type) {
    case RESOURCE_SPRITE: {
        engine::Sprite* sprite = makeSprite(r);
        if (!requireNode(sprite, r, "sprite")) {
            return false;
        }
        if (r.name.empty()) {
            parent->addChild(sprite, r.zOrder);
        } else {
            parent->addChild(sprite, r.zOrder, r.name);
            _sprites.emplace(r.name, sprite);
        }
        return true;
    }
    case RESOURCE_SPRITE_FRAME: {
        if (!requireName(r, "sprite frame")) {
            return false;
        }
        // This sprite is only a means to get at its frame. It never joins the scene, so its
        // position, scale and visibility don't matter.
        engine::Sprite* sprite = makeSprite(r, engine::Vec2(0.0f, 0.0f), engine::Vec2(0.5f, 0.5f), false,
                                            engine::Vec2(1.0f, 1.0f), 0.0f);
        if (!requireNode(sprite, r, "sprite frame")) {
            return false;
        }
        engine::SpriteFrame* frame = sprite->getSpriteFrame();
        // The frame must outlive the temporary sprite, hence the retain. It is taken only when the
        // entry is new, which keeps exactly one reference for each filed frame.
        if (frame != nullptr && _spriteFrames.emplace(r.name, frame).second) {
            frame->retain();
        }
        return true;
    }
    case RESOURCE_SCALE9_SPRITE: {
        engine::Scale9Sprite* nine = makeScale9Sprite(r);
        if (!requireNode(nine, r, "nine-patch")) {
            return false;
        }
        // One non-zero side is enough to apply both: 200 x 0 sets a height of 0 as well. Only 0 x
        // 0 keeps the size that the picture brings along.
        if (r.contentSize.width != 0.0f || r.contentSize.height != 0.0f) {
            nine->setContentSize(r.contentSize);
        }
        if (r.name.empty()) {
            parent->addChild(nine, r.zOrder);
        } else {
            parent->addChild(nine, r.zOrder, r.name);
            _scale9Sprites.emplace(r.name, nine);
        }
        return true;
    }
    case RESOURCE_MENU: {
        auto* menu = new CAlmightyMenu();
        // A menu that fails to set itself up is not in the map yet, so it has to be deleted here.
        if (!menu->init(record, parent, this)) {
            delete menu;
            return false;
        }
        // The path is looked up once, now, so sounds filed later don't reach this menu. It must
        // also precede fileOwned, which may delete the menu.
        menu->setSoundEffectPath(getSoundEffectPath(r.soundKey));
        fileOwned(_menus, r.name, menu);
        return true;
    }
    case RESOURCE_MENU_WITHOUT_PICTURE:
        return true;
    case RESOURCE_SPRITE_ANIMATION: {
        auto* animation = new CSpriteAnimation();
        animation->init(record, parent);
        // With two animations filed, a nameless one becomes "temp_2". Filing it raises the size to
        // 3, so the generated names don't repeat each other during a load.
        std::string name = r.name.empty() ? "temp_" + std::to_string(_spriteAnimations.size()) : r.name;
        fileOwned(_spriteAnimations, name, animation);
        return true;
    }
    case RESOURCE_LIST_ITEM: {
        // The record's position, anchor and hidden flag are ignored, because the sprite is placed
        // inside its list cell.
        engine::Sprite* sprite =
            makeSprite(r, engine::Vec2(0.0f, 0.0f), engine::Vec2(0.5f, 0.5f), true, r.scale, r.rotation);
        if (!requireNode(sprite, r, "list item")) {
            return false;
        }
        sprite->setLocalZOrder(r.zOrder);
        sprite->setName(r.name);
        // For a list item parentName must name a list view; a sprite of that name gets past
        // resolveParent but fails here.
        CCustomListView* list = getListView(r.parentName);
        if (list == nullptr) {
            return false;
        }
        _sprites.emplace(r.name, sprite);
        // The list holds the layout, which wraps the sprite in a cell of listItemSize. Both are
        // filed under the same name, so getSprite reaches the picture and getLayout the cell.
        engine::ui::Layout* layout = __SceneTool::createLayout(sprite, r.listItemSize);
        layout->setName(r.name);
        list->pushBackCustomItem(layout);
        _layouts.emplace(r.name, layout);
        return true;
    }
    case RESOURCE_PROGRESS_TIMER: {
        if (!requireName(r, "progress gauge")) {
            return false;
        }
        auto* gauge = new CProgressTimer();
        gauge->init(r, parent, this);
        fileOwned(_progressTimers, r.name, gauge);
        return true;
    }
    case RESOURCE_PARTICLE: {
        // The emitter is only made here; the screen adds it where and when it wants it.
        auto* particle = new CParticleObject();
        particle->createParticle(r);
        fileOwned(_particleObjects, r.name, particle);
        return true;
    }
    case RESOURCE_TOGGLE:
        return createToggle(record);
    case RESOURCE_DRAG_OBJECT: {
        auto* dragObject = new CDragObject();
        // Same ownership as for menus: until it is filed, the drag object belongs to this
        // function.
        if (!dragObject->init(record, parent, this)) {
            delete dragObject;
            return false;
        }
        fileOwned(_dragObjects, r.name, dragObject);
        return true;
    }
    case RESOURCE_TRANSPARENT_OBJECT: {
        auto* placeholder = new CTransparentObject();
        placeholder->init(record);
        fileOwned(_transparentObjects, r.name, placeholder);
        return true;
    }
    case RESOURCE_GAME_DETAIL_INFO:
        _gameDetailInfo.emplace(r.name, r.detailInfo);
        return true;
    default:
        return true;
    }
}

bool CBaseScene::createToggle(ImageResource* record) {
    engine::Action* loop = engine::RepeatForever::create(
        engine::Sequence::create(engine::CallFunc::create([this, record] { toggle1to2(record); }),
                                 engine::DelayTime::create(record->toggleFirstDuration),
                                 engine::CallFunc::create([this, record] { toggle2to1(record); }),
                                 engine::DelayTime::create(record->toggleSecondDuration)));
    runAction(loop);
    return true;
}

// SubType 1 swaps sprites and 0 swaps menus; any other value changes nothing. The names are looked
// up on every swap, so the toggle's record may sort before its elements, and an absent element is
// simply passed over.
void CBaseScene::toggle1to2(ImageResource* record) {
    if (record->subType == 1) {
        if (engine::Sprite* first = getSprite(record->toggleFirstName)) {
            first->setVisible(false);
        }
        if (engine::Sprite* second = getSprite(record->toggleSecondName)) {
            second->setVisible(true);
        }
    } else if (record->subType == 0) {
        if (CAlmightyMenu* first = getMenu(record->toggleFirstName)) {
            first->setVisible(false);
        }
        if (CAlmightyMenu* second = getMenu(record->toggleSecondName)) {
            second->setVisible(true);
        }
    }
}

// The exact reverse of toggle1to2; a new subType has to be added to both.
void CBaseScene::toggle2to1(ImageResource* record) {
    if (record->subType == 1) {
        if (engine::Sprite* first = getSprite(record->toggleFirstName)) {
            first->setVisible(true);
        }
        if (engine::Sprite* second = getSprite(record->toggleSecondName)) {
            second->setVisible(false);
        }
    } else if (record->subType == 0) {
        if (CAlmightyMenu* first = getMenu(record->toggleFirstName)) {
            first->setVisible(true);
        }
        if (CAlmightyMenu* second = getMenu(record->toggleSecondName)) {
            second->setVisible(false);
        }
    }
}

// --- labels and sounds --------------------------------------------------------------------------

void CBaseScene::postcreateImageResources(std::multimap<std::string, ImageResource*>& records) {
    runBuilder(records, &CBaseScene::postcreateOne);
}

// Third pass, labels only. By now the sprites of the second pass are filed, so a label can name
// one as its parent whatever their keys are.
bool CBaseScene::postcreateOne(ImageResource* record) {
    if (record->type != RESOURCE_LABEL) {
        return true;
    }
    engine::Node* parent = resolveParent(record);
    if (parent == nullptr || !requireName(*record, "label")) {
        return false;
    }
    // The label starts empty; applyLabelTexts fills in its text after all three passes, if the
    // record file gives it a text key.
    engine::Label* label = __SceneTool::createLabel(record, "");
    if (label == nullptr) {
        return false;
    }
    parent->addChild(label, record->zOrder, record->name);
    _labels.emplace(record->name, label);
    return true;
}

void CBaseScene::createAllSoundResources(std::multimap<std::string, SoundResource*>& records) {
    for (auto& [key, record] : records) {
        // Type 0 is background music, type 1 a sound effect; other types are ignored. For a
        // repeated name the first path stays.
        if (record->type == 0) {
            _bgmPaths.emplace(record->name, record->filePath);
        } else if (record->type == 1) {
            _soundEffectPaths.emplace(record->name, record->filePath);
            // The effect is entered in both maps, so getSoundEffectPath finds it like the others
            // while the second map marks it for unloading.
            if (record->autoUnload) {
                _autoUnloadSoundEffectPaths.emplace(record->name, record->filePath);
            }
        }
    }
}

// --- the loader ---------------------------------------------------------------------------------

bool CBaseScene::loadLayoutRecords() {
    // Uses the scene name as it is at this moment, so it must be set before the call.
    return loadLayoutRecords(_sceneName);
}

// May be called more than once: each call adds its own set of records, and names filed by an
// earlier call keep their objects. The reference to the kept records stays valid when the vector
// grows, because the vector holds pointers to them.
bool CBaseScene::loadLayoutRecords(const std::string& recordName) {
    auto records = std::make_unique<LayoutRecords>();
    std::string error;
    // Nothing has been built at this point, so a file that can't be read leaves the scene as it
    // was.
    if (!CLayoutRecordFile::load(recordName, *records, error)) {
        GameStop::Stop("scene \"" + _sceneName + "\": " + error);
        return false;
    }
    // Kept before anything is built: toggles point into the records.
    LayoutRecords& kept = *_layoutRecords.emplace_back(std::move(records));
    // Menus look their click sounds up, so the sounds come first; containers must exist before what is
    // placed in them, and labels may sit on sprites.
    createAllSoundResources(kept.sounds);
    // The passes run strictly in this order, and a failed one skips those after it. They go
    // through runBuilder because the public builders return nothing.
    if (!runBuilder(kept.images, &CBaseScene::precreateOne) ||
        !runBuilder(kept.images, &CBaseScene::createOne) ||
        !runBuilder(kept.images, &CBaseScene::postcreateOne)) {
        return false;
    }
    return applyLabelTexts(kept) && createLayoutAnimations(kept);
}

// Places the animated layouts last, so their parents can be children of the scene, sprites or
// nine-patches from any of the passes.
bool CBaseScene::createLayoutAnimations(const LayoutRecords& records) {
    for (const LayoutAnimationRecord& animation : records.animations) {
        engine::Node* parent = this;
        if (!animation.parentName.empty()) {
            // A throwaway record carries just the two names that resolveParent needs for its
            // search and its error message. The z order is therefore counted separately below.
            ImageResource where;
            where.name = animation.name;
            where.parentName = animation.parentName;
            parent = resolveParent(&where);
            if (parent == nullptr) {
                return false;
            }
        }
        _maxZOrder = std::max(_maxZOrder, animation.zOrder);
        CsbPlayer* player = CsbPlayer::create(animation.file);
        // A player without a root node is treated like a missing one, since there would be nothing
        // to show.
        if (player == nullptr || player->getNode() == nullptr) {
            GameStop::Stop("scene \"" + _sceneName + "\": cannot play the layout \"" + animation.file + "\"");
            return false;
        }
        player->setPosition(animation.position);
        parent->addChild(player, animation.zOrder, animation.name);
        // A second animation of the same name stays in the scene, but it is not filed, gets no
        // extra reference and is not started.
        if (!_csbPlayers.emplace(animation.name, player).second) {
            continue;
        }
        // This reference belongs to the map entry, so the pointer stays valid even if the player
        // is taken off its parent.
        player->retain();
        // Without a clip name the layout is only placed; a screen can start it later through
        // getCsbPlayer.
        if (!animation.clip.empty()) {
            player->play(animation.clip, animation.loop);
        }
    }
    return true;
}

namespace {

// "table:key" names a text of one sub-table of the string table; a bare key is a text of "common".
bool splitTextKey(const std::string& textKey, enTableType& table, std::string& key) {
    // Only the first colon separates: in "common:a:b" the table is "common" and the key is "a:b".
    size_t colon = textKey.find(':');
    if (colon == std::string::npos) {
        table = static_cast<enTableType>(0);
        key = textKey;
        return true;
    }
    std::string name = textKey.substr(0, colon);
    // The position in the name list becomes the enum value, so STRING_TABLE_NAMES and enTableType
    // must keep the same order.
    for (size_t i = 0; i < STRING_TABLE_NAMES.size(); ++i) {
        if (STRING_TABLE_NAMES[i] == name) {
            table = static_cast<enTableType>(i);
            key = textKey.substr(colon + 1);
            return true;
        }
    }
    // An unknown table leaves both results unset, so the caller must not read them after false.
    return false;
}

} // namespace

bool CBaseScene::applyLabelTexts(const LayoutRecords& records) {
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    for (const auto& [labelName, textKey] : records.labelTextKeys) {
        engine::Label* label = getLabel(labelName);
        enTableType table;
        std::string key;
        // The label is checked first; table and key are used below only after the split has
        // succeeded.
        if (label == nullptr || !splitTextKey(textKey, table, key)) {
            GameStop::Stop("scene \"" + _sceneName + "\": no label \"" + labelName + "\" or no table for \"" +
                           textKey + "\"");
            return false;
        }
        // Checked inside the loop on purpose of order: a scene whose records give no label texts
        // loads even when there is no string table.
        if (strings == nullptr) {
            GameStop::Stop("scene \"" + _sceneName + "\" needs the string table for \"" + textKey + "\"");
            return false;
        }
        label->setString(strings->getString(table, key));
    }
    return true;
}
