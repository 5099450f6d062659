#include "idle_battle/framework/CTransparentObject.h"

#include "app/GameStop.h"
#include "idle_battle/framework/ImageResource.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

std::string trim(const std::string& text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool toFloat(const std::string& text, float& out) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

bool toChannel(const std::string& text, uint8_t& out) {
    float value = 0.0f;
    if (!toFloat(text, value) || value < 0.0f || value > 255.0f || value != std::floor(value)) {
        return false;
    }
    out = static_cast<uint8_t>(value);
    return true;
}

} // namespace

CTransparentObject::CTransparentObject() = default;
CTransparentObject::~CTransparentObject() = default;

void CTransparentObject::init(const ImageResource* record) {
    _record = std::make_unique<ImageResource>(*record);
    parseDetailInfo();
}

void CTransparentObject::parseDetailInfo() {
    const std::string& text = _record->detailInfo;
    size_t open = text.find('(');
    while (open != std::string::npos) {
        size_t close = text.find(')', open);
        if (close == std::string::npos) {
            GameStop::Stop("value placeholder \"" + _record->name + "\": unclosed group in \"" + text + "\"");
            return;
        }
        std::string group = text.substr(open + 1, close - open - 1);
        size_t comma = group.find(',');
        if (comma == std::string::npos) {
            GameStop::Stop("value placeholder \"" + _record->name + "\": group without a comma in \"" + text +
                           "\"");
            return;
        }
        std::string part = trim(group.substr(0, comma));
        std::string value = trim(group.substr(comma + 1));
        if (!storePart(part, value)) {
            GameStop::Stop("value placeholder \"" + _record->name + "\": cannot use (" + group + ")");
            return;
        }
        open = text.find('(', close);
    }
}

bool CTransparentObject::storePart(const std::string& part, const std::string& value) {
    switch (_record->subType) {
    case VALUE_RECT:
        if (part == "x") {
            return toFloat(value, _rect.origin.x);
        }
        if (part == "y") {
            return toFloat(value, _rect.origin.y);
        }
        if (part == "width") {
            return toFloat(value, _rect.size.width);
        }
        if (part == "height") {
            return toFloat(value, _rect.size.height);
        }
        return false;
    case VALUE_VECTOR:
        if (part == "x" || part == "width") {
            return toFloat(value, _vector.x);
        }
        if (part == "y" || part == "height") {
            return toFloat(value, _vector.y);
        }
        return false;
    case VALUE_COLOR3:
    case VALUE_COLOR4: {
        bool four = _record->subType == VALUE_COLOR4;
        if (part == "r") {
            return toChannel(value, four ? _color4.r : _color3.r);
        }
        if (part == "g") {
            return toChannel(value, four ? _color4.g : _color3.g);
        }
        if (part == "b") {
            return toChannel(value, four ? _color4.b : _color3.b);
        }
        if (part == "a" && four) {
            return toChannel(value, _color4.a);
        }
        return false;
    }
    default:
        return false;
    }
}

bool CTransparentObject::isKind(int kind, const char* getter) const {
    if (_record && _record->subType == kind) {
        return true;
    }
    GameStop::Stop(std::string("value placeholder \"") + (_record ? _record->name : std::string()) +
                   "\": " + getter + " asked of another kind");
    return false;
}

engine::Rect CTransparentObject::getRect() {
    return isKind(VALUE_RECT, "getRect") ? _rect : engine::Rect();
}

engine::Vec2 CTransparentObject::getVec2() {
    return isKind(VALUE_VECTOR, "getVec2") ? _vector : engine::Vec2(0.0f, 0.0f);
}

float CTransparentObject::getVec2X() {
    return isKind(VALUE_VECTOR, "getVec2X") ? _vector.x : 0.0f;
}

float CTransparentObject::getVec2Y() {
    return isKind(VALUE_VECTOR, "getVec2Y") ? _vector.y : 0.0f;
}

engine::Size CTransparentObject::getSize() {
    if (!isKind(VALUE_VECTOR, "getSize")) {
        return engine::Size();
    }
    _size = engine::Size(_vector.x, _vector.y);
    return _size;
}

engine::Color3B CTransparentObject::getColor3B() {
    return isKind(VALUE_COLOR3, "getColor3B") ? _color3 : engine::Color3B();
}

engine::Color4B CTransparentObject::getColor4B() {
    return isKind(VALUE_COLOR4, "getColor4B") ? _color4 : engine::Color4B(0, 0, 0, 0);
}
