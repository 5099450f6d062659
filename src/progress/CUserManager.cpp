/*
 * Keeps the player's record in _userDb and moves it between memory and the database. A snapshot
 * goes once through loadDataFromServerDb, which hands each top-level node to its loader or, for an
 * empty record, sends the starting data. Later changes are made in memory, for instance through
 * the references the getters return, and then a writer is called: it takes the current value from
 * _userDb, builds the path with the helpers below and passes both to the FirebaseDbManager.
 * Changing memory alone sends nothing, so the change must come before the writer call.
 */
#include "progress/CUserManager.h"

#include "app/CSoundManager.h"
#include "app/GameStop.h"
#include "app/MyApplication.h"
#include "app/UsefulFunction.h"
#include "engine/files/FileUtils.h"
#include "framework/util/StringUtil.h"
#include "progress/FirebaseDbManager.h"
#include "progress/FirebaseDbValueListener.h"
#include "progress/UserDbKeys.h"
#include "progress/UserInfoManager.h"
#include "services/settings/Settings.h"
#include "ui/LayerDebugView.h"

#include <cstdio>
#include <vector>

namespace {

using services::DbValue;
using DbMap = std::map<std::string, DbValue>;

// Index of the tickets in _userDb.items. The first sign-in and setTicketTimeData both write this
// entry's amount.
constexpr int kTicketItem = 12;
constexpr int kInitialTickets = 5;
// Stage text of chapter 1 at difficulty 0 on a first sign-in. setInitialDataToServer also compares
// against it before sending, so a chapter 1 already in memory has to hold exactly this text.
const char* const kFirstChapterStages = "1000000000";

// Returns false so that a check can report and fail in one statement, as in `return stop(...)`.
// Callers must still leave by themselves where they cannot go on.
bool stop(const std::string& reason) {
    GameStop::Stop("CUserManager: " + reason);
    return false;
}

// The `where` text ends up in the stop message, so callers pass the path of the value, such as the
// node and child name joined by a slash.
bool expectType(const DbValue& value, DbValue::Type type, const std::string& where) {
    if (value.type() != type) {
        return stop("the record's value at " + where + " has type " +
                    std::to_string(static_cast<int>(value.type())));
    }
    return true;
}

// A node of the record: a map, or nothing at all, since a node without children does not exist.
bool expectNode(const DbValue& value, const std::string& where) {
    // Null has to be tested first: expectType would stop on it, as its type is not Map.
    return value.isNull() || expectType(value, DbValue::Type::Map, where);
}

// Like readBool and readString, writes `out` only when the type matches, so a field keeps its
// earlier value on failure. The stored integer is narrowed to int.
bool readInt(const DbValue& value, const std::string& where, int& out) {
    if (!expectType(value, DbValue::Type::Integer, where)) {
        return false;
    }
    out = static_cast<int>(value.asInt());
    return true;
}

bool readBool(const DbValue& value, const std::string& where, bool& out) {
    if (!expectType(value, DbValue::Type::Bool, where)) {
        return false;
    }
    out = value.asBool();
    return true;
}

bool readString(const DbValue& value, const std::string& where, std::string& out) {
    if (!expectType(value, DbValue::Type::String, where)) {
        return false;
    }
    out = value.asString();
    return true;
}

// The number in a child name, which must hold its prefix.
bool childNumber(const std::string& key, const std::string& prefix, int& number) {
    // The prefix may stand anywhere in the name, not just at its start; the number is then taken
    // from the whole name. On failure `number` is left as it was.
    if (key.find(prefix) == std::string::npos) {
        return stop("the child `" + key + "` lacks the prefix " + prefix);
    }
    number = __UsefulFunction::extractNumberFromString(key);
    return true;
}

std::string fieldLine(const std::string& indent, const std::string& name, const DbValue& value) {
    return indent + name + ": " + FirebaseDbValueListener::convertVariantToString(value) + "\n";
}

std::string nodePrefix(const std::string& node) {
    // Ends with a separator, so callers append a child name directly. Every path written by this
    // class starts here, which keeps the writers on one layout.
    return DbKey::SEPARATOR + DbKey::USERS + DbKey::SEPARATOR + DbKey::UID + DbKey::SEPARATOR + node +
           DbKey::SEPARATOR;
}

std::string numbered(const std::string& prefix, int number) {
    char digits[16];
    // Sixteen bytes hold any 32-bit int with its sign and the closing zero. There is no padding:
    // 12 is appended as "12", and the names written must keep that form to address the same child
    // again.
    std::snprintf(digits, sizeof digits, "%d", number);
    return prefix + digits;
}

std::string itemAmountPath(int item) {
    return nodePrefix(DbKey::ITEM) + numbered(DbKey::PREFIX_INDEX, item) + DbKey::SEPARATOR + DbKey::AMOUNT;
}

std::string autoUseText(const CommonDb& common) {
    // One character per slot, in slot order: first on and second off gives "10". loadCommon reads
    // the same form back and accepts no other characters.
    return std::string(common.autoUseIngameItems[0] ? "1" : "0") + (common.autoUseIngameItems[1] ? "1" : "0");
}

LayerDebugView* debugView() {
    return MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetLayerDebugView()
                                                   : nullptr;
}

} // namespace

