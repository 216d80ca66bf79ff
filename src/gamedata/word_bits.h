// Flag and trait columns: free text in which certain words stand for bits.
#pragma once

#include <QString>

#include <span>

// Sets bit i if word i occurs anywhere in the text, even inside a longer word: the game's tables rely on that.
inline uint32_t BitsOfWords(const QString& text, std::span<const char* const> words) {
    uint32_t bits = 0;
    for (size_t i = 0; i < words.size(); ++i)
        if (text.contains(QLatin1StringView(words[i])))
            bits |= 1U << i;
    return bits;
}
