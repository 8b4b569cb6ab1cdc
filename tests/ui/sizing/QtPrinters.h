#pragma once

#include <QRect>
#include <QString>
#include <ostream>

// Readable failure messages for Qt values; every file of the suite includes this, so that
// all of them print QString and QStringList the same way.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
