#pragma once

#include "app/AppTypes.h"
#include "app/CSingletonBase.h"
#include "framework/util/Variant.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Ref;
}

class LayerBase;

// The registry that turns a layer's registered name into a new layer, and the one entry through which
// screens open popups: Show opens any registered layer as a popup of the running scene with named
// arguments, ShowPopup shows the scene's common message popup for a key of the popup table.
class LayerManager : public CSingletonBase<LayerManager> {
public:
    using LayerFactory = std::function<LayerBase*()>;
    using PopupCallback = std::function<void(engine::Ref* sender)>;
    // The message arguments that fill the "%s" places of a popup text, in order.
    using PopupArguments = std::vector<std::string>;

    // The registered names, in registration order; each is its class's name.
    static const std::vector<std::string>& GetRegisteredNames();

    // Registers every layer factory; a name registered twice keeps the first and shows a message box.
    LayerManager();

    // A new layer of the name, or null for an unknown name.
    LayerBase* CreateLayer(const std::string& name);
    // Opens the named layer as a popup of the running scene (created and registered on first use);
    // false for an unknown name.
    bool Show(const std::string& name, std::map<std::string, Util::Variant>* args,
              LayerZOrderPriority priority);

    void ShowPopup(const std::string& key, PopupArguments* args, PopupCallback okCallback,
                   PopupCallback cancelCallback, const std::string& okTextKey,
                   const std::string& cancelTextKey);
    void ShowPopup(const std::string& key, PopupCallback okCallback, PopupCallback cancelCallback,
                   const std::string& okTextKey, const std::string& cancelTextKey);
    void ShowPopup(const std::string& key, const std::string& arg, PopupCallback okCallback,
                   PopupCallback cancelCallback, const std::string& okTextKey,
                   const std::string& cancelTextKey);
    void ShowPopup(const std::string& key, int arg, PopupCallback okCallback, PopupCallback cancelCallback,
                   const std::string& okTextKey, const std::string& cancelTextKey);
    void ShowErrorPopup(int result, PopupCallback okCallback, PopupCallback cancelCallback);
    void HideTopPopup();
    // Button texts come from the popup's keys: deliberately empty.
    void SetCustomButtonTextToCommonPopup(const std::string&, const std::string&) {}

private:
    std::map<std::string, LayerFactory> m_Factories;
};
