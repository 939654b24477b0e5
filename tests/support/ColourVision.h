// Colour differences as players see them: sRGB to CIELAB (D65), the CIEDE2000 difference, and
// the colour-vision deficiencies simulated with Machado, Oliveira and Fernandes (2009) at
// severity 1 (their matrices work on linear RGB).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/core/Math.h"

namespace ColourVision {

using Mat3 = std::array<std::array<double, 3>, 3>;
// L runs from 0 for black to 100 for white; a goes from green to red and b from blue to yellow,
// both 0 for greys.
struct Lab {
    double L, a, b;
};

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
// Listed by hand: a new kind of vision has to be added here as well as in Name and Matrix.
inline constexpr std::array kVisions = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia};
inline const char* Name(Vision v) {
    switch (v) {
        case Vision::Normal: return "normal vision";
        case Vision::Protanopia: return "protanopia";
        case Vision::Deuteranopia: return "deuteranopia";
        case Vision::Tritanopia: return "tritanopia";
    }
    return "?";
}

// Each row gives one output channel from linear red, green and blue. The rows sum to about 1, so
// greys stay grey.
inline Mat3 Matrix(Vision v) {
    switch (v) {
        case Vision::Protanopia:
            return {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
        case Vision::Deuteranopia:
            return {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
        case Vision::Tritanopia:
            return {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
        case Vision::Normal: break;
    }
    return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

// Undoes the sRGB curve, with a straight line near black: 0.5 becomes about 0.214.
inline double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

inline Lab LabOfLinear(const std::array<double, 3>& rgb) {
    const double X = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double Y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double Z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    // The straight part avoids the cube root's endless slope at 0 and meets it at 24/116. For t =
    // 0 it gives 16/116, so black gets L = 0.
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    // Dividing by the D65 white point makes all three values 1 for white, hence L = 100 and a and
    // b near 0.
    const double fx = f(X / 0.95047), fy = f(Y / 1.0), fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// An opaque sRGB colour as a player with this vision sees it.
inline Lab Seen(Color c, Vision v) {
    const std::array<double, 3> lin = {Linear(c.r), Linear(c.g), Linear(c.b)};
    const Mat3 m = Matrix(v);
    std::array<double, 3> out{};
    // The matrix can leave the 0 to 1 range, so results are clamped: pure red under tritanopia
    // gives 1.2555 for red. Alpha is ignored.
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
    return LabOfLinear(out);
}

// CIEDE2000 (Sharma, Wu and Dalal 2005), with kL = kC = kH = 1.
inline double DeltaE2000(Lab x, Lab y) {
    constexpr double kPi = std::numbers::pi;
    auto rad = [](double deg) { return deg * kPi / 180; };
    auto deg = [](double r) { return r * 180 / kPi; };
    const double C1 = std::hypot(x.a, x.b), C2 = std::hypot(y.a, y.b), Cbar = (C1 + C2) / 2;
    // Stretches a for dull colours: G is 0.5 at zero chroma and falls towards 0 as chroma grows.
    const double G = 0.5 * (1 - std::sqrt(std::pow(Cbar, 7) / (std::pow(Cbar, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + G) * x.a, a2 = (1 + G) * y.a;
    const double C1p = std::hypot(a1, x.b), C2p = std::hypot(a2, y.b);
    // Hue in degrees from 0 up to 360; a grey has none and gets 0.
    auto hue = [&](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = deg(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);
    const double dL = y.L - x.L, dC = C2p - C1p;
    double dh = 0;
    // Takes the short way round the circle: from 350 to 10 is -340, which becomes 20. With a grey
    // on either side the hue difference stays 0.
    if (C1p * C2p != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(C1p * C2p) * std::sin(rad(dh / 2));
    const double Lbar = (x.L + y.L) / 2, Cbarp = (C1p + C2p) / 2;
    double hbar = h1 + h2;
    // The mean hue also goes the short way: 350 and 10 average to 0, not 180. If one colour is
    // grey its hue is 0, so the plain sum is the other's hue.
    if (C1p * C2p != 0) {
        if (std::abs(h1 - h2) <= 180) hbar = (h1 + h2) / 2;
        else hbar = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double T = 1 - 0.17 * std::cos(rad(hbar - 30)) + 0.24 * std::cos(rad(2 * hbar)) +
                     0.32 * std::cos(rad(3 * hbar + 6)) - 0.20 * std::cos(rad(4 * hbar - 63));
    // A bell around hue 275, in the blues, where RT below ties the chroma and hue differences
    // together; far from it the term fades out.
    const double dTheta = 30 * std::exp(-std::pow((hbar - 275) / 25, 2));
    const double RC = 2 * std::sqrt(std::pow(Cbarp, 7) / (std::pow(Cbarp, 7) + std::pow(25.0, 7)));
    // Lightness differences count fully at a mean L of 50 and less towards black or white.
    const double SL = 1 + 0.015 * std::pow(Lbar - 50, 2) / std::sqrt(20 + std::pow(Lbar - 50, 2));
    const double SC = 1 + 0.045 * Cbarp, SH = 1 + 0.015 * Cbarp * T;
    const double RT = -std::sin(rad(2 * dTheta)) * RC;
    return std::sqrt(std::pow(dL / SL, 2) + std::pow(dC / SC, 2) + std::pow(dH / SH, 2) + RT * (dC / SC) * (dH / SH));
}

// Both colours go through the same simulation first, so a pair that is distinct to normal vision
// can come out close to 0.
inline double Difference(Color a, Color b, Vision v) { return DeltaE2000(Seen(a, v), Seen(b, v)); }

}  // namespace ColourVision
