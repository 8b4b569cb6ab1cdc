/*
 * Runs the chart subcommand in a temporary folder and compares the files it writes with a chart
 * built inside the test. Expected positions come from the same engine and layout calls
 * (BuildCharacteristicChart, then LayOutChart), so the tests compute where the dot belongs instead
 * of holding fixed pixels. An SVG is read back as a flat list of texts and shape centres, a PNG is
 * probed at one pixel, and a PDF is known by its first bytes. The layout has to be measured at the
 * size of the picture under test, or the points will not line up.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>

#include "engine/CharacteristicChart.h"
#include "tests/support/RunCli.h"
#include "ui/chart/ChartDrawing.h"
#include "ui/chart/PainterChartCanvas.h"

namespace {

// The chart of the default duty (10 kPa, 1 dm3/s) as quelm-cli builds it.
CharacteristicChart DefaultDutyChart(std::vector<SizingResult>& rows, int chosenSize) {
    SizingInput input;
    PrepareSizingInput(input);
    rows = SizingResults(input, "no-such-folder");
    ChartRequest request;
    request.kv = input.kv;
    // The request holds a bare pointer into the caller's vector. The rows therefore outlive this
    // function, and the tests look up openings in them afterwards.
    request.rows = rows.data();
    request.rowCount = rows.size();
    request.chosenSize = chosenSize;
    CharacteristicChart chart;
    BuildCharacteristicChart(request, chart);
    return chart;
}

// Where a chart of `size` pixels puts its plot, measured with an SVG painter's fonts.
ChartGeometry SvgGeometry(const CharacteristicChart& chart, QSize size) {
    // Nothing is drawn here: the generator and its memory buffer only give the painter a device to
    // measure with. The painter is declared after both, so it ends while they still exist.
    QSvgGenerator generator;
    QByteArray sink;
    QBuffer buffer(&sink);
    generator.setOutputDevice(&buffer);
    generator.setResolution(96);
    generator.setSize(size);
    QPainter painter(&generator);
    PainterChartCanvas canvas(painter);
    return LayOutChart(canvas, chart, QRectF(QPointF(0, 0), QSizeF(size)));
}

// For a shape, the text field holds the word "circle" or "path" and the weight stays empty; that
// is how the tests tell a dot from a label.
struct SvgMark {
    QString fill;    // of the enclosing group
    QString weight;  // font weight of a text
    QString text;    // a text's content
    QPointF at;      // a text's position, or a marker's centre
};

// The texts, and the centres of the filled shapes (circles and closed paths), of an SVG.
std::vector<SvgMark> ReadSvg(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<SvgMark> marks;
    // The fill of the latest g start tag; end tags do not restore an outer one. This suits
    // QSvgGenerator, which closes the group and opens a new one whenever the painter's state
    // changes.
    QString groupFill;
    while (!xml.atEnd()) {
        // A parse error also makes atEnd() true, so a broken file ends the loop with the marks
        // found so far.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"g") {
            groupFill = a.value(QLatin1String("fill")).toString();
        } else if (xml.name() == u"text") {
            // A text carries its own fill, so the group's fill is not used for it.
            SvgMark mark{a.value(QLatin1String("fill")).toString(),
                         a.value(QLatin1String("font-weight")).toString(),
                         {},
                         QPointF(a.value(QLatin1String("x")).toDouble(),
                                 a.value(QLatin1String("y")).toDouble())};
            // Moves the reader on to the closing tag, so the next readNext() continues after this
            // text.
            mark.text = xml.readElementText();
            marks.push_back(mark);
        } else if (xml.name() == u"circle") {
            marks.push_back({groupFill,
                             {},
                             QStringLiteral("circle"),
                             QPointF(a.value(QLatin1String("cx")).toDouble(),
                                     a.value(QLatin1String("cy")).toDouble())});
        } else if (xml.name() == u"path" && groupFill != u"none") {
            // "M x,y L x,y ... L x,y" closing on its start: the centre of its corners.
            QString d = a.value(QLatin1String("d")).toString();
            d.replace(u'M', u' ').replace(u'L', u' ');
            const QStringList points = d.split(u' ', Qt::SkipEmptyParts);
            // A closed triangle already needs four points, its three corners and the start again.
            // Anything shorter is a plain line and no marker.
            if (points.size() < 4) continue;
            QPointF sum;
            // The last point repeats the first and is left out, or that corner would count twice.
            // For "M0,0 L6,0 L0,6 L0,0" the first three points add up to (6,6), and a third of
            // that is the centre (2,2).
            for (int i = 0; i + 1 < points.size(); ++i) {
                const QStringList xy = points[i].split(u',');
                sum += QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
            }
            marks.push_back({groupFill, {}, QStringLiteral("path"), sum / (points.size() - 1)});
        }
    }
    return marks;
}

// Each test gets a fresh fixture and so an empty folder of its own, which is deleted with it.
class CliChart : public ::testing::Test {
protected:
    // The command runs in the temporary folder, so a relative name such as "duty.svg" after -o
    // ends up where Path() looks for it.
    CliRun Chart(std::vector<std::string> args) const {
        args.insert(args.begin(), "chart");
        return RunCli(m_dir.path().toStdString(), args);
    }
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
};

// Lower case matters: QColor::name() gives "#rrggbb" in lower case, and the comparisons are exact.
const QString kChosen = QStringLiteral("#0072b2");

TEST_F(CliChart, TheSvgShowsTheEmphasisedSizeAtItsSetting) {
    // By default the recommended size (DN 40 at 6.8); --size picks another.
    for (const int size : {40, 65}) {
        std::vector<std::string> args = {"-o", "duty.svg"};
        // Size 40 goes without the option, so the first round tests the command's own
        // recommendation and the second an explicit choice.
        if (size != 40) args.insert(args.end(), {"--size", std::to_string(size)});
        const CliRun run = Chart(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");

        std::vector<SizingResult> rows;
        const CharacteristicChart chart = DefaultDutyChart(rows, size);
        // No --width or --height is passed, so 1200 by 800 has to be the command's default picture
        // size.
        const ChartGeometry g = SvgGeometry(chart, QSize(1200, 800));
        double setting = 0.0;
        for (const SizingResult& row : rows) {
            if (row.size == size) setting = row.opening;
        }
        // The dot sits where the chosen size's opening meets the required Kv, here turned into
        // picture coordinates.
        const QPointF dot = g.Map(setting, chart.requiredKv);

        const std::vector<SvgMark> marks = ReadSvg(Path("duty.svg"));
        int labels = 0;
        int dots = 0;
        const QString label = QStringLiteral("DN %1").arg(size);
        for (const SvgMark& mark : marks) {
            // Compares the whole text, so a longer one that merely contains "DN 40" is not
            // counted.
            if (mark.text == label) {
                ++labels;
                // At the curve's end, right of the plot, bold in the emphasis colour.
                EXPECT_EQ(mark.fill, kChosen);
                EXPECT_EQ(mark.weight, u"700");
                EXPECT_GT(mark.at.x(), g.plot.right());
            }
            // A round marker may be written as a circle or as a closed path, so both are accepted
            // if they have the emphasis fill.
            if ((mark.text == u"circle" || mark.text == u"path") && mark.fill == kChosen) {
                ++dots;
                EXPECT_NEAR(mark.at.x(), dot.x(), 0.5) << size;
                EXPECT_NEAR(mark.at.y(), dot.y(), 0.5) << size;
            }
        }
        // Exactly one of each: a second would mean that another size is emphasised too, none that
        // the checks above never ran.
        EXPECT_EQ(labels, 1) << size;
        EXPECT_EQ(dots, 1) << size;
    }
}

TEST_F(CliChart, PngAndPdfFromTheSameDrawing) {
    CliRun run = Chart({"-o", "duty.png", "--width", "900", "--height", "600"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage image(Path("duty.png"));
    ASSERT_EQ(image.size(), QSize(900, 600));
    std::vector<SizingResult> rows;
    const CharacteristicChart chart = DefaultDutyChart(rows, 40);
    // Only lends the painter a raster device for measuring text. Its pixels are never set or read.
    QImage probe(900, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&probe);
    PainterChartCanvas canvas(painter);
    const ChartGeometry g = LayOutChart(canvas, chart, QRectF(0, 0, 900, 600));
    // The third row has to be the one for DN 40, the size emphasised above. Rounding gives a whole
    // pixel, which the filled dot must cover.
    const QPoint dot = g.Map(rows[2].opening, chart.requiredKv).toPoint();
    EXPECT_EQ(image.pixelColor(dot).name(), kChosen);

    // The upper-case extension checks that the format is chosen without regard to case.
    run = Chart({"--kv", "25", "--series", "control", "-o", "duty.PDF"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QFile pdf(Path("duty.PDF"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
}

TEST_F(CliChart, RefusalsWriteNothing) {
    // Code 2 stands for arguments that are refused, 3 for an output that cannot be written. The Kv
    // of 1840.5 lies just above the upper limit of 1840.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{}, 2, "-o OUT is required"},
        {{"-o", "duty.jpg"}, 2, "must end in .svg, .png or .pdf"},
        {{"-o", "duty.svg", "--size", "33"}, 2, "--size: one of 20, 25"},
        {{"-o", "duty.png", "--width", "12"}, 2, "--width: a whole number of pixels"},
        {{"-o", "duty.svg", "--dp", "0"}, 2, "--dp: Please enter a number greater than 0."},
        {{"-o", "duty.svg", "--kv", "1840.5"}, 2, "Please enter a number between 0.1 and 1840."},
        {{"-o", "missing/duty.svg"}, 3, "cannot write missing/duty.svg"},
    };
    for (const auto& c : cases) {
        const CliRun run = Chart(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Checked after each case, so a file left behind is reported for the run that made it.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
    }
}

}  // namespace

namespace {

// A control valve with its circuit: the installed characteristic of the recommended size (or
// the one asked for) beside the family, titled with its authority, its load range marked; the
// family keeps the left of the picture.
TEST_F(CliChart, AControlValvesCircuitAddsItsInstalledCharacteristic) {
    const std::vector<std::string> duty = {"--series",   "control", "--dp",         "20kPa",
                                           "--flow",     "5m3/h",   "--circuit-dp", "20kPa",
                                           "--min-flow", "1m3/h",   "--max-flow",   "5.5m3/h"};
    for (const int size : {40, 65}) {
        std::vector<std::string> args = duty;
        args.insert(args.end(), {"-o", "control.svg"});
        if (size != 40) args.insert(args.end(), {"--size", std::to_string(size)});
        const CliRun run = Chart(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<SvgMark> marks = ReadSvg(Path("control.svg"));
        QStringList texts;
        double familyLabel = 0.0;
        for (const SvgMark& mark : marks) {
            texts << mark.text;
            if (mark.text == QStringLiteral("DN 300")) familyLabel = mark.at.x();
        }
        // The larger valve takes a smaller share of the circuit's pressure drop when open, so its
        // authority falls from 0.20 to 0.032.
        const QString title = size == 40 ? QStringLiteral("DN 40 in its circuit, authority 0.20")
                                         : QStringLiteral("DN 65 in its circuit, authority 0.032");
        EXPECT_TRUE(texts.contains(title)) << texts.join(u'|').toStdString();
        for (const char* part : {"installed: flow, % of fully open", "inherent: Kv, % of Kvs"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(part))) << part;
        EXPECT_TRUE(texts.contains(QStringLiteral("design 78 %")) ||
                    texts.contains(QStringLiteral("design 51 %")))
            << texts.join(u'|').toStdString();
        // The label at the end of the DN 300 curve must lie left of 840 of the 1200 pixels, which
        // leaves the right side to the installed characteristic.
        EXPECT_LT(familyLabel, 0.7 * 1200);
    }
    // Without the circuit the picture is the family alone, as before.
    ASSERT_EQ(Chart({"--series", "control", "--dp", "20kPa", "--flow", "5m3/h", "-o", "plain.svg"})
                  .exitCode,
              0);
    // Looks for the part of the title that does not depend on size or authority, so a circuit
    // title for another size would be caught too.
    for (const SvgMark& mark : ReadSvg(Path("plain.svg")))
        EXPECT_FALSE(mark.text.contains(QStringLiteral("in its circuit")));
}

}  // namespace
