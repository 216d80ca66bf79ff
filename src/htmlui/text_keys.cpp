#include "htmlui/text_keys.h"

#include "core/string_table.h"

#include <algorithm>

namespace {

constexpr qsizetype MaxKeyLength = 256;
constexpr qsizetype MaxDepth = 16;
constexpr qsizetype MaxInsertedBytes = 1 << 20;

bool IsKeyByte(char byte) {
    return byte == '_' || (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// A run of key bytes longer than any key is none, rather than a key that it begins with.
QByteArray KeyAt(const QByteArray& text, qsizetype start) {
    const QByteArray rest = text.mid(start, MaxKeyLength + 1);
    const qsizetype length = std::ranges::find_if_not(rest, IsKeyByte) - rest.begin();
    return length > MaxKeyLength ? QByteArray() : rest.left(length);
}

class CKeyExpander {
public:
    explicit CKeyExpander(const CStringTable& texts) : m_Texts(texts) {}

    void Append(const QByteArray& text, qsizetype searchFrom) {
        qsizetype done = 0;
        for (qsizetype at = text.indexOf("IDS_", searchFrom); at >= 0;
             at = text.indexOf("IDS_", std::max(done, at + 1))) {
            const QByteArray key = KeyAt(text, at);
            if (const QByteArray replacement = TextOf(key); !replacement.isEmpty()) {
                Result += text.sliced(done, at - done);
                Insert(key, replacement);
                done = at + key.size();
            }
        }
        Result += text.sliced(done);
    }

    QByteArray Result;

private:
    // Empty if the key is to stay as it is.
    QByteArray TextOf(const QByteArray& key) const {
        if (m_OpenKeys.contains(key) || m_OpenKeys.size() >= MaxDepth || m_InsertedBytes >= MaxInsertedBytes)
            return {};
        return m_Texts.Lookup(QString::fromLatin1(key)).toUtf8();
    }

    // A text that begins with a key is taken as it stands, so a key may be its own text.
    void Insert(const QByteArray& key, const QByteArray& text) {
        m_InsertedBytes += text.size();
        m_OpenKeys.push_back(key);
        Append(text, /*searchFrom=*/1);
        m_OpenKeys.pop_back();
    }

    const CStringTable& m_Texts;
    QByteArrayList m_OpenKeys;
    qsizetype m_InsertedBytes = 0;
};

} // namespace

QByteArray ReplaceTextKeys(const QByteArray& page, const CStringTable& texts) {
    CKeyExpander expander(texts);
    expander.Append(page, /*searchFrom=*/0);
    return expander.Result;
}
