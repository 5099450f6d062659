/*
 * Supplies the manager's type record, a default Create and the out-of-line destructor.
 */
#include "framework/actiongame/Manager.h"

namespace ActionGame {

CORE_IMPLEMENT_CLASS(Manager, "ActionGame::Manager", &Messaging::Port::ms_Rtti, nullptr)

Manager::~Manager() = default;

} // namespace ActionGame
