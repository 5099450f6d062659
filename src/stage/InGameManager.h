#pragma once

#include "app/CSingletonBase.h"

#include <map>
#include <memory>
#include <vector>

class CUnitBase;

// The links from floor buttons to the units they act on, by button key. Filled while a stage's units
// are made and emptied when the in-game scene is left.
class InGameManager : public CSingletonBase<InGameManager> {
public:
    void addButtonLinkedUnits(int buttonKey, std::shared_ptr<CUnitBase> unit);
    // The linked units of the key in the order they were added; none for a negative key.
    std::vector<std::shared_ptr<CUnitBase>> getButtonLinkedUnits(int buttonKey) const;
    void reset();

private:
    std::multimap<int, std::shared_ptr<CUnitBase>> _buttonLinkedUnits;
};
