#include "idle_battle/services/CFileServerBridge.h"

#include "app/GameStop.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "idle_battle/services/FileServerTransport.h"
#include "idle_battle/services/HttpFileServerTransport.h"

#include <utility>

namespace {

void deleteEntries(std::deque<DownloadFileObject*>& files) {
    for (DownloadFileObject* file : files) {
        delete file;
    }
    files.clear();
}

} // namespace

CFileServerBridge::CFileServerBridge(int maxRequests)
    : _maxRequests(maxRequests), _freeRequestSlots(maxRequests),
      _transport(HttpFileServerTransport::getInstance()), _generation(std::make_shared<int>(0)) {}

CFileServerBridge::~CFileServerBridge() {
    deleteAllFiles();
    delete _taskInfo;
}

void CFileServerBridge::deleteAllFiles() {
    for (auto& [key, file] : _requestsByKey) {
        delete file;
    }
    _requestsByKey.clear();
    deleteEntries(_pendingFiles);
    deleteEntries(_doneFiles);
    deleteEntries(_refusedFiles);
}

void CFileServerBridge::reset() {
    std::lock_guard<std::mutex> lock(_mutex);
    delete _taskInfo;
    _taskInfo = nullptr;
    _serverDomain.clear();
    _totalFileCount = 0;
    _isPaused = false;
    _canStart = true;
    _isDownloaderBegunOnce = false;
    _requestsInFlight = 0;
    _freeRequestSlots = _maxRequests;
    _localFolderPaths.clear();
    deleteAllFiles();
    // Requests still on their way belong to the old task; their answers are dropped.
    _generation = std::make_shared<int>(0);
}

void CFileServerBridge::setTaskName(const std::string& taskName) {
    if (_taskName.empty()) {
        _taskName = taskName;
        return;
    }
    GameStop::Stop("file-server bridge \"" + _taskName + "\" was given a second task name \"" + taskName +
                   "\"");
}

void CFileServerBridge::setServerDomain(const std::string& domain) {
    std::lock_guard<std::mutex> lock(_mutex);
    _serverDomain = domain;
    if (!_serverDomain.empty() && _serverDomain.back() == '/') {
        _serverDomain.pop_back();
    }
}

void CFileServerBridge::setTransport(FileServerTransport* transport) {
    std::lock_guard<std::mutex> lock(_mutex);
    _transport = transport;
}

void CFileServerBridge::setTaskInfo(FileServerTaskInfo* info) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (info != _taskInfo) {
        delete _taskInfo;
        _taskInfo = info;
    }
}

void CFileServerBridge::addFileToDownload(DownloadFileObject* file) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_isDownloaderBegunOnce) {
        delete file;
        GameStop::Stop("file-server bridge \"" + _taskName + "\" was given a file after it started");
        return;
    }
    _pendingFiles.push_back(file);
}

void CFileServerBridge::addFileToDownload(const std::string& fileName, const std::string& serverPath,
                                          const std::string& localFolder) {
    auto* file = new DownloadFileObject();
    file->fileName = fileName;
    file->serverPath = serverPath;
    file->localFolders.insert(localFolder);
    addFileToDownload(file);
}

std::deque<DownloadFileObject*>* CFileServerBridge::getFileVectorPtr() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_isDownloaderBegunOnce) {
        GameStop::Stop("file-server bridge \"" + _taskName + "\" was asked for its queue after it started");
        return nullptr;
    }
    return &_pendingFiles;
}

std::string CFileServerBridge::requestKey(const DownloadFileObject& file) const {
    return _taskName + file.serverPath + file.fileName;
}

std::string CFileServerBridge::requestAddress(const DownloadFileObject& file) const {
    std::string address = _serverDomain + "/" + file.serverPath;
    if (!file.serverPath.empty()) {
        address += "/";
    }
    return address + file.fileName;
}

std::string CFileServerBridge::localFolderPath(const std::string& writablePath, const std::string& folder) {
    std::string normalFolder;
    if (!engine::FileUtils::normalizeRelative(folder, normalFolder)) {
        return "";
    }
    return normalFolder.empty() ? writablePath : writablePath + normalFolder + "/";
}

