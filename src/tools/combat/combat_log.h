// CCombatLog: the readable account of an engagement. One that nobody will read formats nothing.
#pragma once

#include "platform/code_page.h"
#include "platform/text_format.h"

enum class ELogging { Off, On };

class CCombatLog {
public:
    explicit CCombatLog(ELogging logging) : m_Enabled(logging == ELogging::On) {}

    template <class... Arguments>
    void Add(const char* format, const Arguments&... arguments) {
        if (m_Enabled)
            m_Text += Format(format, Shown(arguments)...);
    }

    void Repeat(QStringView text, int32_t count) {
        for (int32_t done = 0; m_Enabled && done < count; ++done)
            m_Text += text;
    }

    void Clear() { m_Text.clear(); }
    const QString& Text() const { return m_Text; }

private:
    // A name reads as it will once its table has been saved.
    static QString Shown(const QString& name) { return FromAnsi(ToAnsi(name)); }
    static int64_t Shown(int64_t number) { return number; }

    bool m_Enabled;
    QString m_Text;
};
