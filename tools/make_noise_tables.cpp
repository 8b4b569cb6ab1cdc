// make_noise_tables <data folder>             writes dlf<size>.prn for every catalogue size
// make_noise_tables --residual <data folder>  compares the correction-table method with
//                                             those tables against the published one
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Catalogue.h"
#include "engine/IecNoiseAssumptions.h"
#include "engine/Noise.h"
#include "engine/NoiseTableDerivation.h"
#include "engine/Sizing.h"

namespace {

// The folder must already exist, since opening a file doesn't create it. The first failure stops
// the run with 3, and tables written before it stay in place.
int WriteTables(const std::string& folder) {
    for (const CValveSize& size : g_valveCatalogue) {
        double values[kDlfValueCount];
        DeriveNoiseTable(size, values);
        const std::string path = folder + "/dlf" + std::to_string(size.m_nSize) + ".prn";
        // Binary mode keeps line ends as formatted, where text mode on Windows would turn each
        // newline into two bytes.
        std::ofstream out(path, std::ios::binary);
        out << FormatNoiseTable(values);
        // Flushing pushes out buffered data first, so this one test covers a failed open as well
        // as a failed write.
        if (!out.flush()) {
            std::fprintf(stderr, "make_noise_tables: cannot write %s\n", path.c_str());
            return 3;
        }
    }
    return 0;
}

// Interpolates between the two nearest sorted values. For 1, 2, 4, 8 and q 0.5 the position is
// 1.5, giving 2 + 0.5 * 2 = 3. The list must not be empty; it is taken by value because it is
// sorted here.
double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * (values.size() - 1);
    const std::size_t i = static_cast<std::size_t>(at);
    // With q at 1 the position is the last element, which has no neighbour to interpolate with.
    if (i + 1 >= values.size()) return values.back();
    return values[i] + (at - i) * (values[i + 1] - values[i]);
}

int Residual(const std::string& folder, bool dump) {
    NoiseTableSet tables;
    LoadNoiseTableSet(tables, folder.c_str());
    std::vector<double> all;
    std::vector<std::vector<double>> byPressure(5), byRatio(12);
    for (const NoiseCheckDuty& d : NoiseCheckDuties()) {
        const CValveSize& size = g_valveCatalogue[d.sizeIndex];
        // Checked duty by duty, so a dump may already have printed lines before a missing table
        // ends it with 1.
        if (!tables.tables[d.sizeIndex].loaded) {
            std::fprintf(stderr, "make_noise_tables: no table for DN %d\n", size.m_nSize);
            return 1;
        }
        DlfTable table;
        std::memcpy(table.values, tables.tables[d.sizeIndex].values, sizeof table.values);
        SizingInput duty;
        duty.inletPressure = d.inletPressure;
        duty.temperature = d.temperature;
        duty.pressureDrop = d.pressureDrop;
        duty.kv = d.kv;
        duty.noiseOption = true;
        const double tableLevel = PredictNoise(size, d.opening, duty, table);
        const double published = IecNoiseForDuty(size, d.opening, duty).LpAe1m;
        const double diff = std::fabs(tableLevel - published);
        if (dump) {
            const IecNoiseInputs in = IecInputsForDuty(size, d.opening, duty);
            // 17 significant digits let a double be read back exactly. A line holds 26 fields
            // known only by position: five for the duty, two levels, then 19 method inputs.
            std::printf("%d %g %g %g %g %.17g %.17g", size.m_nSize, d.opening, d.inletPressure,
                        d.temperature, d.x, tableLevel, published);
            for (double v :
                 {in.m, in.P1, in.P2, in.Psat, in.rho, in.c, in.T, in.Kv, in.d, in.Di, in.t_pipe,
                  in.FL, in.Fd, in.xFz, in.An, in.rho_pipe, in.c_pipe, in.rho_air, in.c_air})
                std::printf(" %.17g", v);
            std::printf("\n");
        }
        all.push_back(diff);
        // The exponent of two is the group index: 1 bar goes to 0, 8 bar to 3, 16 bar to 4. Inlet
        // pressures must round to an index from 0 to 4, or this writes outside the vector.
        byPressure[static_cast<int>(std::lround(std::log2(d.inletPressure)))].push_back(diff);
    }
    if (dump) return 0;
    std::printf("duties %zu  median %.2f dB  95th percentile %.2f dB  max %.2f dB\n", all.size(),
                Quantile(all, 0.5), Quantile(all, 0.95), Quantile(all, 1.0));
    // The shift turns the index back into the pressure. Each group needs at least one duty, as
    // Quantile can't take an empty list.
    for (int i = 0; i < 5; ++i)
        std::printf("  p1 %2d bar: median %.2f dB  95th percentile %.2f dB\n", 1 << i,
                    Quantile(byPressure[i], 0.5), Quantile(byPressure[i], 0.95));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A lone --residual is not taken for a folder name and falls through to the usage text with 2.
    if (argc == 2 && std::strcmp(argv[1], "--residual") != 0) return WriteTables(argv[1]);
    if (argc == 3 && std::strcmp(argv[1], "--residual") == 0) return Residual(argv[2], false);
    if (argc == 3 && std::strcmp(argv[1], "--duties") == 0) return Residual(argv[2], true);
    std::fprintf(stderr, "usage: make_noise_tables [--residual] <data folder>\n");
    return 2;
}