std::string CFileServerBridge::localFilePath(const std::string& writablePath, const std::string& folder,
                                             const std::string& fileName) {
    // The name comes from the server's list: it must stay inside its own folder, which must stay
    // inside the writable folder.
    std::string folderPath = localFolderPath(writablePath, folder);
    std::string normalName;
    if (folderPath.empty() || !engine::FileUtils::normalizeRelative(fileName, normalName) ||
        normalName.empty()) {
        return "";
    }
    return folderPath + normalName;
}

bool CFileServerBridge::isSafeEntry(const DownloadFileObject& file) {
    for (const std::string& folder : file.localFolders) {
        if (localFilePath("/", folder, file.fileName).empty()) {
            return false;
        }
    }
    return true;
}

void CFileServerBridge::refuseUnsafePendingFiles() {
    std::deque<DownloadFileObject*> kept;
    for (DownloadFileObject* file : _pendingFiles) {
        if (file->isSkipped || isSafeEntry(*file)) {
            kept.push_back(file);
        } else {
            engine::log("file-server bridge \"%s\": refused \"%s\", whose path leaves its folder",
                        _taskName.c_str(), file->fileName.c_str());
            _refusedFiles.push_back(file);
        }
    }
    _pendingFiles = std::move(kept);
}

void CFileServerBridge::startDownload() {
    std::weak_ptr<int> generation;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        generation = _generation;
        if (!startDownloadLocked()) {
            return;
        }
    }
    tellTaskCompleted(generation);
}

bool CFileServerBridge::startDownloadLocked() {
    // A paused task may have every remaining file in flight.
    bool hasFiles = !_pendingFiles.empty() || !_doneFiles.empty() || !_requestsByKey.empty();
    if (!_canStart || !hasFiles || _transport == nullptr) {
        GameStop::Stop("file-server bridge \"" + _taskName +
                       "\" cannot start: already running, without files or without a transport");
        return false;
    }
    refuseUnsafePendingFiles();
    _isPaused = false;
    _canStart = false;
    _isDownloaderBegunOnce = true;
    // Refused files are out of the task, so that the rest can complete it.
    _totalFileCount = static_cast<int32_t>(_pendingFiles.size() + _doneFiles.size() + _requestsByKey.size());
    if (_pendingFiles.empty() && _requestsByKey.empty()) {
        return isTaskDone();
    }
    createLocalFolders();
    bool started = startRequests();
    // Files still on their way complete the task when they arrive.
    return !started && _freeRequestSlots != 0 && isTaskDone();
}

void CFileServerBridge::createLocalFolders() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string writablePath = files->getWritablePath();
    for (const DownloadFileObject* file : _pendingFiles) {
        if (file->isSkipped) {
            continue;
        }
        for (const std::string& folder : file->localFolders) {
            _localFolderPaths.insert(localFolderPath(writablePath, folder));
        }
    }
    for (const std::string& path : _localFolderPaths) {
        files->createDirectory(path);
    }
}

bool CFileServerBridge::startRequests() {
    bool started = false;
    int attempts = 0;
    while (attempts < _maxRequests && !_pendingFiles.empty()) {
        DownloadFileObject* file = _pendingFiles.front();
        if (file->isSkipped) {
            _pendingFiles.pop_front();
            _doneFiles.push_back(file);
            continue;
        }
        if (_freeRequestSlots < 1) {
            break;
        }
        _pendingFiles.pop_front();
        --_freeRequestSlots;
        ++attempts;
        requestHttpGet(file);
        started = true;
    }
    return started;
}

void CFileServerBridge::pauseDownload() {
    std::lock_guard<std::mutex> lock(_mutex);
    _isPaused = true;
    _canStart = true;
}

void CFileServerBridge::stopDownload() {
    pauseDownload();
}

void CFileServerBridge::resumeDownload() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_isPaused) {
            GameStop::Stop("file-server bridge \"" + _taskName + "\" was resumed without a pause");
            return;
        }
    }
    startDownload();
}

void CFileServerBridge::getDownloadState(int& done, int& total) {
    std::lock_guard<std::mutex> lock(_mutex);
    done = static_cast<int>(_doneFiles.size());
    total = _totalFileCount;
}

bool CFileServerBridge::isCompleted() {
    std::lock_guard<std::mutex> lock(_mutex);
    return isTaskDone();
}

bool CFileServerBridge::isTaskDone() const {
    return _requestsByKey.empty() && static_cast<int32_t>(_doneFiles.size()) == _totalFileCount;
}

