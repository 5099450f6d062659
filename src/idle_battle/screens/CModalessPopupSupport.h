#pragma once

// A popup that the hub creates once when it sets up and afterwards only opens and closes in place,
// never removing it from the scene. Owned by the scene graph, never deleted through this interface.
class CModalessPopupSupport {
public:
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool isOpened() = 0;

protected:
    CModalessPopupSupport() = default;
    CModalessPopupSupport(const CModalessPopupSupport&) = default;
    CModalessPopupSupport& operator=(const CModalessPopupSupport&) = default;
    ~CModalessPopupSupport() = default;
};
