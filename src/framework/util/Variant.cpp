/*
 * Stores one value of a changing type behind the tag m_Type, which decides how the bytes of
 * m_Value are read, copied and freed. Setters go through Reset, which frees the old payload before
 * the new tag and value are written; only a string set over a string skips it. Getters check the
 * tag before they touch the value. Payload casts the stored pointer without a check of its own, so
 * tag and pointer must match. A type kept on the heap therefore needs a case in both Copy and
 * Delete, with the C++ type its setter creates.
 */
#include "framework/util/Variant.h"

#include <cstring>

#include "framework/core/Log.h"

namespace Util {

// The member initialisers have already made this variant void and zeroed, which meets Copy's need
// for a target without a payload.
Variant::Variant(const Variant& other) {
    Copy(other);
}

Variant& Variant::operator=(const Variant& other) {
    // Without this test a self-assignment would free the payload in Delete and leave nothing to
    // copy.
    if (this != &other) {
        Delete();
        Copy(other);
    }
    return *this;
}

Variant::~Variant() {
    Delete();
}

// Changes the value only: unlike assignment from another Variant, the attached string stays as it
// was.
Variant& Variant::operator=(const char* text) {
    SetString(text);
    return *this;
}

// Heap payloads are cloned with new, so each variant frees its own object and the two can change
// independently afterwards.
void Variant::Copy(const Variant& source) {
    if (this == &source) {
        return;
    }
    m_Type = source.m_Type;
    m_Attached = source.m_Attached;
    const Value& v = source.m_Value;
    switch (source.m_Type) {
    case Void:
        break;
    case Int:
    case Float:
        // Int and Float share a case because the raw 32 bits are moved without conversion: 1.0f
        // travels as the word 0x3F800000.
        m_Value.words[0] = v.words[0];
        break;
    case Int64:
    case Long:
    case VoidPtr:
        // Eight bytes: 64-bit ints, longs and pointers are copied whole.
        std::memcpy(&m_Value, &v, 8);
        break;
    case Bool:
        m_Value.b = v.b;
        break;
    case Float2:
        m_Value.words[0] = v.words[0];
        m_Value.words[1] = v.words[1];
        // The unused words are cleared, so ValueWord reads them as zero: (1, 2) gives 0x3F800000,
        // 0x40000000, 0, 0.
        m_Value.words[2] = 0;
        m_Value.words[3] = 0;
        break;
    case Float3:
        m_Value.words[0] = v.words[0];
        m_Value.words[1] = v.words[1];
        m_Value.words[2] = v.words[2];
        m_Value.words[3] = 0;
        break;
    case Float4:
        std::memcpy(m_Value.words, v.words, sizeof(m_Value.words));
        break;
    case String:
        m_Value.ptr = new std::string(*source.Payload<std::string>());
        break;
    case Matrix44:
        m_Value.ptr = new Math::matrix44(*source.Payload<Math::matrix44>());
        break;
    case Blob:
        // Inside the class the enumerator Blob hides the type of that name, so the type has to be
        // written Util::Blob.
        m_Value.ptr = new Util::Blob(*source.Payload<Util::Blob>());
        break;
    case Object:
        // Only the shared_ptr is cloned: both variants then point to the same object and each
        // counts as one of its owners.
        m_Value.ptr = new std::shared_ptr<Core::RefCount>(*source.Payload<std::shared_ptr<Core::RefCount>>());
        break;
    case IntArray:
        m_Value.ptr = new Array<int>(*source.Payload<Array<int>>());
        break;
    case FloatArray:
        m_Value.ptr = new Array<float>(*source.Payload<Array<float>>());
        break;
    case BoolArray:
        m_Value.ptr = new Array<bool>(*source.Payload<Array<bool>>());
        break;
    case Float4Array:
        m_Value.ptr = new Array<Math::float4>(*source.Payload<Array<Math::float4>>());
        break;
    case StringArray:
        // The elements here are Util::String, while a single String payload is a std::string; the
        // cast in Payload must use the right one.
        m_Value.ptr = new Array<Util::String>(*source.Payload<Array<Util::String>>());
        break;
    case Matrix44Array:
        m_Value.ptr = new Array<Math::matrix44>(*source.Payload<Array<Math::matrix44>>());
        break;
    case BlobArray:
        m_Value.ptr = new Array<Util::Blob>(*source.Payload<Array<Util::Blob>>());
        break;
    default:
        g_error("Variant::Copy(): invalid m_Type!");
        break;
    }
}

// Each case deletes through the type that was created, because m_Value.ptr is a void pointer and
// carries no type of its own.
void Variant::Delete() {
    switch (m_Type) {
    case String:
        delete Payload<std::string>();
        break;
    case Matrix44:
        delete Payload<Math::matrix44>();
        break;
    case Blob:
        delete Payload<Util::Blob>();
        break;
    case Object:
        delete Payload<std::shared_ptr<Core::RefCount>>();
        break;
    case IntArray:
        delete Payload<Array<int>>();
        break;
    case FloatArray:
        delete Payload<Array<float>>();
        break;
    case BoolArray:
        delete Payload<Array<bool>>();
        break;
    case Float4Array:
        delete Payload<Array<Math::float4>>();
        break;
    case StringArray:
        delete Payload<Array<Util::String>>();
        break;
    case Matrix44Array:
        delete Payload<Array<Math::matrix44>>();
        break;
    case BlobArray:
        delete Payload<Array<Util::Blob>>();
        break;
    // Small values need no freeing, and a VoidPtr lands here too, so the object it points to is
    // left alone.
    default:
        break;
    }
    // Clearing the value and the tag together drops the stale pointer and makes a second Delete do
    // nothing harmful.
    std::memset(&m_Value, 0, sizeof(m_Value));
    m_Type = Void;
}

// Leaves the value all zero under the new tag. For a heap type the pointer is null at this point,
// so the setter has to store its object before a getter, Copy or Delete runs.
void Variant::Reset(Type type) {
    Delete();
    m_Type = type;
}

void Variant::SetInt(int value) {
    Reset(Int);
    m_Value.i = value;
}

void Variant::SetInt64(int64_t value) {
    Reset(Int64);
    m_Value.i64 = value;
}

void Variant::SetFloat(float value) {
    Reset(Float);
    m_Value.f = value;
}

void Variant::SetLong(long value) {
    Reset(Long);
    m_Value.l = value;
}

void Variant::SetBool(bool value) {
    Reset(Bool);
    m_Value.b = value;
}

void Variant::SetFloat2(const Math::float2& value) {
    Reset(Float2);
    // Words 2 and 3 are not written because Reset has just zeroed them.
    m_Value.f4[0] = value.x;
    m_Value.f4[1] = value.y;
}

void Variant::SetFloat3(const Math::float3& value) {
    Reset(Float3);
    m_Value.f4[0] = value.x;
    m_Value.f4[1] = value.y;
    m_Value.f4[2] = value.z;
}

void Variant::SetFloat4(const Math::float4& value) {
    Reset(Float4);
    m_Value.f4[0] = value.x;
    m_Value.f4[1] = value.y;
    m_Value.f4[2] = value.z;
    m_Value.f4[3] = value.w;
}

void Variant::SetString(const std::string& value) {
    // Assigning in place reuses the heap string, so a reference obtained earlier from GetString
    // stays valid and shows the new text.
    if (m_Type == String) {
        *Payload<std::string>() = value;
        return;
    }
    Reset(String);
    m_Value.ptr = new std::string(value);
}

// Null becomes an empty string, and the variant is then of type String, not Void. The text is
// copied into a temporary first, so it may point into the string this variant already holds.
void Variant::SetString(const char* value) {
    SetString(std::string(value ? value : ""));
}

void Variant::SetMatrix44(const Math::matrix44& value) {
    Reset(Matrix44);
    m_Value.ptr = new Math::matrix44(value);
}

void Variant::SetBlob(const Util::Blob& value) {
    Reset(Blob);
    m_Value.ptr = new Util::Blob(value);
}

// The variant becomes one more owner of the object. A null pointer is stored as well and still
// gives the type Object.
void Variant::SetObject(const std::shared_ptr<Core::RefCount>& value) {
    Reset(Object);
    m_Value.ptr = new std::shared_ptr<Core::RefCount>(value);
}

void Variant::SetIntArray(const Array<int>& value) {
    Reset(IntArray);
    m_Value.ptr = new Array<int>(value);
}

void Variant::SetFloatArray(const Array<float>& value) {
    Reset(FloatArray);
    m_Value.ptr = new Array<float>(value);
}

void Variant::SetBoolArray(const Array<bool>& value) {
    Reset(BoolArray);
    m_Value.ptr = new Array<bool>(value);
}

void Variant::SetFloat4Array(const Array<Math::float4>& value) {
    Reset(Float4Array);
    m_Value.ptr = new Array<Math::float4>(value);
}

void Variant::SetStringArray(const Array<Util::String>& value) {
    Reset(StringArray);
    m_Value.ptr = new Array<Util::String>(value);
}

void Variant::SetMatrix44Array(const Array<Math::matrix44>& value) {
    Reset(Matrix44Array);
    m_Value.ptr = new Array<Math::matrix44>(value);
}

void Variant::SetBlobArray(const Array<Util::Blob>& value) {
    Reset(BlobArray);
    m_Value.ptr = new Array<Util::Blob>(value);
}

// The address goes straight into the union with no heap copy, so it must stay valid for as long as
// someone reads it from here.
void Variant::SetVoidPtr(void* value) {
    Reset(VoidPtr);
    m_Value.ptr = value;
}

// No getter converts between types: a variant holding Int 5 gives 0.0f from GetFloat and 0 from
// GetInt64. Use GetType to tell a stored zero from a type that does not match.
int Variant::GetInt() const {
    return m_Type == Int ? m_Value.i : 0;
}

int64_t Variant::GetInt64() const {
    return m_Type == Int64 ? m_Value.i64 : 0;
}

float Variant::GetFloat() const {
    return m_Type == Float ? m_Value.f : 0.0f;
}

long Variant::GetLong() const {
    return m_Type == Long ? m_Value.l : 0;
}

bool Variant::GetBool() const {
    return m_Type == Bool ? m_Value.b : false;
}

Math::float2 Variant::GetFloat2() const {
    return m_Type == Float2 ? Math::float2(m_Value.f4[0], m_Value.f4[1]) : Math::float2();
}

Math::float3 Variant::GetFloat3() const {
    return m_Type == Float3 ? Math::float3(m_Value.f4[0], m_Value.f4[1], m_Value.f4[2]) : Math::float3();
}

Math::float4 Variant::GetFloat4() const {
    return m_Type == Float4 ? Math::float4(m_Value.f4[0], m_Value.f4[1], m_Value.f4[2], m_Value.f4[3])
                            : Math::float4();
}

namespace {

// One constant per type, built on first use and kept until the program ends, so the getters that
// return references have something lasting to refer to when the tag does not match.
template <class T> const T& EmptyValue() {
    static const T empty{};
    return empty;
}

} // namespace

// The reference points into the payload, so it must not be used after the variant is destroyed,
// deleted or given another type.
const std::string& Variant::GetString() const {
    return m_Type == String ? *Payload<std::string>() : EmptyValue<std::string>();
}

const Math::matrix44& Variant::GetMatrix44() const {
    return m_Type == Matrix44 ? *Payload<Math::matrix44>() : EmptyValue<Math::matrix44>();
}

const Util::Blob& Variant::GetBlob() const {
    return m_Type == Blob ? *Payload<Util::Blob>() : EmptyValue<Util::Blob>();
}

// Returned by value, so the caller shares ownership and the object survives a later change of the
// variant.
std::shared_ptr<Core::RefCount> Variant::GetObject() const {
    return m_Type == Object ? *Payload<std::shared_ptr<Core::RefCount>>() : nullptr;
}

// Unlike a string, an array is replaced by a new heap object on every set, so references from the
// array getters end with the next setter call.
const Array<int>& Variant::GetIntArray() const {
    return m_Type == IntArray ? *Payload<Array<int>>() : EmptyValue<Array<int>>();
}

const Array<float>& Variant::GetFloatArray() const {
    return m_Type == FloatArray ? *Payload<Array<float>>() : EmptyValue<Array<float>>();
}

const Array<bool>& Variant::GetBoolArray() const {
    return m_Type == BoolArray ? *Payload<Array<bool>>() : EmptyValue<Array<bool>>();
}

const Array<Math::float4>& Variant::GetFloat4Array() const {
    return m_Type == Float4Array ? *Payload<Array<Math::float4>>() : EmptyValue<Array<Math::float4>>();
}

const Array<Util::String>& Variant::GetStringArray() const {
    return m_Type == StringArray ? *Payload<Array<Util::String>>() : EmptyValue<Array<Util::String>>();
}

const Array<Math::matrix44>& Variant::GetMatrix44Array() const {
    return m_Type == Matrix44Array ? *Payload<Array<Math::matrix44>>() : EmptyValue<Array<Math::matrix44>>();
}

const Array<Util::Blob>& Variant::GetBlobArray() const {
    return m_Type == BlobArray ? *Payload<Array<Util::Blob>>() : EmptyValue<Array<Util::Blob>>();
}

void* Variant::GetVoidPtr() const {
    return m_Type == VoidPtr ? m_Value.ptr : nullptr;
}

} // namespace Util
