#include <gtest/gtest.h>

#include <cmath>

#include "engine/Catalogue.h"
#include "engine/IecNoise.h"
#include "engine/IecNoiseAssumptions.h"
#include "engine/Sizing.h"
#include "engine/Units.h"
#include "engine/VapourPressure.h"
#include "engine/Water.h"

namespace {

// The standard's first worked example: a globe valve of Cv 90 in a DN 100 steel pipe,
// 10 bar to 6.5 bar, 40 kg/s of water, just past incipient cavitation (xFz estimated from Fd).
IecNoiseInputs WorkedExample() {
    IecNoiseInputs in;
    in.m = 40.0;
    in.P1 = 1e6;
    in.P2 = 6.5e5;
    in.Psat = 2.32e3;
    in.rho = 997.0;
    in.c = 1400.0;
    in.T = 293.15;
    in.Kv = 90.0 * 0.865;  // Cv 90 by the program's one conversion
    in.d = 0.1;
    in.Di = 0.1071;
    in.t_pipe = 0.0036;
    in.FL = 0.92;
    in.Fd = 0.42;
    in.xFz = 0.9 / std::sqrt(1.0 + 3.0 * 0.42 * std::sqrt(90.0 / (1.17 * 0.92)));
    in.An = -4.6;
    in.rho_pipe = 7800.0;
    in.c_pipe = 5000.0;
    in.rho_air = 1.293;
    in.c_air = 343.0;
    return in;
}

TEST(IecNoise, WorkedExampleGivesThePublishedLevelAndSteps) {
    const IecNoiseResult r = IecNoise(WorkedExample());
    EXPECT_NEAR(r.LpAe1m, 81.58, 0.01);
    // Each step by hand from the example's figures.
    EXPECT_NEAR(r.Cv, 90.0, 1e-3);
    EXPECT_NEAR(r.xF, 3.5e5 / (1e6 - 2320.0), 1e-12);
    EXPECT_DOUBLE_EQ(r.dPc, 3.5e5);
    EXPECT_NEAR(r.Uvc, 28.8014, 1e-4);
    EXPECT_NEAR(r.Wm, 14042.13, 0.01);
    EXPECT_NEAR(r.xFzp1, 0.238608, 1e-6);
    EXPECT_NEAR(r.etaTurb, 5.16756e-7, 1e-12);
    EXPECT_NEAR(r.etaCav, 3.12122e-7, 1e-12);
    EXPECT_NEAR(r.Lpi, 156.5632, 1e-4);
    EXPECT_NEAR(r.Dj, 0.0175801, 1e-7);
    EXPECT_NEAR(r.fr, 14860.41, 0.01);
    EXPECT_NEAR(r.TLfr, -44.7068, 1e-4);
    EXPECT_NEAR(r.distanceTerm, -12.6712, 1e-4);
    EXPECT_TRUE(r.cavitating);
    // The parts add up to the whole.
    EXPECT_NEAR(r.LpAi + r.TL + r.distanceTerm, r.LpAe1m, 1e-9);
}

TEST(IecNoise, LimitingCases) {
    const IecNoiseResult base = IecNoise(WorkedExample());
    struct Case {
        const char* name;
        void (*change)(IecNoiseInputs&);
        double expectedRise;  // dB over the worked example
    };
    const Case cases[] = {
        // The level is proportional to the stream power, hence to the mass flow.
        {"double mass flow", [](IecNoiseInputs& in) { in.m *= 2.0; }, 10.0 * std::log10(2.0)},
        // The liquid's speed of sound cancels between efficiency and impedance.
        {"other speed of sound", [](IecNoiseInputs& in) { in.c = 1550.0; }, 0.0},
        // The temperature is carried for the record only.
        {"other temperature", [](IecNoiseInputs& in) { in.T = 350.0; }, 0.0},
        // A tenfold An multiplies the efficiency by ten.
        {"An one higher", [](IecNoiseInputs& in) { in.An += 1.0; }, 10.0},
    };
    for (const Case& c : cases) {
        IecNoiseInputs in = WorkedExample();
        c.change(in);
        EXPECT_NEAR(IecNoise(in).LpAe1m - base.LpAe1m, c.expectedRise, 1e-9) << c.name;
    }
}

TEST(IecNoise, ChokedFlowLimitsThePressureDropAndCavitationAddsNoise) {
    IecNoiseInputs in = WorkedExample();
    in.P2 = 1e5;  // xF = 0.90 > FL^2 = 0.8464: choked
    const IecNoiseResult choked = IecNoise(in);
    EXPECT_DOUBLE_EQ(choked.dPc, 0.92 * 0.92 * (1e6 - 2320.0));
    EXPECT_TRUE(choked.cavitating);
    EXPECT_GT(choked.etaCav, choked.etaTurb);
    EXPECT_GT(choked.fpCav, 0.0);
    // Deeper into cavitation the level climbs steeply with the pressure ratio.
    EXPECT_GT(choked.LpAe1m, IecNoise(WorkedExample()).LpAe1m + 5.0);
}

TEST(IecNoise, BelowTheOnsetThereIsNoCavitationNoise) {
    IecNoiseInputs in = WorkedExample();
    in.P2 = 9e5;  // xF = 0.10, below xFzp1 = 0.24
    const IecNoiseResult r = IecNoise(in);
    EXPECT_FALSE(r.cavitating);
    EXPECT_EQ(r.etaCav, 0.0);
    EXPECT_EQ(r.fpCav, 0.0);
    // Lpi = 10 lg(3.2e9 Wa rho c / Di^2) with the turbulent efficiency alone.
    const double uvc = std::sqrt(2.0 * 1e5 / 997.0) / 0.92;
    const double wa = std::pow(10.0, -4.6) * uvc / 1400.0 * 0.5 * 40.0 * uvc * uvc * 0.92 * 0.92;
    EXPECT_NEAR(r.Lpi, 10.0 * std::log10(3.2e9 * wa * 997.0 * 1400.0 / (0.1071 * 0.1071)), 1e-9);
}

TEST(IecNoise, FormulaStepsAtTheirDefiningPoints) {
    // xFz is measured at 6 bar; elsewhere it moves with the eighth root of the pressure.
    EXPECT_DOUBLE_EQ(IecIncipientRatioAtInlet(0.5, 6e5), 0.5);
    EXPECT_NEAR(IecIncipientRatioAtInlet(0.5, 16e5), 0.5 * std::pow(6.0 / 16.0, 0.125), 1e-15);
    // Each spectrum peaks at its own peak frequency, 8 dB and 9 dB below the total.
    EXPECT_NEAR(IecTurbulentSpectrum(500.0, 500.0), 10.0 * (-0.8 - std::log10(1.25)), 1e-12);
    EXPECT_NEAR(IecCavitationSpectrum(500.0, 500.0), 10.0 * (-0.9 - std::log10(1.25)), 1e-12);
    // Transmission loss is least at the ring frequency: 20 lg 2 below TLfr.
    EXPECT_NEAR(IecTransmissionLoss(1000.0, 1000.0, -40.0), -40.0 - 20.0 * std::log10(2.0), 1e-12);
    EXPECT_LT(IecTransmissionLoss(100.0, 1000.0, -40.0),
              IecTransmissionLoss(1000.0, 1000.0, -40.0));
    // The method takes its Cv from the program's one conversion.
    EXPECT_DOUBLE_EQ(IecNoise(WorkedExample()).Cv, CvFromKv(90.0 * 0.865));
}

TEST(IecNoise, AtAndBeyondAPressureRatioOfOneTheMethodSaysSoInsteadOfGivingInfOrNaN) {
    // xF -> 1: the cavitation efficiency grows without bound; at 1 and beyond it has no value.
    struct Case {
        const char* name;
        double xF;
        bool beyond;
    };
    const Case cases[] = {
        {"just below one", 1.0 - 1e-12, false},
        {"one", 1.0, true},
        {"one rounding step above", 1.0 + 1e-15, true},
        {"well beyond", 1.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IecNoiseInputs in = WorkedExample();
        in.P2 = in.P1 - c.xF * (in.P1 - in.Psat);
        const IecNoiseResult r = IecNoise(in);
        EXPECT_EQ(r.beyondRange, c.beyond);
        if (c.beyond) {
            EXPECT_TRUE(std::isnan(r.LpAe1m));
            EXPECT_TRUE(std::isnan(r.etaCav));
            // What comes before the cavitation term is still worked out.
            EXPECT_TRUE(std::isfinite(r.Uvc) && std::isfinite(r.etaTurb));
        } else {
            EXPECT_TRUE(std::isfinite(r.LpAe1m)) << r.LpAe1m;
            EXPECT_TRUE(std::isfinite(r.LpAi));
            for (int b = 0; b < kIecBandCount; ++b)
                ASSERT_TRUE(std::isfinite(r.bandLpe[b])) << b;
        }
    }
}

TEST(IecNoise, ASizingRunAtThePressureRatioOfOneGivesNoLevelAndSaysWhy) {
    // x = 1 passes the sizing's checks (dp = p1 - pv); with the published method governing,
    // the level is missing with its reason, and the described one stays.
    SizingInput input;
    input.temperature = 80.0;
    input.inletPressure = 2.0;
    input.pressureDrop = 2.0 - VapourPressure(80.0);
    input.flow = 3.6;
    input.noiseOption = true;
    int beyond = 0;
    for (const NoiseMethod method : {NoiseMethod::Tables, NoiseMethod::Iec}) {
        input.noiseMethod = method;
        SizingInput prepared = input;
        ASSERT_TRUE(PrepareSizingInput(prepared));
        const std::vector<SizingResult> rows = SizingResults(prepared, "no-such-folder");
        ASSERT_FALSE(rows.empty());
        for (const SizingResult& row : rows) {
            SCOPED_TRACE(row.size);
            EXPECT_TRUE(std::isfinite(row.noise));
            EXPECT_TRUE(std::isfinite(row.cavitation));
            if (method == NoiseMethod::Tables) {
                EXPECT_TRUE(row.noiseDataMissing);  // no tables in that folder
                EXPECT_FALSE(row.noiseBeyondRange);
                continue;
            }
            const IecNoiseInputs in = IecInputsForDuty(g_valveCatalogue[0], row.opening, prepared);
            EXPECT_EQ(row.noiseBeyondRange, !(IecPressureRatio(in.P1, in.P2, in.Psat) < 1.0));
            EXPECT_EQ(row.noiseDataMissing, row.noiseBeyondRange);
            beyond += row.noiseBeyondRange ? 1 : 0;
        }
    }
    EXPECT_GT(beyond, 0);
}

TEST(Water, PublishedFiguresOfLiquidWater) {
    // Saturated liquid, from the IAPWS-95 steam tables.
    struct Row {
        double t, rho, c;
    };
    const Row rows[] = {
        {20.0, 998.16, 1482.2},
        {50.0, 988.00, 1542.4},
        {100.0, 958.35, 1543.2},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(WaterDensity(r.t), r.rho, 0.02) << r.t;
        EXPECT_NEAR(WaterSpeedOfSound(r.t), r.c, 0.3) << r.t;
    }
}

TEST(IecNoiseAssumptions, CatalogueDutyBecomesTheStandardsInputs) {
    // DN 100 at the whole opening 4 (z = 0.49, FL = 0.985), 6 bar, 20 C, 3 bar drop.
    const CValveSize& dn100 = g_valveCatalogue[7];
    ASSERT_EQ(dn100.m_nSize, 100);
    SizingInput duty;
    duty.inletPressure = 6.0;
    duty.temperature = 20.0;
    duty.pressureDrop = 3.0;
    duty.kv = 28.84;
    const IecNoiseInputs in = IecInputsForDuty(dn100, 4.0, duty);
    EXPECT_DOUBLE_EQ(in.P1, 6e5);
    EXPECT_DOUBLE_EQ(in.P2, 3e5);
    EXPECT_NEAR(in.Psat, 0.023e5, 1e-9);
    EXPECT_NEAR(in.m, 998.16 * 28.84 * std::sqrt(3.0) / 3600.0, 0.01);
    EXPECT_DOUBLE_EQ(in.xFz, 0.49);
    EXPECT_DOUBLE_EQ(in.FL, 0.985);
    // 114.3 x 3.6 mm, the pipe of the standard's own example.
    EXPECT_NEAR(in.Di, 0.1071, 1e-12);
    EXPECT_NEAR(in.t_pipe, 0.0036, 1e-12);
    EXPECT_DOUBLE_EQ(in.d, 0.1);
    EXPECT_NEAR(in.T, 293.15, 1e-12);
    // Between whole openings FL and xFz are interpolated.
    const IecNoiseInputs half = IecInputsForDuty(dn100, 4.5, duty);
    EXPECT_NEAR(half.FL, 0.98, 1e-12);
    EXPECT_NEAR(half.xFz, 0.455, 1e-12);
}

TEST(IecNoiseAssumptions, EverySizeHasItsPipe) {
    for (const CValveSize& size : g_valveCatalogue) {
        const SteelPipe* pipe = SteelPipeForSize(size.m_nSize);
        ASSERT_NE(pipe, nullptr) << size.m_nSize;
        // The bore is at least the valve's nominal size, within the series' tolerance.
        const double bore = pipe->outsideDiameter - 2.0 * pipe->wallThickness;
        EXPECT_GT(bore, 0.9 * size.m_nSize * 1e-3) << size.m_nSize;
        EXPECT_LT(bore, 1.2 * size.m_nSize * 1e-3) << size.m_nSize;
    }
    EXPECT_EQ(SteelPipeForSize(15), nullptr);
}

}  // namespace
