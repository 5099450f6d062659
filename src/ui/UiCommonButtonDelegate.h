#pragma once

#include "engine/base/Value.h"

#include <string>

// The hook through which a layer can refuse a press before a widget acts on it.
class UiCommonButtonDelegate {
public:
    virtual ~UiCommonButtonDelegate() = default;
    // True lets the press go ahead.
    virtual bool onButtonPrecheck(const std::string&, const engine::Value&) { return true; }
};
