/*
 * Carries file names between raw bytes and QString and back: the bytes 61 FF become 'a' and
 * U+DCFF, and return as 61 FF, while the display form gives up that way back.
 */
#include "platform/qt/FileNames.h"

#include "platform/core/Utf8.h"

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The range alone proves nothing: U+1F480 is stored as D83D DC80, so callers also check that no
// high surrogate comes before.
bool IsEscapedByte(QChar c) {
    return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
}

}  // namespace

QString FileNameFromBytes(std::string_view bytes) {
    QString name;
    name.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t run = 0;
        // Gathers the longest valid stretch so that it is decoded in one call; run stays 0 when
        // the byte at i is itself invalid.
        while (i + run < bytes.size()) {
            const std::size_t length = Utf8SequenceLength(bytes.substr(i + run));
            if (length == 0) break;
            run += length;
        }
        name += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(run));
        i += run;
        if (i < bytes.size()) {
            name +=
                QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i])));
            ++i;
        }
    }
    return name;
}

std::string FileNameBytes(const QString& name) {
    std::string bytes;
    qsizetype start = 0;
    // One step past the end flushes the last stretch, which no escaped byte closes.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        // A lone escaped byte: not the second half of a surrogate pair.
        const bool escaped =
            i < name.size() && IsEscapedByte(name[i]) && !(i > 0 && name[i - 1].isHighSurrogate());
        if (i < name.size() && !escaped) continue;
        bytes += name.mid(start, i - start).toStdString();
        if (escaped) bytes += static_cast<char>(name[i].unicode() - kEscapeBase);
        start = i + 1;
    }
    return bytes;
}

QString ShownFileName(const QString& name) {
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (IsEscapedByte(shown[i]) && !(i > 0 && shown[i - 1].isHighSurrogate()))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}
