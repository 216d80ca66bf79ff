// The frame of a scenario file: a version, a flag byte, and a body that may be scrambled.
//
// A body can be a hundred megabytes long, so it passes through memory in chunks.
#pragma once

#include "file/array_stream.h"
#include "platform/safe_replace.h"

#include <span>

constexpr int32_t ScenarioFileVersion = 57;

// The first file version that holds a field. In older files the field is absent and keeps its default.
struct Since {
    int32_t Version;
};

// Scrambles the bytes that lie at an offset in the body, or unscrambles them.
void ScrambleBuffer(std::span<char> bytes, int64_t offset = 0);

// The unscrambled body of a file that is being read.
class CBodySource {
public:
    // Reads the head of a file of the given size. Throws CException if there is none, or if its version is too new.
    CBodySource(CStream& file, int64_t size);

    int32_t Version() const { return m_Version; }
    int64_t Remaining() const { return m_Unread + m_Chunk.Remaining(); }

    // Both throw CException if fewer bytes remain.
    void Read(void* buffer, int64_t count) {
        if (count <= m_Chunk.Remaining())
            m_Chunk.Read(buffer, count);
        else
            ReadAcrossChunks(static_cast<char*>(buffer), count);
    }
    void Skip(int64_t count);

private:
    void ReadAcrossChunks(char* buffer, int64_t count);
    void NextChunk(int64_t size);

    CStream& m_File;
    int64_t m_Unread;
    CRvArrayStream m_Chunk;
    int32_t m_Version = 0;
    bool m_Scrambled = false;
};

// Takes the body of a file that is being written.
class CBodySink {
public:
    // Writes the head.
    CBodySink(const ByteSink& file, bool scrambled);

    void Write(const void* buffer, int64_t count) {
        m_Chunk.Write(buffer, count);
        if (m_Chunk.Position() >= FullChunk)
            Flush();
    }

    // Must follow the last write.
    void Flush();

private:
    static constexpr int64_t FullChunk = 3 * CRvArrayStream::GrowStep;

    const ByteSink& m_File;
    bool m_Scrambled;
    CRvArrayStream m_Chunk;
    int64_t m_Flushed = 0;
};
