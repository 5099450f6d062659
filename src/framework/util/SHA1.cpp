/*
 * Computes SHA-1 by collecting bytes in a 64-byte block and folding each full block into five
 * running words. addBytes counts the length in bits as it goes, and getDigest adds the padding and
 * that length, processes the last block and writes the words out, high byte first.
 */
#include "framework/util/SHA1.h"

#include <cstdio>
#include <cstring>

SHA1::SHA1() : m_H{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u}, m_Block{} {}

unsigned SHA1::lrot(unsigned x, int n) {
    // n must be 1 to 31, since shifting a 32-bit value by 32 is undefined.
    return (x << n) | (x >> (32 - n));
}

void SHA1::storeBigEndianUint(unsigned char* buf, unsigned x) {
    buf[0] = static_cast<unsigned char>(x >> 24);
    buf[1] = static_cast<unsigned char>(x >> 16);
    buf[2] = static_cast<unsigned char>(x >> 8);
    buf[3] = static_cast<unsigned char>(x);
}

void SHA1::hexPrinter(unsigned char* buf, int n) {
    for (int i = 0; i < n; ++i) {
        std::printf(" %02x", buf[i]);
    }
}

void SHA1::process() {
    unsigned w[80];
    for (int i = 0; i < 16; ++i) {
        w[i] = (unsigned(m_Block[i * 4]) << 24) | (unsigned(m_Block[i * 4 + 1]) << 16) |
               (unsigned(m_Block[i * 4 + 2]) << 8) | unsigned(m_Block[i * 4 + 3]);
    }
    for (int i = 16; i < 80; ++i) {
        w[i] = lrot(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    }
    unsigned a = m_H[0], b = m_H[1], c = m_H[2], d = m_H[3], e = m_H[4];
    for (int i = 0; i < 80; ++i) {
        unsigned f, k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999u;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1u;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDCu;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6u;
        }
        unsigned t = lrot(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = lrot(b, 30);
        b = a;
        a = t;
    }
    m_H[0] += a;
    m_H[1] += b;
    m_H[2] += c;
    m_H[3] += d;
    m_H[4] += e;
    // An empty block lets addBytes start again at index 0 and lets getDigest pad a further block.
    m_BlockSize = 0;
}

void SHA1::addBytes(const unsigned char* data, int n) {
    for (int i = 0; i < n; ++i) {
        m_Block[m_BlockSize++] = data[i];
        m_Length += 8;
        if (m_BlockSize == 64) {
            process();
        }
    }
}

void SHA1::getDigest(unsigned char* out, int size) {
    if (size < 20) {
        return;
    }
    unsigned long long length = m_Length;
    m_Block[m_BlockSize++] = 0x80;
    // The length takes the last 8 bytes, so the marker must sit at index 55 or before. With 55
    // bytes waiting, the block size is now 56 and one block is enough; with 56 it is 57, and the
    // rest is zeroed and processed before a block of zeros and the length.
    if (m_BlockSize > 56) {
        std::memset(m_Block + m_BlockSize, 0, 64 - m_BlockSize);
        process();
    }
    std::memset(m_Block + m_BlockSize, 0, 56 - m_BlockSize);
    storeBigEndianUint(m_Block + 56, static_cast<unsigned>(length >> 32));
    storeBigEndianUint(m_Block + 60, static_cast<unsigned>(length));
    process();
    for (int i = 0; i < 5; ++i) {
        storeBigEndianUint(out + i * 4, m_H[i]);
    }
}
