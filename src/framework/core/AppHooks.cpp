/*
 * Sends message boxes and language queries through two function pointers that start on built-in
 * defaults. Setting a null hook puts the default back, so neither pointer is ever null and the
 * calls need no check.
 */
#include "framework/core/AppHooks.h"

#include <cstdio>

namespace Core {

namespace {

void LogMessageBox(const char* message, const char* title) {
    std::fprintf(stderr, "[%s] %s\n", title ? title : "", message ? message : "");
    std::fflush(stderr);
}

const char* EnglishTag() {
    return "en";
}

MessageBoxHook g_MessageBox = &LogMessageBox;
AppLangTagHook g_AppLangTag = &EnglishTag;

} // namespace

void SetMessageBoxHook(MessageBoxHook hook) {
    g_MessageBox = hook ? hook : &LogMessageBox;
}

void SetAppLangTagHook(AppLangTagHook hook) {
    g_AppLangTag = hook ? hook : &EnglishTag;
}

void ShowMessageBox(const char* message, const char* title) {
    g_MessageBox(message, title);
}

const char* GetAppLangTag() {
    const char* tag = g_AppLangTag();
    // An installed hook may itself return null; callers still get a tag.
    return tag ? tag : "en";
}

} // namespace Core
