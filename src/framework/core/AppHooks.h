#pragma once

// The framework's two calls into the application: the message box and the current language tag. The
// application installs its own functions at start-up; until it does, a message is logged and the
// language is English.
namespace Core {

using MessageBoxHook = void (*)(const char* message, const char* title);
using AppLangTagHook = const char* (*)();

void SetMessageBoxHook(MessageBoxHook hook);
void SetAppLangTagHook(AppLangTagHook hook);

// Shows the text in the application's message box. The text is never used as a format.
void ShowMessageBox(const char* message, const char* title);
// "kr", "en", "cn" or "jp".
const char* GetAppLangTag();

} // namespace Core
