// CRvArrayStream: a stream in memory, in which a scenario file is put together or taken apart.
#pragma once

#include "file/stream.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

class CRvArrayStream final : public CStream {
public:
    // Writing lengthens the array in whole steps of zeros, so the position tells how much was written.
    static constexpr int64_t GrowStep = 65536;

    CRvArrayStream() = default;
    explicit CRvArrayStream(QByteArray bytes) : m_Bytes(std::move(bytes)) {}

    // Reads what remains if that is less than `count`.
    int64_t Read(void* buffer, int64_t count) override {
        count = std::clamp<int64_t>(count, 0, Remaining());
        if (count > 0)
            std::memcpy(buffer, m_Bytes.constData() + m_Position, count);
        m_Position += count;
        return count;
    }

    int64_t Write(const void* buffer, int64_t count) override {
        if (count < 1)
            return 0;
        if (count > Remaining())
            Lengthen(count);
        std::memcpy(Data() + m_Position, buffer, count);
        m_Position += count;
        return count;
    }

    int Seek(int64_t offset, ESeekOrigin origin) override;
    void Close() override {}

    char* Data() { return m_Bytes.data(); }
    int64_t Length() const { return m_Bytes.size(); }
    int64_t Position() const { return m_Position; }
    int64_t Remaining() const { return Length() - m_Position; }

private:
    void Lengthen(int64_t roomNeeded);

    QByteArray m_Bytes;
    int64_t m_Position = 0;
};
