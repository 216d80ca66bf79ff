#include "file/array_stream.h"

#include "platform/large_buffer.h"

void CRvArrayStream::Reserve(int64_t length) {
    ReserveLarge(m_Bytes, length + GrowStep);
}

int CRvArrayStream::Seek(int64_t offset, ESeekOrigin origin) {
    m_Position = std::clamp<int64_t>(SeekTarget(offset, origin, m_Position, Length()), 0, Length());
    return 0;
}

void CRvArrayStream::Lengthen(int64_t roomNeeded) {
    const int64_t steps = (roomNeeded - Remaining() + GrowStep - 1) / GrowStep;
    m_Bytes.append(steps * GrowStep, '\0');
}
