#pragma once

#include <QString>
#include <set>
#include <vector>

#include "ui/report/ReportCanvas.h"

struct RecordedText {
    QString text;
    ReportRect rect;
    int tenthsOfPoint = 0;
    QString face;
    unsigned format = 0;
};

// Keeps every text drawn on it, with its rectangle, size, face and flags. Font sizes listed
// in failingSizes cannot be made, as when a printer has no such font.
class RecordingCanvas : public ReportCanvas {
public:
    std::unique_ptr<ReportFont> CreatePointFont(int tenthsOfPoint, const QString& face) override {
        if (failingSizes.count(tenthsOfPoint)) return nullptr;
        return std::make_unique<Font>(tenthsOfPoint, face);
    }
    void DrawText(const ReportFont& font, const QString& text, const ReportRect& rect,
                  unsigned format) override {
        const auto& f = static_cast<const Font&>(font);
        texts.push_back({text, rect, f.tenths, f.face, format});
    }

    std::set<int> failingSizes;
    std::vector<RecordedText> texts;

private:
    struct Font : ReportFont {
        Font(int t, const QString& f) : tenths(t), face(f) {}
        int tenths;
        QString face;
    };
};
