#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Data is an owned buffer of bytes, as files are read into and written from. An empty buffer is
// "null": a read that failed and a file that is empty both give one.
class Data {
public:
    Data() = default;
    explicit Data(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)) {}
    Data(const uint8_t* bytes, size_t size) { copy(bytes, size); }

    const uint8_t* getBytes() const { return _bytes.data(); }
    uint8_t* getBytes() { return _bytes.data(); }
    size_t getSize() const { return _bytes.size(); }
    bool isNull() const { return _bytes.empty(); }
    std::string_view asStringView() const;
    const std::vector<uint8_t>& bytes() const { return _bytes; }

    void copy(const uint8_t* bytes, size_t size);
    void resize(size_t size) { _bytes.resize(size); }
    void clear() { _bytes.clear(); }
    bool operator==(const Data&) const = default;

private:
    std::vector<uint8_t> _bytes;
};

} // namespace engine
