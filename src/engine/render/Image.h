#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A decoded picture in memory: four bytes a pixel in the order red, green, blue, alpha, rows from the
// top. The bytes are exactly what the file holds (no premultiplication); a fully transparent pixel is
// four zeros whatever colour the file stored under it. A missing or malformed file leaves the image
// empty and gives one error message that names the file.
class Image {
public:
    bool initWithImageFile(const std::string& path);
    // `name` only labels error messages.
    bool initWithImageData(const uint8_t* data, size_t size, const std::string& name);
    bool initWithRawData(const uint8_t* rgba, int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool isEmpty() const { return _pixels.empty(); }
    const std::vector<uint8_t>& getData() const { return _pixels; }
    std::vector<uint8_t>& getData() { return _pixels; }
    const std::string& getError() const { return _error; }

    // The four bytes of one pixel (x from the left, y from the top); zeros outside the picture.
    uint32_t getPixel(int x, int y) const;

    // Writes the picture as a PNG file; false (with getError) when it can't.
    bool saveToFile(const std::string& path) const;

private:
    bool fail(const std::string& message);
    // A fully transparent pixel becomes four zeros.
    void clearTransparent();

    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
    mutable std::string _error;
};

} // namespace engine
