// The nine data tables: the first byte picks the table, the rest is its XML. A table is read and set up
// as the game does at start-up; a fault in it must end in the game's orderly stop, never a crash.
#include "FuzzSupport.h"
#include "app/ConfigXml.h"
#include "app/GameStop.h"
#include "app/UtilManager.h"
#include "data/DataConstantList.h"
#include "data/DataDungeonList.h"
#include "data/DataItemList.h"
#include "data/DataItemSetList.h"
#include "data/DataPopupList.h"
#include "data/DataQuestList.h"
#include "data/DataShopList.h"
#include "data/DataTutorialFlowList.h"
#include "data/DataUiStringList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// Gives null when the text cannot be read as this kind of list, so that a half-read table never
// reaches its set-up step.
template <typename List> std::shared_ptr<List> read(const std::string& text) {
    auto list = List::Create();
    if (!ConfigXml::ReadObjectFromText(list.get(), text)) {
        return nullptr;
    }
    list->SetFileName("data/fuzz.xml");
    return list;
}

// Runs setUp only on a list that was read. The shared pointer keeps the list alive for the length
// of the call, so setUp must not hold on to the reference.
template <typename List, typename SetUp> void readAndSetUp(const std::string& text, SetUp setUp) {
    if (auto list = read<List>(text)) {
        setUp(*list);
    }
}

// Expects which in the range 0 to 8; the quest list has no case of its own and takes 8 through the
// default. Each table needs its own set-up call, Install or Setup.
void readTable(int which, const std::string& text) {
    switch (which) {
    case 0:
        readAndSetUp<DataItemList>(text, [](DataItemList& list) { list.Install(); });
        break;
    case 1:
        readAndSetUp<DataItemSetList>(text, [](DataItemSetList& list) {
            // The item set list is handed an item list before Install. That list is freshly
            // created and no text was read into it.
            list.SetItemList(DataItemList::Create());
            list.Install();
        });
        break;
    case 2:
        readAndSetUp<DataPopupList>(text, [](DataPopupList& list) { list.Setup(); });
        break;
    case 3:
        readAndSetUp<DataUiStringList>(text, [](DataUiStringList& list) { list.Install(); });
        break;
    case 4:
        readAndSetUp<DataTutorialFlowList>(text, [](DataTutorialFlowList& list) { list.Setup(); });
        break;
    case 5:
        readAndSetUp<DataConstantList>(text, [](DataConstantList& list) { list.Setup(); });
        break;
    case 6:
        readAndSetUp<DataDungeonList>(text, [](DataDungeonList& list) { list.Install(); });
        break;
    case 7:
        readAndSetUp<DataShopList>(text, [](DataShopList& list) { list.Setup(); });
        break;
    default:
        readAndSetUp<DataQuestList>(text, [](DataQuestList& list) { list.Install(); });
        break;
    }
}

} // namespace

// libFuzzer calls this once before the first input, so the hooks are in place for the whole run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::installStopHook();
    // A game stop becomes the same exception as a fatal message box, so one catch below covers
    // both.
    GameStop::SetHook([](const std::string& reason) { throw fuzz::OrderlyStop{reason}; });
    // Messages through UtilManager are swallowed, and the set-up carries on after them.
    UtilManager::SetMessageBoxHook([](const std::string&, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte picks the table, so an empty input has none to read, and size - 1 would wrap
    // around.
    if (size == 0) {
        return 0;
    }
    try {
        // The remainder maps a byte onto the nine tables: 8 gives the quest list, 10 gives 1, the
        // item sets. Only OrderlyStop is caught; another exception leaves the function and is
        // reported as a failure.
        readTable(data[0] % 9, fuzz::textOf(data + 1, size - 1));
    } catch (const fuzz::OrderlyStop&) {
    }
    return 0;
}
