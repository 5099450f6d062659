#pragma once

namespace Util {

// A key with its value. Pairs compare by key only, which is what keeps sorted arrays of them searchable.
template <class K, class V> class KeyValuePair {
public:
    KeyValuePair() = default;
    KeyValuePair(const K& key, const V& value) : m_Key(key), m_Value(value) {}
    explicit KeyValuePair(const K& key) : m_Key(key), m_Value() {}

    const K& Key() const { return m_Key; }
    V& Value() { return m_Value; }
    const V& Value() const { return m_Value; }

    bool operator==(const KeyValuePair& other) const { return m_Key == other.m_Key; }
    bool operator!=(const KeyValuePair& other) const { return m_Key != other.m_Key; }
    bool operator<(const KeyValuePair& other) const { return m_Key < other.m_Key; }
    bool operator>(const KeyValuePair& other) const { return other.m_Key < m_Key; }

private:
    K m_Key{};
    V m_Value{};
};

} // namespace Util
