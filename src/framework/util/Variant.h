#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"
#include "framework/math/matrix44.h"
#include "framework/util/Array.h"
#include "framework/util/Blob.h"
#include "framework/util/String.h"

namespace Core {
class RefCount;
}

namespace Util {

// A tagged value: the arguments of scene messages and the named arguments handed to layers. Small values
// live in the variant itself; strings, matrices, blobs, shared objects and arrays live on the heap and
// are owned by it. A plain object pointer (VoidPtr) is only carried: its owner keeps it alive. Every
// variant also carries a string of its own that travels with the value through copies.
class Variant {
public:
    enum Type {
        Void = 0,
        Int = 1,
        Int64 = 2,
        Float = 3,
        Long = 4,
        Bool = 5,
        Float2 = 6,
        Float3 = 7,
        Float4 = 8,
        String = 9,
        Matrix44 = 10,
        Blob = 11,
        Object = 12,
        IntArray = 13,
        FloatArray = 14,
        BoolArray = 15,
        Float4Array = 16,
        StringArray = 17,
        Matrix44Array = 18,
        BlobArray = 19,
        VoidPtr = 22,
    };

    Variant() = default;
    Variant(const Variant& other);
    Variant& operator=(const Variant& other);
    ~Variant();

    Variant(int value) { SetInt(value); }
    Variant(float value) { SetFloat(value); }
    Variant(bool value) { SetBool(value); }
    Variant(const Math::float2& value) { SetFloat2(value); }
    Variant(const Math::float3& value) { SetFloat3(value); }
    Variant(const Math::float4& value) { SetFloat4(value); }
    Variant(const char* value) { SetString(value); }
    Variant(const std::string& value) { SetString(value); }
    Variant(const Util::String& value) { SetString(value.AsStdString()); }
    Variant(const Math::matrix44& value) { SetMatrix44(value); }
    Variant(const Util::Blob& value) { SetBlob(value); }
    Variant(const std::shared_ptr<Core::RefCount>& value) { SetObject(value); }
    Variant(const Array<int>& value) { SetIntArray(value); }
    Variant(void* value) { SetVoidPtr(value); }

    Variant& operator=(const char* text);

    // Copies type, attached string and value; the variant must hold no payload (Delete first).
    void Copy(const Variant& source);
    // Frees the payload and makes the variant void; the attached string stays.
    void Delete();

    Type GetType() const { return m_Type; }
    bool IsVoid() const { return m_Type == Void; }
    const Util::String& GetAttachedString() const { return m_Attached; }
    void SetAttachedString(const Util::String& text) { m_Attached = text; }

    void SetInt(int value);
    void SetInt64(int64_t value);
    void SetFloat(float value);
    void SetLong(long value);
    void SetBool(bool value);
    void SetFloat2(const Math::float2& value);
    void SetFloat3(const Math::float3& value);
    void SetFloat4(const Math::float4& value);
    void SetString(const std::string& value);
    void SetString(const char* value);
    void SetMatrix44(const Math::matrix44& value);
    void SetBlob(const Util::Blob& value);
    void SetObject(const std::shared_ptr<Core::RefCount>& value);
    void SetIntArray(const Array<int>& value);
    void SetFloatArray(const Array<float>& value);
    void SetBoolArray(const Array<bool>& value);
    void SetFloat4Array(const Array<Math::float4>& value);
    void SetStringArray(const Array<Util::String>& value);
    void SetMatrix44Array(const Array<Math::matrix44>& value);
    void SetBlobArray(const Array<Util::Blob>& value);
    void SetVoidPtr(void* value);

    // A getter asked for a type the variant does not hold gives that type's empty value.
    int GetInt() const;
    int64_t GetInt64() const;
    float GetFloat() const;
    long GetLong() const;
    bool GetBool() const;
    Math::float2 GetFloat2() const;
    Math::float3 GetFloat3() const;
    Math::float4 GetFloat4() const;
    const std::string& GetString() const;
    const Math::matrix44& GetMatrix44() const;
    const Util::Blob& GetBlob() const;
    std::shared_ptr<Core::RefCount> GetObject() const;
    const Array<int>& GetIntArray() const;
    const Array<float>& GetFloatArray() const;
    const Array<bool>& GetBoolArray() const;
    const Array<Math::float4>& GetFloat4Array() const;
    const Array<Util::String>& GetStringArray() const;
    const Array<Math::matrix44>& GetMatrix44Array() const;
    const Array<Util::Blob>& GetBlobArray() const;
    void* GetVoidPtr() const;

    // The raw value words (for inspection of how small values are stored).
    uint32_t ValueWord(int i) const { return m_Value.words[i]; }

private:
    union Value {
        int32_t i;
        int64_t i64;
        float f;
        long l;
        bool b;
        float f4[4];
        uint32_t words[4];
        void* ptr;
    };

    template <class T> T* Payload() const { return static_cast<T*>(m_Value.ptr); }
    void Reset(Type type);

    Type m_Type = Void;
    Util::String m_Attached;
    Value m_Value{.words = {0, 0, 0, 0}};
};

} // namespace Util
