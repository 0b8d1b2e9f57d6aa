#pragma once
// Ken Perlin's gradient of improved noise: the dot product of the offset (x, y, z) with one of
// twelve cube-edge directions (four repeated) picked by the low four bits of the hash. Perlin
// noise uses it in double precision, simplex noise in single precision.
template <class Real>
Real latticeGradient(int hash, Real x, Real y, Real z) {
    const int h = hash & 15;
    const Real u = h < 8 ? x : y;
    const Real v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
    return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}
