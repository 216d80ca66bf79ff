/*
 * Reads and writes a four-byte version, a flag byte and a body that is XORed with a repeating
 * table when the flag is set. CBodySource fetches a chunk whenever a read or skip runs past the
 * current one, and unscrambles it on arrival. CBodySink gathers writes and scrambles them as they
 * are flushed. Both must keep the table in step with the position in the body, which starts after
 * the head.
 */
#include "scenario/format/container.h"

#include "file/exception.h"
#include "platform/text_format.h"

#include <QtEndian>

#include <array>

namespace {

// Stored scenarios depend on these values.
constexpr std::array<uint8_t, 100> ScrambleTable = {
    0x0B, 0x5F, 0x97, 0x9B, 0x05, 0x3A, 0x84, 0x53, 0xFB, 0x7B, 0x4B, 0xFC, 0xFA, 0x70, 0xA3, 0xD6, 0xE3,
    0x61, 0x06, 0xDE, 0xBD, 0x2B, 0x85, 0xEA, 0x9B, 0x60, 0x61, 0x66, 0xFB, 0x1C, 0xA8, 0xE2, 0xBA, 0x96,
    0xAF, 0x7D, 0x8C, 0x42, 0xD1, 0xA6, 0x9E, 0x24, 0x91, 0x25, 0x24, 0x62, 0x8F, 0xFF, 0x28, 0xD1, 0x97,
    0xF0, 0x6E, 0x83, 0xC4, 0x2E, 0x97, 0x6F, 0x5E, 0x94, 0x85, 0x84, 0x39, 0x3D, 0xFC, 0xE7, 0xDB, 0x48,
    0x66, 0xAC, 0x38, 0x6B, 0x73, 0x04, 0xA4, 0x76, 0x73, 0x06, 0xF1, 0x64, 0x0D, 0x9F, 0x58, 0x71, 0x85,
    0xC3, 0x0C, 0xB6, 0x78, 0x8D, 0x93, 0x06, 0x4E, 0x01, 0xFF, 0x4D, 0x5A, 0x5E, 0x5F, 0xA6};

// Whole rounds of the table, so that each chunk that is read begins one.
constexpr int64_t ReadChunkSize = 1000 * ScrambleTable.size();

} // namespace

void ScrambleBuffer(std::span<char> bytes, int64_t offset) {
    // Only the first run can begin inside the table. At offset 250, 120 bytes give phase 50: a run
    // of 50 bytes to the table's end, then 70 from its start.
    for (size_t phase = offset % ScrambleTable.size(); !bytes.empty(); phase = 0) {
        const std::span<char> run = bytes.first(std::min(ScrambleTable.size() - phase, bytes.size()));
        std::transform(run.begin(), run.end(), ScrambleTable.begin() + phase, run.begin(),
                       [](char byte, uint8_t key) { return static_cast<char>(byte ^ key); });
        bytes = bytes.subspan(run.size());
    }
}

CBodySource::CBodySource(CStream& file, int64_t size) : m_File(file), m_Unread(size) {
    // The head is a chunk of its own, five bytes long, so the body begins with a fresh chunk and a
    // fresh round of the table. It is read while m_Scrambled is still false, so it is taken as it
    // is.
    NextChunk(sizeof m_Version + 1);
    Read(&m_Version, sizeof m_Version);
    m_Version = qFromLittleEndian(m_Version);
    if (m_Version > ScenarioFileVersion)
        throw CException(__FILE__, "CBodySource", __LINE__,
                         Format("Unsupported version of the map file: %d", m_Version));
    uint8_t flag = 0;
    Read(&flag, 1);
    m_Scrambled = flag != 0;
}

void CBodySource::Skip(int64_t count) {
    // Skipped chunks are still read from the file, so a count beyond the end throws in NextChunk.
    while (count > m_Chunk.Remaining()) {
        count -= m_Chunk.Remaining();
        NextChunk(ReadChunkSize);
    }
    m_Chunk.Seek(count, ESeekOrigin::Current);
}

void CBodySource::ReadAcrossChunks(char* buffer, int64_t count) {
    for (int64_t done = m_Chunk.Read(buffer, count); done < count; done += m_Chunk.Read(buffer + done, count - done))
        NextChunk(ReadChunkSize);
}

void CBodySource::NextChunk(int64_t size) {
    // The last chunk is as short as what is left. An empty one has to throw, or the loops that
    // call this would never end.
    QByteArray bytes(std::min(size, m_Unread), Qt::Uninitialized);
    if (bytes.isEmpty() || m_File.Read(bytes.data(), bytes.size()) != bytes.size())
        throw CException(__FILE__, "CBodySource", __LINE__, "The map file ends early.");
    m_Unread -= bytes.size();
    if (m_Scrambled)
        ScrambleBuffer(bytes);
    m_Chunk = CRvArrayStream(std::move(bytes));
}

CBodySink::CBodySink(const ByteSink& file, bool scrambled) : m_File(file), m_Scrambled(scrambled) {
    QByteArray head(sizeof ScenarioFileVersion, Qt::Uninitialized);
    // The head goes straight to the file and not through m_Chunk, so it stays unscrambled and
    // m_Flushed counts body bytes only.
    qToLittleEndian(ScenarioFileVersion, head.data());
    m_File(head.append(static_cast<char>(scrambled)));
}

void CBodySink::Flush() {
    const std::span<char> bytes(m_Chunk.Data(), m_Chunk.Position());
    // A flush can have any length, so the table must resume where the last one stopped. This needs
    // the count from before this flush is added.
    if (m_Scrambled)
        ScrambleBuffer(bytes, m_Flushed);
    m_File(QByteArrayView(bytes.data(), std::ssize(bytes)));
    m_Flushed += std::ssize(bytes);
    m_Chunk.Seek(0, ESeekOrigin::Start);
}
