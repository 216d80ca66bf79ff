/*
 * Moves the position, held between zero and the length, and lengthens the array for writing.
 */
#include "file/array_stream.h"

int CRvArrayStream::Seek(int64_t offset, ESeekOrigin origin) {
    m_Position = std::clamp<int64_t>(SeekTarget(offset, origin, m_Position, Length()), 0, Length());
    return 0;
}

void CRvArrayStream::Lengthen(int64_t roomNeeded) {
    // Rounds up to whole steps: if 70000 bytes are needed and 10 remain, two steps are added.
    const int64_t steps = (roomNeeded - Remaining() + GrowStep - 1) / GrowStep;
    m_Bytes.append(steps * GrowStep, '\0');
}