std::map<std::string, DbValue> QuestDbEntry::toMap(const std::string& base) const {
    // The names are glued straight onto `base`, which must therefore end with a separator. All
    // three fields come back in one map so that they travel in a single update.
    return {{base + DbKey::STEP, DbValue(step)},
            {base + DbKey::VALUE, DbValue(value)},
            {base + DbKey::STATE, DbValue(state)}};
}

std::map<std::string, DbValue> AdventureDifficultyDbEntry::toMap(const std::string& base) const {
    return {{base + DbKey::PLAY_COUNT, DbValue(playCount)},
            {base + DbKey::CLEAR_COUNT, DbValue(clearCount)},
            {base + DbKey::DEFEAT_COUNT, DbValue(defeatCount)},
            {base + DbKey::PLAY_TIME, DbValue(playTime)}};
}

CUserManager::CUserManager() = default;
CUserManager::~CUserManager() = default;

bool CUserManager::init() {
    // Takes a share of the manager that exists at this moment. If there is none yet, queue() looks
    // again at each write.
    _firebaseDbManager = UserInfoManager::_firebaseDbManager;
    return true;
}

ItemDb& CUserManager::getItemDb(ItemIndex item) {
    // Indexing creates a default entry for an item not yet in the record, so merely asking for an
    // item adds it to memory. The other getters below do the same for keys that pass their checks.
    return _userDb.items[item];
}

AdventureChapterDb& CUserManager::getAdventureChapterDb(int chapter) {
    // Chapters count from 1, difficulties and quest keys from 0. MAX_CHAPTER itself is still a
    // valid chapter, whereas DIFFICULTY_COUNT is already one past the last difficulty.
    if (chapter < 1 || chapter > MAX_CHAPTER) {
        stop("no chapter " + std::to_string(chapter));
    }
    return _userDb.chapters[chapter];
}

AdventureDifficultyDb& CUserManager::getAdventureDifficultyDb(StageDifficulty difficulty) {
    if (difficulty < 0 || difficulty >= DIFFICULTY_COUNT) {
        stop("no difficulty " + std::to_string(difficulty));
    }
    return _userDb.difficulties[difficulty];
}

QuestDb& CUserManager::getQuestDb(int key) {
    // Quest keys have a lower limit but no upper one.
    if (key < 0) {
        stop("no quest " + std::to_string(key));
    }
    return _userDb.quests[key];
}

bool CUserManager::isMasterAccount() const {
    // Answers false as long as no service settings are set. The answer depends on _userDb.userId,
    // so it can change once the id is filled in.
    return _serviceSettings != nullptr && _serviceSettings->isMasterId(_userDb.userId);
}

