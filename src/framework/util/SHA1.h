#pragma once

// The SHA-1 message digest: add bytes in any number of pieces, then take the 20-byte digest once.
class SHA1 {
public:
    SHA1();

    void addBytes(const unsigned char* data, int n);
    // Writes the digest when out holds at least 20 bytes; the object is finished afterwards.
    void getDigest(unsigned char* out, int size);

    static unsigned lrot(unsigned x, int n);
    static void storeBigEndianUint(unsigned char* buf, unsigned x);
    static void hexPrinter(unsigned char* buf, int n);

private:
    void process();

    unsigned m_H[5];
    unsigned char m_Block[64];
    int m_BlockSize = 0;
    unsigned long long m_Length = 0;
};
