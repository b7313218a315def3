// The program's texts between the logic (std::string, UTF-8) and the
// windows (QString).
#pragma once

#include <QString>
#include <string>

namespace solidor {

inline QString Q(const std::string& t) { return QString::fromStdString(t); }
inline std::string S(const QString& t) { return t.toStdString(); }

}  // namespace solidor