void CFileServerBridge::requestHttpGet(DownloadFileObject* file) {
    ++_requestsInFlight;
    const std::string key = requestKey(*file);
    if (_requestsByKey.count(key) != 0) {
        --_requestsInFlight;
        ++_freeRequestSlots;
        _pendingFiles.push_back(file);
        GameStop::Stop("file-server bridge \"" + _taskName + "\" has two requests for \"" + key + "\"");
        return;
    }
    _requestsByKey[key] = file;
    std::weak_ptr<int> generation = _generation;
    _transport->get(requestAddress(*file), key,
                    [this, generation, key](int statusCode, const std::string& body) {
                        // The bridge was reset or destroyed since the request left.
                        if (generation.expired()) {
                            return;
                        }
                        onRequestCompleted(key, statusCode, body);
                    });
}

void CFileServerBridge::onRequestCompleted(const std::string& key, int statusCode, const std::string& body) {
    constexpr int kHttpOk = 200;
    if (statusCode != kHttpOk) {
        addFailedFile(key);
        downloadNextFile(true);
        return;
    }
    DownloadFileObject* file = nullptr;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto found = _requestsByKey.find(key);
        if (found == _requestsByKey.end()) {
            GameStop::Stop("file-server bridge \"" + _taskName + "\" got an answer for unknown \"" + key +
                           "\"");
            return;
        }
        file = found->second;
    }
    if (!writeFile(*file, body)) {
        engine::log("file-server bridge \"%s\": \"%s\" could not be written; it is tried again",
                    _taskName.c_str(), file->fileName.c_str());
        addFailedFile(key);
        downloadNextFile(true);
        return;
    }
    std::weak_ptr<int> generation;
    std::string taskName;
    bool taskDone = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        --_requestsInFlight;
        _requestsByKey.erase(key);
        _doneFiles.push_back(file);
        downloadNextFileLocked();
        generation = _generation;
        taskName = _taskName;
        taskDone = isTaskDone();
    }
    // The delegate hears it with the lock released, so that it may call back into the bridge.
    if (_delegate != nullptr) {
        _delegate->fileDownloadIsCompleted(taskName, file);
    }
    if (taskDone && !generation.expired()) {
        tellTaskCompleted(generation);
    }
}

bool CFileServerBridge::writeFile(const DownloadFileObject& file, const std::string& body) const {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string writablePath = files->getWritablePath();
    for (const std::string& folder : file.localFolders) {
        const std::string path = localFilePath(writablePath, folder, file.fileName);
        if (path.empty()) {
            return false;
        }
        // The name may carry sub-folders of its own.
        files->createDirectory(path.substr(0, path.rfind('/')));
        if (!files->writeStringToFile(body, path)) {
            return false;
        }
    }
    return true;
}

void CFileServerBridge::addFailedFile(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    --_requestsInFlight;
    auto found = _requestsByKey.find(key);
    if (found == _requestsByKey.end()) {
        GameStop::Stop("file-server bridge \"" + _taskName + "\" lost the request \"" + key + "\"");
        return;
    }
    _pendingFiles.push_back(found->second);
    _requestsByKey.erase(found);
}

void CFileServerBridge::downloadNextFile(bool lock) {
    if (!lock) {
        downloadNextFileLocked();
        return;
    }
    std::lock_guard<std::mutex> guard(_mutex);
    downloadNextFileLocked();
}

void CFileServerBridge::downloadNextFileLocked() {
    if (_isPaused) {
        ++_freeRequestSlots;
        return;
    }
    while (!_pendingFiles.empty()) {
        DownloadFileObject* file = _pendingFiles.front();
        _pendingFiles.pop_front();
        if (file->isSkipped) {
            _doneFiles.push_back(file);
            continue;
        }
        // The answered request's slot passes on to this one.
        requestHttpGet(file);
        return;
    }
    ++_freeRequestSlots;
}

void CFileServerBridge::tellTaskCompleted(const std::weak_ptr<int>& generation) {
    // A delegate told of the last file may have reset or destroyed the bridge meanwhile; then the
    // task it completed no longer exists.
    if (generation.expired()) {
        return;
    }
    std::string taskName;
    FileServerTaskInfo* info = nullptr;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!isTaskDone()) {
            return;
        }
        taskName = _taskName;
        info = _taskInfo;
    }
    if (_delegate != nullptr) {
        _delegate->downloadTaskIsCompleted(taskName, info);
    }
}
