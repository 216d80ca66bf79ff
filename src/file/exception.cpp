/*
 * Records where a failure was raised, with the folders cut off the source path.
 */
#include "file/exception.h"

#include <string_view>

// Without a separator the search gives npos, and adding 1 wraps to 0, so the whole path is kept.
CException::CException(const char* sourcePath, const char* function, int line, const QString& message)
    : SourceFile(sourcePath + (std::string_view(sourcePath).find_last_of("/\\") + 1)), Function(function), Line(line),
      m_Message(message.toUtf8()) {}
