/*
 * Builds the recording's path; a null name leaves just the writable folder.
 */
#include "progress/CAudioRecordEngine.h"

#include "engine/files/FileUtils.h"

void CAudioRecordEngine::initRecord(const char* fileName) {
    _recordPath = engine::FileUtils::getInstance()->getWritablePath() + (fileName != nullptr ? fileName : "");
}
