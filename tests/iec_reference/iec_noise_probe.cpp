// The engine's published noise method and water properties, for the reference scripts:
//   iec_noise_probe levels   reads lines of the 19 inputs (as in IecNoiseInputs, m ... c_air)
//                            and prints LpAe1m for each
//   iec_noise_probe water    prints temperature (C), density and speed of sound of water
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/IecNoise.h"
#include "engine/Water.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "water") == 0) {
        for (int t = 1; t <= 200; ++t)
            std::printf("%d %.17g %.17g\n", t, WaterDensity(t), WaterSpeedOfSound(t));
        return 0;
    }
    if (argc != 2 || std::strcmp(argv[1], "levels") != 0) {
        std::fprintf(stderr, "usage: iec_noise_probe levels|water\n");
        return 2;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        IecNoiseInputs in;
        for (double* v : {&in.m, &in.P1, &in.P2, &in.Psat, &in.rho, &in.c, &in.T, &in.Kv, &in.d,
                          &in.Di, &in.t_pipe, &in.FL, &in.Fd, &in.xFz, &in.An, &in.rho_pipe,
                          &in.c_pipe, &in.rho_air, &in.c_air})
            fields >> *v;
        if (!fields) {
            std::fprintf(stderr, "iec_noise_probe: cannot read: %s\n", line.c_str());
            return 1;
        }
        std::printf("%.17g\n", IecNoise(in).LpAe1m);
    }
    return 0;
}