bool CUserManager::copyFile(const std::string& source, const std::string& target) {
    auto* files = engine::FileUtils::getInstance();
    const std::string from = files->fullPathForFilename(source);
    // A target that the file search does not find is used as the path given, which lets the copy
    // create a new file.
    const std::string to =
        files->fullPathForFilename(target).empty() ? target : files->fullPathForFilename(target);
    FILE* in = std::fopen(from.c_str(), "rb");
    if (in == nullptr) {
        return false;
    }
    // The whole source is held in memory and closed before the target is opened. Opening with
    // "wb+" empties the target, so this order keeps a missing source from wiping it and lets
    // source and target be the same file.
    std::vector<char> bytes;
    char buffer[4096];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    std::fclose(in);
    FILE* out = std::fopen(to.c_str(), "wb+");
    if (out == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose stands first so that it runs even after a short write. Its result counts too, because
    // buffered bytes may reach the disk only on closing.
    return std::fclose(out) == 0 && written;
}

// ---- loader ----

void CUserManager::loadDataFromServerDb(const services::DbSnapshot* snapshot) {
    // The record may be loaded once. A second load would meet the chapters, difficulties and
    // quests already in memory and stop on them as duplicates.
    if (_isDataLoaded) {
        stop("the record was loaded twice");
        return;
    }
    // A named local, because `value` below is a reference and needs something that lives until the
    // end of the function when there is no snapshot.
    const DbValue null;
    const DbValue& value = snapshot != nullptr ? snapshot->value : null;
    FirebaseDbManager::debugLog(DEBUG_LOG_DETAIL, "loadLocalDbFromServerDb: type(%d)",
                                static_cast<int>(value.type()));
    // An empty node means a player without a record: the starting data is put into memory and
    // sent, and the loaders are not run.
    if (value.isNull()) {
        setInitialDataToServer();
        _isDataLoaded = true;
        return;
    }
    if (!value.isMap()) {
        stop("the player's node is neither empty nor a map");
        return;
    }
    std::string dump;
    for (const auto& [key, child] : value.asMap()) {
        dump += key + "\n";
        FirebaseDbManager::debugLog(DEBUG_LOG_DETAIL, "/users/$uid/%s type(%d).", key.c_str(),
                                    static_cast<int>(child.type()));
        // A node that fails ends the load with _isDataLoaded still false and without showing the
        // dump. What earlier nodes put into _userDb stays there.
        if (!loadNode(key, child, dump)) {
            return;
        }
    }
    if (LayerDebugView* view = debugView()) {
        view->setDumpData(dump);
    }
    _isDataLoaded = true;
}

// Each loader fills its part of _userDb and appends its lines to `dump` under the key the caller
// has just added. A new top-level node needs a branch here, otherwise records that contain it stop
// the load.
bool CUserManager::loadNode(const std::string& key, const DbValue& value, std::string& dump) {
    if (key == DbKey::COMMON) {
        return loadCommon(value, dump);
    }
    if (key == DbKey::ITEM) {
        return loadItems(value, dump);
    }
    if (key == DbKey::ADVENTURE_DIFFICULTY) {
        return loadDifficulties(value, dump);
    }
    if (key == DbKey::ADVENTURE_CHAPTER) {
        return loadChapters(value, dump);
    }
    if (key == DbKey::SETTING) {
        return loadSettings(value, dump);
    }
    if (key == DbKey::QUEST) {
        return loadQuests(value, dump);
    }
    return stop("unknown node `" + key + "` in the record");
}

bool CUserManager::loadCommon(const DbValue& node, std::string& dump) {
    if (!expectNode(node, DbKey::COMMON)) {
        return false;
    }
    for (const auto& [name, value] : node.asMap()) {
        const std::string where = DbKey::COMMON + "/" + name;
        // Stays true for a name no branch knows: such a field is not stored but still appears in
        // the dump. Unknown top-level nodes and chapter fields, by contrast, stop the load.
        bool ok = true;
        if (name == DbKey::JOIN_TIME) {
            ok = readInt(value, where, _userDb.joinTime);
        } else if (name == DbKey::LAST_VISITED_TIME) {
            ok = readInt(value, where, _userDb.lastVisitTime);
        } else if (name == DbKey::LAST_TICKET_TIME) {
            ok = readInt(value, where, _userDb.ticketTime);
        } else if (name == DbKey::REVIEW_RATING) {
            ok = readBool(value, where, _userDb.reviewAnswered);
        } else if (name == DbKey::TUTORIAL_STATE) {
            // One character per tutorial, its position being the key: "102" gives tutorials[0] =
            // 1, tutorials[1] = 0 and tutorials[2] = 2. The writer of this field builds the same
            // form.
            std::string states;
            ok = readString(value, where, states);
            for (size_t i = 0; ok && i < states.size(); ++i) {
                _userDb.tutorials[static_cast<int>(i)] = states[i] - '0';
            }
        } else if (name == DbKey::AUTO_USE_INGAME_ITEM) {
            std::string flags;
            ok = readString(value, where, flags);
            // autoUseIngameItems is filled by position and has two slots in use, so the length is
            // checked before the loop. A shorter text is accepted and leaves the remaining slots
            // as they were: "1" sets the first and does not touch the second.
            if (ok && flags.size() > 2) {
                return stop("auto-use flags longer than two: " + flags);
            }
            for (size_t i = 0; ok && i < flags.size(); ++i) {
                if (flags[i] != '0' && flags[i] != '1') {
                    return stop("auto-use flags hold another character than 0 and 1: " + flags);
                }
                _userDb.autoUseIngameItems[i] = flags[i] == '1';
            }
        } else if (name == DbKey::USED_COUPON) {
            std::string coupons;
            ok = readString(value, where, coupons);
            std::vector<std::string> pieces;
            // The coupons are one text with spaces between them. An empty text is not split at
            // all, and empty pieces, as from two spaces in a row, are dropped below so that no
            // empty coupon counts as used.
            if (ok && !coupons.empty()) {
                splitA(" ", coupons, pieces);
            }
            for (const auto& piece : pieces) {
                if (!piece.empty()) {
                    _userDb.usedCoupons.insert(piece);
                }
            }
        }
        if (!ok) {
            return false;
        }
        dump += fieldLine("  ", name, value);
    }
    return true;
}

bool CUserManager::loadItems(const DbValue& node, std::string& dump) {
    if (!expectNode(node, DbKey::ITEM)) {
        return false;
    }
    for (const auto& [key, child] : node.asMap()) {
        int item = 0;
        if (!childNumber(key, DbKey::PREFIX_INDEX, item) || !expectNode(child, DbKey::ITEM + "/" + key)) {
            return false;
        }
        const DbValue& amount = child.child(DbKey::AMOUNT);
        // The amount is required: an item without one stops the load, while a missing counter of a
        // difficulty or quest simply keeps its default.
        if (amount.isNull()) {
            return stop("the item " + key + " has no amount");
        }
        if (!readInt(amount, DbKey::ITEM + "/" + key + "/" + DbKey::AMOUNT, _userDb.items[item].amount)) {
            return false;
        }
        dump += "  " + key + "\n" + fieldLine("    ", DbKey::AMOUNT, amount);
    }
    return true;
}

bool CUserManager::loadDifficulties(const DbValue& node, std::string& dump) {
    if (!expectNode(node, DbKey::ADVENTURE_DIFFICULTY)) {
        return false;
    }
    for (const auto& [key, child] : node.asMap()) {
        const std::string where = DbKey::ADVENTURE_DIFFICULTY + "/" + key;
        int number = 0;
        if (!childNumber(key, DbKey::PREFIX_DIFFICULTY, number) || !expectNode(child, where)) {
            return false;
        }
        // The child names in a map are distinct, but two of them can still yield the same number.
        // Stopping here keeps the later one from silently replacing the first.
        if (_userDb.difficulties.count(number) != 0) {
            return stop("the difficulty " + std::to_string(number) + " appears twice");
        }
        AdventureDifficultyDb entry;
        // Pairs each field name with the member that receives it, so one loop reads all four. The
        // pointers refer to the local `entry`, which is copied into the record only after every
        // field has been read.
        const std::pair<const std::string*, int*> fields[] = {{&DbKey::PLAY_COUNT, &entry.play_count},
                                                              {&DbKey::CLEAR_COUNT, &entry.clear_count},
                                                              {&DbKey::DEFEAT_COUNT, &entry.defeat_count},
                                                              {&DbKey::PLAY_TIME, &entry.play_time}};
        dump += "  " + key + "\n";
        for (const auto& [name, target] : fields) {
            const DbValue& value = child.child(*name);
            // A missing field keeps the default in `entry` and gets no line in the dump.
            if (value.isNull()) {
                continue;
            }
            if (!readInt(value, where + "/" + *name, *target)) {
                return false;
            }
            dump += fieldLine("    ", *name, value);
        }
        _userDb.difficulties[number] = entry;
    }
    return true;
}

bool CUserManager::loadChapters(const DbValue& node, std::string& dump) {
    if (!expectNode(node, DbKey::ADVENTURE_CHAPTER)) {
        return false;
    }
    for (const auto& [key, child] : node.asMap()) {
        const std::string where = DbKey::ADVENTURE_CHAPTER + "/" + key;
        int number = 0;
        if (!childNumber(key, DbKey::PREFIX_CHAPTER, number) || !expectNode(child, where)) {
            return false;
        }
        if (_userDb.chapters.count(number) != 0) {
            return stop("the chapter " + std::to_string(number) + " appears twice");
        }
        // Only the first and last chapters are worth a line in the dump.
        if (number < 3 || number > 38) {
            dump += "  " + key + "\n";
        }
        // Filled locally and stored after the loop, so a chapter with a bad field does not enter
        // _userDb.
        AdventureChapterDb chapter;
        for (const auto& [name, value] : child.asMap()) {
            bool ok = true;
            if (name == DbKey::LOCKED) {
                ok = readBool(value, where + "/" + name, chapter.locked);
            } else if (name.find(DbKey::PREFIX_DIFFICULTY) != std::string::npos) {
                const int difficulty = __UsefulFunction::extractNumberFromString(name);
                // The number indexes chapter.stages, so it must stay below the array's size,
                // DIFFICULTY_COUNT.
                if (difficulty >= AdventureChapterDb::DIFFICULTY_COUNT) {
                    return stop("the chapter field " + where + "/" + name + " names no difficulty");
                }
                ok = readString(value, where + "/" + name, chapter.stages[difficulty]);
            } else {
                // Chapters accept just the lock flag and the stage texts. A new chapter field has
                // to be read here before any writer sends it, or the next load stops.
                return stop("unknown chapter field " + where + "/" + name);
            }
            if (!ok) {
                return false;
            }
            if (number < 5 || number > 38) {
                dump += fieldLine("    ", name, value);
            }
        }
        _userDb.chapters[number] = chapter;
    }
    return true;
}

bool CUserManager::loadSettings(const DbValue& node, std::string& dump) {
    if (!expectNode(node, DbKey::SETTING)) {
        return false;
    }
    SettingDb& setting = _userDb.setting;
    CSoundManager* sound = CSoundManager::getInstance();
    for (const auto& [name, value] : node.asMap()) {
        const std::string where = DbKey::SETTING + "/" + name;
        bool ok = true;
        if (name == DbKey::RIGHT_JOYSTICK) {
            ok = readBool(value, where, setting.right_joystick);
        } else if (name == DbKey::BGM_ON) {
            ok = readBool(value, where, setting.bgm_on);
            // The sound manager is told only after a successful read, so it does not receive a
            // value from a field of the wrong type. A setting absent from the record leaves both
            // the sound manager and _userDb.setting as they are.
            if (ok) {
                sound->setBgmOn(setting.bgm_on, false);
            }
        } else if (name == DbKey::EFFECT_ON) {
            ok = readBool(value, where, setting.effect_on);
            if (ok) {
                sound->setEffectOn(setting.effect_on, false);
            }
        } else if (name == DbKey::BGM_VOLUME) {
            ok = readInt(value, where, setting.bgm_volume);
            if (ok) {
                sound->setBgmVolume(setting.bgm_volume, false);
            }
        } else if (name == DbKey::EFFECT_VOLUME) {
            ok = readInt(value, where, setting.effect_volume);
            if (ok) {
                sound->setEffectVolume(setting.effect_volume, false);
            }
        }
        if (!ok) {
            return false;
        }
        dump += fieldLine("  ", name, value);
    }
    return true;
}

bool CUserManager::loadQuests(const DbValue& node, std::string& dump) {
    if (!expectNode(node, DbKey::QUEST)) {
        return false;
    }
    for (const auto& [key, child] : node.asMap()) {
        const std::string where = DbKey::QUEST + "/" + key;
        int number = 0;
        if (!childNumber(key, DbKey::PREFIX_KEY, number) || !expectNode(child, where)) {
            return false;
        }
        if (_userDb.quests.count(number) != 0) {
            return stop("the quest " + std::to_string(number) + " appears twice");
        }
        QuestDb quest;
        const std::pair<const std::string*, int*> fields[] = {
            {&DbKey::STEP, &quest.step}, {&DbKey::VALUE, &quest.value}, {&DbKey::STATE, &quest.state}};
        for (const auto& [name, target] : fields) {
            const DbValue& value = child.child(*name);
            // Null is tested before readInt, which would stop on it; the quest then keeps its
            // default for that field.
            if (!value.isNull() && !readInt(value, where + "/" + *name, *target)) {
                return false;
            }
        }
        _userDb.quests[number] = quest;
        // Built from the quest in memory, so the line shows all three values, including defaults
        // for fields the record lacks.
        dump += "  " + key + "\n    step(" + std::to_string(quest.step) + ")    value(" +
                std::to_string(quest.value) + ")    state(" + std::to_string(quest.state) + ")\n";
    }
    return true;
}

// Prepares memory first and collects every path in `children`; the single send is the last step,
// so leaving early at one of the checks sends nothing. From an empty memory the update holds five
// paths: chapter 1 unlocked, its difficulty 0 with kFirstChapterStages, item 12 with amount 5, and
// the join and last-visit times.
void CUserManager::setInitialDataToServer() {
    FirebaseDbManager::debugLog(DEBUG_LOG_INFO, "First Login! writing initial data");
    // A chapter 1 already in memory is kept rather than overwritten, which is why its lock and
    // stage text are checked before they are sent.
    if (_userDb.chapters.count(1) == 0) {
        AdventureChapterDb first;
        first.locked = false;
        first.stages[0] = kFirstChapterStages;
        _userDb.chapters[1] = first;
    }
    const AdventureChapterDb& chapter = _userDb.chapters[1];
    if (chapter.locked) {
        stop("the first chapter is locked on a first sign-in");
        return;
    }
    const std::string chapterBase =
        nodePrefix(DbKey::ADVENTURE_CHAPTER) + numbered(DbKey::PREFIX_CHAPTER, 1) + DbKey::SEPARATOR;
    DbMap children;
    children[chapterBase + DbKey::LOCKED] = DbValue(chapter.locked);
    if (chapter.stages[0] != kFirstChapterStages) {
        stop("the first stage is not open on a first sign-in");
        return;
    }
    children[chapterBase + numbered(DbKey::PREFIX_DIFFICULTY, 0)] = DbValue(chapter.stages[0]);
    // The starting amount goes in just when there is no ticket entry. An entry that exists with
    // amount 0 is not topped up and stops at the next check.
    if (_userDb.items.count(kTicketItem) == 0) {
        _userDb.items[kTicketItem].amount = kInitialTickets;
    }
    if (_userDb.items[kTicketItem].amount < 1) {
        stop("no tickets on a first sign-in");
        return;
    }
    children[itemAmountPath(kTicketItem)] = DbValue(_userDb.items[kTicketItem].amount);
    // Read once so that the join time and the first visit are equal, in memory as well as in the
    // record.
    const int now = static_cast<int>(__UsefulFunction::getCurrentTime());
    _userDb.joinTime = now;
    _userDb.lastVisitTime = now;
    children[nodePrefix(DbKey::COMMON) + DbKey::JOIN_TIME] = DbValue(now);
    children[nodePrefix(DbKey::COMMON) + DbKey::LAST_VISITED_TIME] = DbValue(now);
    sendUpdate(children);
}

// ---- writers ----

std::shared_ptr<FirebaseDbManager> CUserManager::queue() const {
    // Prefers the manager taken by init() and falls back to the one UserInfoManager holds now, so
    // a manager created after init() is still found. The result can be null.
    return _firebaseDbManager ? _firebaseDbManager : UserInfoManager::_firebaseDbManager;
}

void CUserManager::sendUpdate(const DbMap& children) const {
    // Without a manager the write is dropped and not kept for later; memory still holds the new
    // value. The setDataToServer methods return true in that case too: their result says that the
    // field is known, not that it was sent.
    if (auto manager = queue()) {
        manager->updateChildren(children);
    }
}

void CUserManager::sendSet(const std::string& path, DbValue value) const {
    if (auto manager = queue()) {
        manager->setValue(path, std::move(value));
    }
}

// Writes one field of the common or setting node from memory. LAST_TICKET_TIME has no branch here
// and would stop; it is written by setTicketTimeData and setGameReadyPopupData.
bool CUserManager::setDataToServer(const std::string& node, const std::string& field) {
    const std::string path = nodePrefix(node) + field;
    if (node == DbKey::COMMON) {
        if (field == DbKey::JOIN_TIME) {
            sendSet(path, DbValue(_userDb.joinTime));
        } else if (field == DbKey::LAST_VISITED_TIME) {
            sendSet(path, DbValue(_userDb.lastVisitTime));
        } else if (field == DbKey::TUTORIAL_STATE) {
            // The smallest and largest keys are read below through begin() and rbegin(), which
            // need at least one entry.
            if (_userDb.tutorials.empty()) {
                return stop("no tutorial states to write");
            }
            if (_userDb.tutorials.begin()->first < 0) {
                return stop("a tutorial key below 0 has no place in the tutorial states");
            }
            // The text reaches up to the largest key, with '0' for keys in between that have no
            // entry: {0: 1, 3: 2} becomes "1002". Each state has to fit one character, as the
            // loader takes back one state per position.
            std::string states(static_cast<size_t>(_userDb.tutorials.rbegin()->first) + 1, '0');
            for (const auto& [key, state] : _userDb.tutorials) {
                states[static_cast<size_t>(key)] = static_cast<char>('0' + state);
            }
            sendSet(path, DbValue(states));
        } else if (field == DbKey::AUTO_USE_INGAME_ITEM) {
            sendSet(path, DbValue(autoUseText(_userDb)));
        } else if (field == DbKey::REVIEW_RATING) {
            sendSet(path, DbValue(_userDb.reviewAnswered));
        } else if (field == DbKey::USED_COUPON) {
            // Joined with single spaces, which is where the loader splits, so a coupon must not
            // contain a space itself or it would come back as two.
            std::string joined;
            for (const auto& coupon : _userDb.usedCoupons) {
                joined += (joined.empty() ? "" : " ") + coupon;
            }
            sendSet(path, DbValue(joined));
        } else {
            return stop("no field " + field + " of " + node + " to write");
        }
        return true;
    }
    if (node == DbKey::SETTING) {
        const SettingDb& setting = _userDb.setting;
        if (field == DbKey::RIGHT_JOYSTICK) {
            sendSet(path, DbValue(setting.right_joystick));
        } else if (field == DbKey::BGM_ON) {
            sendSet(path, DbValue(setting.bgm_on));
        } else if (field == DbKey::EFFECT_ON) {
            sendSet(path, DbValue(setting.effect_on));
        } else if (field == DbKey::BGM_VOLUME) {
            sendSet(path, DbValue(setting.bgm_volume));
        } else if (field == DbKey::EFFECT_VOLUME) {
            sendSet(path, DbValue(setting.effect_volume));
        } else {
            return stop("no field " + field + " of " + node + " to write");
        }
        return true;
    }
    return stop("no node " + node + " to write a field of");
}

// Writes one numbered entry from memory. The lookups use operator[], so an index without an entry
// is created with defaults and those are sent; callers should have set the entry first.
bool CUserManager::setDataToServer(const std::string& node, int index) {
    if (node == DbKey::QUEST) {
        const QuestDb& quest = _userDb.quests[index];
        sendUpdate(QuestDbEntry(quest.step, quest.value, quest.state)
                       .toMap(nodePrefix(node) + numbered(DbKey::PREFIX_KEY, index) + DbKey::SEPARATOR));
    } else if (node == DbKey::ITEM) {
        sendSet(itemAmountPath(index), DbValue(_userDb.items[index].amount));
    } else if (node == DbKey::ADVENTURE_CHAPTER) {
        // Sends the stage texts of all difficulties in one update, but not the lock flag, which
        // has its own overload taking a field name.
        const AdventureChapterDb& chapter = _userDb.chapters[index];
        const std::string base = nodePrefix(node) + numbered(DbKey::PREFIX_CHAPTER, index) + DbKey::SEPARATOR;
        DbMap children;
        for (int d = 0; d < AdventureChapterDb::DIFFICULTY_COUNT; ++d) {
            children[base + numbered(DbKey::PREFIX_DIFFICULTY, d)] = DbValue(chapter.stages[d]);
        }
        sendUpdate(children);
    } else if (node == DbKey::ADVENTURE_DIFFICULTY) {
        const AdventureDifficultyDb& entry = _userDb.difficulties[index];
        sendUpdate(
            AdventureDifficultyDbEntry(entry.play_count, entry.clear_count, entry.defeat_count,
                                       entry.play_time)
                .toMap(nodePrefix(node) + numbered(DbKey::PREFIX_DIFFICULTY, index) + DbKey::SEPARATOR));
    } else {
        return stop("no node " + node + " to write an entry of");
    }
    return true;
}

bool CUserManager::setDataToServer(const std::string& node, int index, const std::string& field) {
    // The lock flag of a chapter is the one field that can be written by itself inside a numbered
    // entry; every other combination stops.
    if (node != DbKey::ADVENTURE_CHAPTER || field != DbKey::LOCKED) {
        return stop("no field " + field + " of an entry of " + node + " to write");
    }
    sendSet(nodePrefix(node) + numbered(DbKey::PREFIX_CHAPTER, index) + DbKey::SEPARATOR + DbKey::LOCKED,
            DbValue(_userDb.chapters[index].locked));
    return true;
}

void CUserManager::setMultipleItemData(const std::deque<int>& items) {
    // One update for the whole list. An item listed twice yields the same path and is sent once,
    // with its current amount.
    DbMap children;
    for (int item : items) {
        children[itemAmountPath(item)] = DbValue(_userDb.items[item].amount);
    }
    sendUpdate(children);
}

void CUserManager::setMultipleQuestData(const std::set<int>& quests) {
    // Unlike the items, each quest goes out as its own update holding its step, value and state.
    for (int key : quests) {
        setDataToServer(DbKey::QUEST, key);
    }
}

void CUserManager::setTicketTimeData() {
    // The amount and the time go out in one update, so the record does not get a new ticket count
    // from here without the time belonging to it.
    sendUpdate({{itemAmountPath(kTicketItem), DbValue(_userDb.items[kTicketItem].amount)},
                {nodePrefix(DbKey::COMMON) + DbKey::LAST_TICKET_TIME, DbValue(_userDb.ticketTime)}});
}

void CUserManager::setGameReadyPopupData(bool withTicketTime, const std::deque<int>& items,
                                         bool withAutoUse) {
    DbMap children;
    // Adds the time alone. If the ticket amount changed as well, `items` must list item 12, since
    // this flag does not include it.
    if (withTicketTime) {
        children[nodePrefix(DbKey::COMMON) + DbKey::LAST_TICKET_TIME] = DbValue(_userDb.ticketTime);
    }
    for (int item : items) {
        children[itemAmountPath(item)] = DbValue(_userDb.items[item].amount);
    }
    // Both flags are sent as one text, so a change to either rewrites the pair.
    if (withAutoUse) {
        children[nodePrefix(DbKey::COMMON) + DbKey::AUTO_USE_INGAME_ITEM] = DbValue(autoUseText(_userDb));
    }
    sendUpdate(children);
}
