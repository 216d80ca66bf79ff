// CStream: a sequence of bytes with a position.
#pragma once

#include <cstdint>
#include <limits>

enum class ESeekOrigin { Start = 0, Current = 1, End = 2 };

class CStream {
public:
    virtual ~CStream() = default;

    // Both give the number of bytes transferred.
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    virtual int64_t Write(const void* buffer, int64_t count) = 0;

    // Gives 0 on success.
    virtual int Seek(int64_t offset, ESeekOrigin origin) = 0;
    virtual void Close() = 0;

protected:
    // The position that a seek aims at, before it is limited to the stream. Any other origin counts from the start.
    static int64_t SeekTarget(int64_t offset, ESeekOrigin origin, int64_t position, int64_t length) {
        const int64_t base = origin == ESeekOrigin::Current ? position : origin == ESeekOrigin::End ? length : 0;
        // The base is never negative, so only a sum beyond the largest number can overflow.
        return offset > std::numeric_limits<int64_t>::max() - base ? std::numeric_limits<int64_t>::max()
                                                                   : offset + base;
    }
};
